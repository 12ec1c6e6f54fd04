#pragma once
// How a designer-set field is read from a content file and written into an
// object: the machinery behind RecordType::Field (ComponentType.h). Gameplay
// code never uses it directly; it is public so that a field kind can be added
// by specialising FieldTraits.
//
// Reading a file has two phases:
//   Prepare  while the file is checked: the JSON value is checked and turned
//            into a Prepared<V> (the decoded value, with references still as
//            object numbers inside the file). Problems go to the
//            PrepareContext; nothing is created.
//   Apply    for every copy made from the checked file: the prepared value is
//            written into the new object's field, references resolved to the
//            copy's own objects. Apply cannot fail.
//
// Field kinds, deduced from the member's type (FieldTraits<V>):
//   bool                     true / false
//   std::int32_t (int)       a whole number in range
//   float, double            a number
//   std::string              a string
//   Vec2, Vec3, Vec4         [x, y], [x, y, z], [x, y, z, w]
//   Quat                     Euler angles in degrees [x, y, z]
//   Color                    [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA"
//   Rect                     [x, y, width, height]
//   LayerMask                "Everything", "Nothing", or a list of layer names
//                            or numbers 0..31 (["Default", "Target", 5])
//   enums                    the value's name, from the table given to
//                            ComponentRegistry::RegisterEnum
//   std::optional<T>         null (no value) or a T
//   std::vector<T>           a list
//   std::map<std::string,T>  an object whose keys are the map's keys
//   records                  a struct with `static void Describe(RecordType<Self>&)`:
//                            an object of its fields (fields left out keep
//                            their defaults; a RequiredField left out is an
//                            error)
//   Ref<SceneObject>         a path inside the file ("Level/Group/Enemy1"), or null
//   Ref<T> (T a component)   a path (the first T on that object), or
//                            {"path": "...", "component": "TypeName"}, or null
//   TemplateRef              a template's name ("LevelPrefabs/Level1"), or null
//   CallbackList<>           a list of bindings {"target": path,
//                            "operation": name, "component": type (optional),
//                            "argument": constant (optional)}
// The plain kinds, containers and records are here; references and bindings,
// which are resolved for each copy, are in ReferenceFields.h; TemplateRef is
// in engine/content/TemplateRef.h.
// Engine values checked as a whole, and assets named or written out in
// files, have their own kinds next to the loader: materials
// (MaterialField.h), height fields (HeightFieldField.h), particle settings
// with a preset (ParticleSettingsField.h) and animator controllers by name
// (AnimatorControllerField.h).

#include "engine/reflect/OperationArgument.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// Objects keep the file's key order, so problems are reported in file order.
using Json = nlohmann::ordered_json;

class Component;
class ComponentRegistry;
class ObjectTemplate;
class SceneObject;
struct AnimatorController;
struct ComponentTypeInfo;
struct Model;
struct OperationInfo;
struct RecordInfo;
template <typename T>
class RecordType;

// What Prepare may ask of the loader checking a file. Implemented by the
// loader; valid only during one Prepare call.
class PrepareContext {
 public:
  virtual ~PrepareContext() = default;
  // Reports a problem with the value being read, at the current object and
  // field path ("Health.points[2]: expected a number, got a string").
  virtual void Error(std::string_view problem) = 0;
  // The field path: pushed when reading into a field, list element or map
  // entry ("points", "[2]", "[\"key\"]"), popped after.
  virtual void PushPath(std::string_view part) = 0;
  virtual void PopPath() = 0;

  virtual ComponentRegistry& Registry() = 0;
  // The object at a path inside the file: its number, or -1 after reporting
  // a dangling or ambiguous path.
  virtual int ResolveObject(std::string_view path) = 0;
  // The number, among that object's components, of the first one whose type
  // is named `typeName` (any name when empty) and passes `accepts`; -1 after
  // reporting that there is none. `wanted` describes it for the error text.
  virtual int ResolveComponent(int object, std::string_view typeName, std::string_view wanted,
                               const std::function<bool(const ComponentTypeInfo&)>& accepts) = 0;
  // The registered type of that component.
  virtual const ComponentTypeInfo& ComponentType(int object, int component) = 0;
  // The template of that name, loading it if needed; nullptr after reporting
  // that it is unknown or has errors.
  virtual std::shared_ptr<const ObjectTemplate> ResolveTemplate(std::string_view name) = 0;
  // The animator controller of that name (animation/<name>.json), loading it
  // if needed; nullptr after reporting that it is unknown or has errors.
  virtual std::shared_ptr<const AnimatorController> ResolveAnimatorController(
      std::string_view name) = 0;
  // The model at that path under the content folder ("models/Crate.glb"),
  // loading it if needed; nullptr after reporting that it is missing or
  // cannot be read.
  virtual std::shared_ptr<const Model> ResolveModel(std::string_view path) = 0;
};

// What Apply may ask while a copy is made: the copy's objects and
// components by their numbers in the file.
class ApplyContext {
 public:
  virtual ~ApplyContext() = default;
  virtual SceneObject* Object(int index) const = 0;
  virtual Component* ComponentOf(int object, int component) const = 0;
};

// A checked value of type V, ready to be written into any number of copies.
template <typename V>
class Prepared {
 public:
  virtual ~Prepared() = default;
  virtual void Apply(V& target, const ApplyContext& context) const = 0;
};

// A checked value for one field of an owner (a component or a record).
// `owner` points at the exact type that described the field.
class PreparedField {
 public:
  virtual ~PreparedField() = default;
  virtual void Apply(void* owner, const ApplyContext& context) const = 0;
};

// One described field of a component type or record type.
class FieldInfo {
 public:
  explicit FieldInfo(std::string name) : name_(std::move(name)) {}
  virtual ~FieldInfo() = default;
  const std::string& Name() const { return name_; }
  // Whether a file must give this field (a file that leaves it out is
  // reported); other fields keep their initial value when left out.
  bool Required() const { return required_; }
  void SetRequired(bool required) { required_ = required; }
  // Checks `value` for this field; nullptr after reporting problems.
  virtual std::unique_ptr<PreparedField> Prepare(const Json& value,
                                                 PrepareContext& context) const = 0;

 private:
  std::string name_;
  bool required_ = false;
};

// The fields of a record or component type, in the order described.
struct RecordInfo {
  std::string name;
  std::vector<std::unique_ptr<FieldInfo>> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
};

// --- JSON access for the templates below (FieldTraits.cpp) -----------------
namespace content_detail {

bool IsNull(const Json& value);
bool IsArray(const Json& value);
bool IsObject(const Json& value);
bool IsString(const Json& value);
std::size_t ArraySize(const Json& value);
const Json& ArrayAt(const Json& value, std::size_t index);
// Calls fn for every member of an object, in file order.
void ForEachMember(const Json& value,
                   const std::function<void(const std::string&, const Json&)>& fn);
const Json* Member(const Json& value, std::string_view key);
const std::string& StringOf(const Json& value);
// "a number", "a string", "a list", ...
std::string_view KindText(const Json& value);
// Reports "expected <what>, got <kind of value>".
void Expected(PrepareContext& context, std::string_view what, const Json& value);

bool Decode(const Json& value, bool& out, PrepareContext& context);
bool Decode(const Json& value, std::int32_t& out, PrepareContext& context);
bool Decode(const Json& value, float& out, PrepareContext& context);
bool Decode(const Json& value, double& out, PrepareContext& context);
bool Decode(const Json& value, std::string& out, PrepareContext& context);
bool Decode(const Json& value, Vec2& out, PrepareContext& context);
bool Decode(const Json& value, Vec3& out, PrepareContext& context);
bool Decode(const Json& value, Vec4& out, PrepareContext& context);
bool Decode(const Json& value, Quat& out, PrepareContext& context);
bool Decode(const Json& value, Color& out, PrepareContext& context);
bool Decode(const Json& value, Rect& out, PrepareContext& context);
bool Decode(const Json& value, LayerMask& out, PrepareContext& context);
// An enum value by name, through the registry's table for `type`.
bool DecodeEnum(const Json& value, const std::type_info& type, std::int64_t& out,
                PrepareContext& context);
std::unique_ptr<PreparedField> PrepareRecordFields(const RecordInfo& record, const Json& value,
                                                   PrepareContext& context);

}  // namespace content_detail

// --- Field traits ----------------------------------------------------------
// FieldTraits<V>::Prepare(json, context) -> std::unique_ptr<Prepared<V>>
// (nullptr after reporting). kPlain: V holds no references, so a whole value
// can be decoded once and copied.
template <typename V>
struct FieldTraits;

template <typename V>
concept FieldValue = requires(const Json& j, PrepareContext& c) {
  { FieldTraits<V>::Prepare(j, c) } -> std::same_as<std::unique_ptr<Prepared<V>>>;
};

template <typename V>
class PlainPrepared final : public Prepared<V> {
 public:
  explicit PlainPrepared(V value) : value_(std::move(value)) {}
  void Apply(V& target, const ApplyContext&) const override { target = value_; }

 private:
  V value_;
};

// A kind decoded completely at check time (no references).
template <typename V>
struct PlainFieldTraits {
  static constexpr bool kPlain = true;
  static bool Decode(const Json& value, V& out, PrepareContext& context) {
    return content_detail::Decode(value, out, context);
  }
  static std::unique_ptr<Prepared<V>> Prepare(const Json& value, PrepareContext& context) {
    V out{};
    if (!FieldTraits<V>::Decode(value, out, context)) return nullptr;
    return std::make_unique<PlainPrepared<V>>(std::move(out));
  }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {};
template <>
struct FieldTraits<std::int32_t> : PlainFieldTraits<std::int32_t> {};
template <>
struct FieldTraits<float> : PlainFieldTraits<float> {};
template <>
struct FieldTraits<double> : PlainFieldTraits<double> {};
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {};
template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {};
template <>
struct FieldTraits<Vec3> : PlainFieldTraits<Vec3> {};
template <>
struct FieldTraits<Vec4> : PlainFieldTraits<Vec4> {};
template <>
struct FieldTraits<Quat> : PlainFieldTraits<Quat> {};
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {};
template <>
struct FieldTraits<Rect> : PlainFieldTraits<Rect> {};
template <>
struct FieldTraits<LayerMask> : PlainFieldTraits<LayerMask> {};

template <typename E>
requires std::is_enum_v<E>
struct FieldTraits<E> : PlainFieldTraits<E> {
  static bool Decode(const Json& value, E& out, PrepareContext& context) {
    std::int64_t raw = 0;
    if (!content_detail::DecodeEnum(value, typeid(E), raw, context)) return false;
    out = static_cast<E>(raw);
    return true;
  }
};

template <typename E>
class ListPrepared final : public Prepared<std::vector<E>> {
 public:
  explicit ListPrepared(std::vector<std::unique_ptr<Prepared<E>>> items)
      : items_(std::move(items)) {}
  void Apply(std::vector<E>& target, const ApplyContext& context) const override {
    target.clear();
    target.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->Apply(target[i], context);
  }

 private:
  std::vector<std::unique_ptr<Prepared<E>>> items_;
};

template <typename E>
class MapPrepared final : public Prepared<std::map<std::string, E>> {
 public:
  explicit MapPrepared(std::vector<std::pair<std::string, std::unique_ptr<Prepared<E>>>> entries)
      : entries_(std::move(entries)) {}
  void Apply(std::map<std::string, E>& target, const ApplyContext& context) const override {
    target.clear();
    for (const auto& [key, item] : entries_) item->Apply(target[key], context);
  }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<Prepared<E>>>> entries_;
};

namespace content_detail {
std::string IndexText(std::size_t index);
std::string KeyText(const std::string& key);
}  // namespace content_detail

template <typename E>
struct FieldTraits<std::vector<E>> {
  static constexpr bool kPlain = FieldTraits<E>::kPlain;
  static bool Decode(const Json& value, std::vector<E>& out,
                     PrepareContext& context) requires FieldTraits<E>::kPlain {
    if (!content_detail::IsArray(value)) {
      content_detail::Expected(context, "a list", value);
      return false;
    }
    const std::size_t n = content_detail::ArraySize(value);
    out.assign(n, E{});
    bool ok = true;
    for (std::size_t i = 0; i < n; ++i) {
      context.PushPath(content_detail::IndexText(i));
      ok = FieldTraits<E>::Decode(content_detail::ArrayAt(value, i), out[i], context) && ok;
      context.PopPath();
    }
    return ok;
  }
  static std::unique_ptr<Prepared<std::vector<E>>> Prepare(const Json& value,
                                                           PrepareContext& context) {
    if constexpr (FieldTraits<E>::kPlain) {
      std::vector<E> out;
      if (!Decode(value, out, context)) return nullptr;
      return std::make_unique<PlainPrepared<std::vector<E>>>(std::move(out));
    } else {
      if (!content_detail::IsArray(value)) {
        content_detail::Expected(context, "a list", value);
        return nullptr;
      }
      const std::size_t n = content_detail::ArraySize(value);
      std::vector<std::unique_ptr<Prepared<E>>> items(n);
      bool ok = true;
      for (std::size_t i = 0; i < n; ++i) {
        context.PushPath(content_detail::IndexText(i));
        items[i] = FieldTraits<E>::Prepare(content_detail::ArrayAt(value, i), context);
        ok = ok && items[i] != nullptr;
        context.PopPath();
      }
      if (!ok) return nullptr;
      return std::make_unique<ListPrepared<E>>(std::move(items));
    }
  }
};

template <typename E>
struct FieldTraits<std::map<std::string, E>> {
  static constexpr bool kPlain = FieldTraits<E>::kPlain;
  static bool Decode(const Json& value, std::map<std::string, E>& out,
                     PrepareContext& context) requires FieldTraits<E>::kPlain {
    if (!content_detail::IsObject(value)) {
      content_detail::Expected(context, "an object", value);
      return false;
    }
    out.clear();
    bool ok = true;
    content_detail::ForEachMember(value, [&](const std::string& key, const Json& item) {
      context.PushPath(content_detail::KeyText(key));
      ok = FieldTraits<E>::Decode(item, out[key], context) && ok;
      context.PopPath();
    });
    return ok;
  }
  static std::unique_ptr<Prepared<std::map<std::string, E>>> Prepare(const Json& value,
                                                                     PrepareContext& context) {
    if constexpr (FieldTraits<E>::kPlain) {
      std::map<std::string, E> out;
      if (!Decode(value, out, context)) return nullptr;
      return std::make_unique<PlainPrepared<std::map<std::string, E>>>(std::move(out));
    } else {
      if (!content_detail::IsObject(value)) {
        content_detail::Expected(context, "an object", value);
        return nullptr;
      }
      std::vector<std::pair<std::string, std::unique_ptr<Prepared<E>>>> entries;
      bool ok = true;
      content_detail::ForEachMember(value, [&](const std::string& key, const Json& item) {
        context.PushPath(content_detail::KeyText(key));
        auto prepared = FieldTraits<E>::Prepare(item, context);
        ok = ok && prepared != nullptr;
        entries.emplace_back(key, std::move(prepared));
        context.PopPath();
      });
      if (!ok) return nullptr;
      return std::make_unique<MapPrepared<E>>(std::move(entries));
    }
  }
};

// An optional value: null for none.
template <typename E>
class OptionalPrepared final : public Prepared<std::optional<E>> {
 public:
  // Null: no value.
  explicit OptionalPrepared(std::unique_ptr<Prepared<E>> value) : value_(std::move(value)) {}
  void Apply(std::optional<E>& target, const ApplyContext& context) const override {
    if (!value_) {
      target.reset();
      return;
    }
    E value{};
    value_->Apply(value, context);
    target = std::move(value);
  }

 private:
  std::unique_ptr<Prepared<E>> value_;
};

template <typename E>
struct FieldTraits<std::optional<E>> {
  static constexpr bool kPlain = FieldTraits<E>::kPlain;
  static bool Decode(const Json& value, std::optional<E>& out,
                     PrepareContext& context) requires FieldTraits<E>::kPlain {
    if (content_detail::IsNull(value)) {
      out.reset();
      return true;
    }
    E decoded{};
    if (!FieldTraits<E>::Decode(value, decoded, context)) return false;
    out = std::move(decoded);
    return true;
  }
  static std::unique_ptr<Prepared<std::optional<E>>> Prepare(const Json& value,
                                                             PrepareContext& context) {
    if (content_detail::IsNull(value)) return std::make_unique<OptionalPrepared<E>>(nullptr);
    auto inner = FieldTraits<E>::Prepare(value, context);
    if (!inner) return nullptr;
    return std::make_unique<OptionalPrepared<E>>(std::move(inner));
  }
};

// Records: plain structs with `static void Describe(RecordType<Self>&)`.
template <typename R>
concept DescribedRecord = requires(RecordType<R>& type) {
  R::Describe(type);
}
&&!std::is_base_of_v<EngineObject, R>;

template <typename R>
class RecordPrepared final : public Prepared<R> {
 public:
  explicit RecordPrepared(std::unique_ptr<PreparedField> fields) : fields_(std::move(fields)) {}
  void Apply(R& target, const ApplyContext& context) const override {
    target = R{};
    fields_->Apply(&target, context);
  }

 private:
  std::unique_ptr<PreparedField> fields_;
};

namespace content_detail {
// The fields of record R, from the registry (ComponentRegistry.h).
template <typename R>
const RecordInfo& RecordOf(PrepareContext& context);
}  // namespace content_detail

namespace content_detail {
// An ApplyContext without objects, for values that hold no references.
const ApplyContext& NoObjects();

// Decodes an object of R's fields at check time, writing only the fields the
// file gives over what `out` holds already (so a field kind can start from a
// preset or check the whole record after). Only for records without
// references, bindings or templates among their fields.
template <typename R>
bool DecodeRecordOnto(const Json& value, R& out, PrepareContext& context) {
  auto fields = PrepareRecordFields(RecordOf<R>(context), value, context);
  if (!fields) return false;
  fields->Apply(&out, NoObjects());
  return true;
}
}  // namespace content_detail

template <DescribedRecord R>
struct FieldTraits<R> {
  static constexpr bool kPlain = false;
  static std::unique_ptr<Prepared<R>> Prepare(const Json& value, PrepareContext& context) {
    auto fields =
        content_detail::PrepareRecordFields(content_detail::RecordOf<R>(context), value, context);
    if (!fields) return nullptr;
    return std::make_unique<RecordPrepared<R>>(std::move(fields));
  }
};

}  // namespace engine
