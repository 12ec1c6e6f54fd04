#pragma once
// The component registry: every component type that content files may name,
// with its fields and operations, and the name tables of the enums used in
// fields. Filled explicitly, once, before any content is loaded, by one
// registration function per module:
//
//   void RegisterPhysicsComponents(engine::ComponentRegistry& registry) {
//     registry.Register<BoxCollider>("BoxCollider");
//     registry.RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
//                                                    {"Impulse", ForceMode::Impulse}});
//   }
//
// RegisterEngineComponents (EngineComponents.h) calls the engine modules'
// functions; the game adds its own. A type T registers with
// `static void Describe(engine::ComponentType<T>&)` when it has one (see
// ComponentType.h); a type without designer-set fields needs none.
//
// The registry owns the type descriptions. Everything loaded with it points
// into them, so it must outlive every checked file and template made with
// it (the ContentService owns both in that order). Main thread only.

#include "engine/reflect/ComponentType.h"
#include "engine/reflect/OperationArgument.h"
#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;

// The names of one enum's values, for fields of that enum type.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> values;  // in registration order

  const std::int64_t* Find(std::string_view valueName) const;
  // "A, B, C": for error texts.
  std::string NameList() const;
};

// Whether a message needs a component that handles it (SendMessage).
enum class MessageReceiver { Required, Optional };

class ComponentRegistry {
 public:
  ComponentRegistry();
  ~ComponentRegistry();
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // Registers component type T under `name`. A second registration of the
  // same name or type is refused with an error line.
  template <typename T>
  requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
  void Register(std::string name) {
    auto info = std::make_unique<ComponentTypeInfo>();
    info->name = std::move(name);
    info->type = std::type_index(typeid(T));
    info->fields.name = info->name;
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info->self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    if constexpr (requires(ComponentType<T> & type) { T::Describe(type); }) {
      ComponentType<T> type(*info);
      T::Describe(type);
    }
    Add(std::move(info));
  }

  // Registers the value names of enum E (once per enum).
  template <typename E>
  requires std::is_enum_v<E>
  void RegisterEnum(std::string name,
                    std::initializer_list<std::pair<std::string_view, E>> values) {
    EnumInfo info;
    info.name = std::move(name);
    for (const auto& [valueName, value] : values) {
      info.values.emplace_back(std::string(valueName), static_cast<std::int64_t>(value));
    }
    AddEnum(std::type_index(typeid(E)), std::move(info));
  }

  // --- Look-ups -----------------------------------------------------------
  const ComponentTypeInfo* Find(std::string_view name) const;
  const ComponentTypeInfo* Find(std::type_index type) const;
  // The registered type of a component (by its dynamic type), or nullptr.
  const ComponentTypeInfo* TypeOf(const Component& component) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  // Every registered component type, in registration order.
  std::vector<const ComponentTypeInfo*> Types() const;

  // The fields of record type R, described on first use.
  template <typename R>
  const RecordInfo& Record() {
    auto it = records_.find(std::type_index(typeid(R)));
    if (it != records_.end()) return *it->second;
    auto info = std::make_unique<RecordInfo>();
    info->name = std::string(TypeNameOf<R>());
    RecordType<R> type(*info);
    R::Describe(type);
    const RecordInfo& ref = *info;
    records_.emplace(std::type_index(typeid(R)), std::move(info));
    return ref;
  }

  // --- Messages -----------------------------------------------------------
  // Calls the operation named `message` on every live component of `object`
  // whose type has one (enabled or not, as a plain call would), in component
  // order, with `argument` converted for it (ConvertArgument). A component
  // destroyed by an earlier handler is skipped. Returns how many were called.
  // When none handles it and a receiver is Required, logs an error; an
  // argument that does not suit an operation is logged and that component
  // skipped; a handler that throws is logged and the others still run.
  int SendMessage(SceneObject& object, std::string_view message,
                  const OperationArgument& argument = {},
                  MessageReceiver receiver = MessageReceiver::Required) const;

 private:
  void Add(std::unique_ptr<ComponentTypeInfo> info);
  void AddEnum(std::type_index type, EnumInfo info);

  std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
  std::unordered_map<std::string, ComponentTypeInfo*> byName_;
  std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
  std::unordered_map<std::type_index, std::unique_ptr<RecordInfo>> records_;
};

}  // namespace engine

// --- Definitions the field traits need from the registry --------------------
namespace engine::content_detail {

template <typename T>
bool TypeIs(const ComponentTypeInfo& info) {
  if (info.type == std::type_index(typeid(T))) return true;
  return dynamic_cast<const T*>(&info.Prototype()) != nullptr;
}

template <typename R>
const RecordInfo& RecordOf(PrepareContext& context) {
  return context.Registry().Record<R>();
}

}  // namespace engine::content_detail
