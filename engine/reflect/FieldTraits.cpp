/*
 * Turns JSON values from content files into typed C++ values, and whole JSON objects into lists of
 * prepared field writes. Work runs in two stages: PrepareRecordFields matches an object's keys to
 * the FieldInfo entries of a RecordInfo and lets each prepare its value, and the returned object's
 * Apply later performs the writes on an owner. The Decode overloads share one contract: on failure
 * they report through the PrepareContext, return false and leave the output as it was. The
 * context's path is pushed and popped around nested values, so an error can be placed.
 */
#include "engine/reflect/FieldTraits.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

// The first match wins, so if two entries share a name the later one is never reached.
const FieldInfo* RecordInfo::FindField(std::string_view fieldName) const {
  for (const auto& field : fields) {
    if (field->Name() == fieldName) return field.get();
  }
  return nullptr;
}

namespace content_detail {

bool IsNull(const Json& value) {
  return value.is_null();
}
bool IsArray(const Json& value) {
  return value.is_array();
}
bool IsObject(const Json& value) {
  return value.is_object();
}
bool IsString(const Json& value) {
  return value.is_string();
}
// Meaningful for arrays only: nlohmann reports 1 for a number or string and 0 for null.
std::size_t ArraySize(const Json& value) {
  return value.size();
}
// The index must be below ArraySize, because a const JSON array does no bounds check here.
const Json& ArrayAt(const Json& value, std::size_t index) {
  return value[index];
}

void ForEachMember(const Json& value,
                   const std::function<void(const std::string&, const Json&)>& fn) {
  for (auto it = value.begin(); it != value.end(); ++it) fn(it.key(), it.value());
}

// The pointer refers into `value` and lives no longer than it. A key that is present with a JSON
// null still gives a non-null pointer.
const Json* Member(const Json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

// Call only after IsString; get_ref throws when the value holds another type.
const std::string& StringOf(const Json& value) {
  return value.get_ref<const std::string&>();
}

std::string_view KindText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

// A list is described by its length, since a wrong count is a common mistake: [1, 2] for a Vec3
// gives "expected [x, y, z], got a list of 2".
void Expected(PrepareContext& context, std::string_view what, const Json& value) {
  if (value.is_array()) {
    context.Error(fmt::format("expected {}, got a list of {}", what, value.size()));
  } else {
    context.Error(fmt::format("expected {}, got {}", what, KindText(value)));
  }
}

std::string IndexText(std::size_t index) {
  return fmt::format("[{}]", index);
}
std::string KeyText(const std::string& key) {
  return fmt::format("[\"{}\"]", key);
}

bool Decode(const Json& value, bool& out, PrepareContext& context) {
  if (!value.is_boolean()) {
    Expected(context, "true or false", value);
    return false;
  }
  out = value.get<bool>();
  return true;
}

bool Decode(const Json& value, std::int32_t& out, PrepareContext& context) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_integer()) {
    const std::int64_t v = value.get<std::int64_t>();
    // nlohmann counts unsigned values as integers too. They are compared as uint64 because
    // 18446744073709551615 read as int64 becomes -1, which would pass the signed range test.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                                   : (v < lo || v > hi)) {
      context.Error(fmt::format("number {} is out of range", value.dump()));
      return false;
    }
    out = static_cast<std::int32_t>(v);
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // A float literal is accepted when it is whole and fits, so 3.0 gives 3 while 2.5 is refused.
    // The range test comes before the cast, which is undefined for values that do not fit.
    if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
      out = static_cast<std::int32_t>(d);
      return true;
    }
    context.Error(fmt::format("expected a whole number, got {}", value.dump()));
    return false;
  }
  Expected(context, "a whole number", value);
  return false;
}

bool Decode(const Json& value, double& out, PrepareContext& context) {
  if (!value.is_number()) {
    Expected(context, "a number", value);
    return false;
  }
  out = value.get<double>();
  return true;
}

bool Decode(const Json& value, float& out, PrepareContext& context) {
  double d = 0.0;
  if (!Decode(value, d, context)) return false;
  out = static_cast<float>(d);
  return true;
}

bool Decode(const Json& value, std::string& out, PrepareContext& context) {
  if (!value.is_string()) {
    Expected(context, "a string", value);
    return false;
  }
  out = value.get<std::string>();
  return true;
}

namespace {

// Reads exactly `n` numbers (or, when minimum < n, at least `minimum`).
bool DecodeNumbers(const Json& value, float* out, std::size_t minimum, std::size_t n,
                   std::string_view what, PrepareContext& context) {
  // The size test also bounds the writes to `out`, which must hold `n` floats. Entries beyond a
  // shorter list are not touched, so a caller with minimum < n must preset them. A bad element can
  // leave `out` partly written, which is why callers pass a local array.
  if (!value.is_array() || value.size() < minimum || value.size() > n) {
    Expected(context, what, value);
    return false;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) {
      Expected(context, what, value);
      return false;
    }
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace

bool Decode(const Json& value, Vec2& out, PrepareContext& context) {
  float v[2];
  if (!DecodeNumbers(value, v, 2, 2, "[x, y]", context)) return false;
  out = {v[0], v[1]};
  return true;
}

bool Decode(const Json& value, Vec3& out, PrepareContext& context) {
  float v[3];
  if (!DecodeNumbers(value, v, 3, 3, "[x, y, z]", context)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool Decode(const Json& value, Vec4& out, PrepareContext& context) {
  float v[4];
  if (!DecodeNumbers(value, v, 4, 4, "[x, y, z, w]", context)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool Decode(const Json& value, Quat& out, PrepareContext& context) {
  // Rotations are written as three angles; a list of four quaternion components is refused by its
  // length.
  float v[3];
  if (!DecodeNumbers(value, v, 3, 3, "Euler angles [x, y, z]", context)) return false;
  out = Quat::Euler(v[0], v[1], v[2]);
  return true;
}

bool Decode(const Json& value, Color& out, PrepareContext& context) {
  constexpr std::string_view what = "a colour [r, g, b, a] or \"#RRGGBB\"";
  if (value.is_string()) {
    std::optional<Color> c = FromHex(value.get_ref<const std::string&>());
    if (!c) {
      context.Error(
          fmt::format("expected {}, got \"{}\"", what, value.get_ref<const std::string&>()));
      return false;
    }
    out = *c;
    return true;
  }
  // Alpha is preset to 1, so [1, 0, 0] decodes to (1, 0, 0, 1).
  float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (!DecodeNumbers(value, v, 3, 4, what, context)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool Decode(const Json& value, Rect& out, PrepareContext& context) {
  float v[4];
  if (!DecodeNumbers(value, v, 4, 4, "[x, y, width, height]", context)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool Decode(const Json& value, LayerMask& out, PrepareContext& context) {
  constexpr std::string_view what = "\"Everything\", \"Nothing\" or a list of layers";
  // A bare string is one of the two keywords only; a single layer name must still be put in a
  // list.
  if (value.is_string()) {
    const std::string& name = value.get_ref<const std::string&>();
    if (name == "Everything") {
      out = LayerMask::Everything();
    } else if (name == "Nothing") {
      out = LayerMask::Nothing();
    } else {
      context.Error(fmt::format("expected {}, got \"{}\"", what, name));
      return false;
    }
    return true;
  }
  if (!value.is_array()) {
    Expected(context, what, value);
    return false;
  }
  // Bits gather in a local mask, so one bad item leaves `out` alone. An empty list gives Nothing.
  LayerMask mask = LayerMask::Nothing();
  bool ok = true;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const Json& item = value[i];
    int layer = -1;
    if (item.is_string()) {
      layer = LayerFromName(item.get_ref<const std::string&>());
    } else if (item.is_number_integer()) {
      const std::int64_t n = item.get<std::int64_t>();
      // The range is tested in 64 bits before narrowing; otherwise 4294967296 could turn into
      // layer 0. An out-of-range number becomes -1 and shares the error path below.
      layer = n >= 0 && n < kLayerCount ? static_cast<int>(n) : -1;
    }
    if (layer < 0) {
      context.PushPath(IndexText(i));
      if (item.is_string()) {
        context.Error(fmt::format("unknown layer '{}'", item.get_ref<const std::string&>()));
      } else {
        Expected(context, "a layer 0..31 or a layer name", item);
      }
      context.PopPath();
      ok = false;
      // The loop goes on after a bad item, so one load reports each wrong entry under its own
      // index.
      continue;
    }
    mask = mask | LayerMask::Of(layer);
  }
  if (ok) out = mask;
  return ok;
}

bool DecodeEnum(const Json& value, const std::type_info& type, std::int64_t& out,
                PrepareContext& context) {
  // The enum's names must be registered before content that uses them is prepared. `out` receives
  // the raw integer value, not the enum type.
  const EnumInfo* info = context.Registry().FindEnum(std::type_index(type));
  if (info == nullptr) {
    context.Error(fmt::format("enum type {} has no registered names", TypeNameOf(type)));
    return false;
  }
  if (!value.is_string()) {
    Expected(context, fmt::format("a {} name", info->name), value);
    return false;
  }
  const std::string& name = value.get_ref<const std::string&>();
  if (const std::int64_t* v = info->Find(name)) {
    out = *v;
    return true;
  }
  context.Error(
      fmt::format("unknown {} value '{}' (one of {})", info->name, name, info->NameList()));
  return false;
}

namespace {

class RecordFieldsPrepared final : public PreparedField {
 public:
  explicit RecordFieldsPrepared(std::vector<std::unique_ptr<PreparedField>> fields)
      : fields_(std::move(fields)) {}
  // `owner` must be the pointer type the fields were described on, since each field casts it back
  // from void* unchecked. For a component, ComponentTypeInfo::self supplies it.
  void Apply(void* owner, const ApplyContext& context) const override {
    for (const auto& f : fields_) f->Apply(owner, context);
  }

 private:
  std::vector<std::unique_ptr<PreparedField>> fields_;
};

}  // namespace

// A context for applying values where no scene objects exist: each object or component look-up
// gives nullptr. The one shared instance has no state.
const ApplyContext& NoObjects() {
  class Empty final : public ApplyContext {
   public:
    SceneObject* Object(int) const override { return nullptr; }
    Component* ComponentOf(int, int) const override { return nullptr; }
  };
  static const Empty empty;
  return empty;
}

// Returns nullptr only after reporting an error. An empty object with no required fields gives a
// valid result that writes nothing.
std::unique_ptr<PreparedField> PrepareRecordFields(const RecordInfo& record, const Json& value,
                                                   PrepareContext& context) {
  if (!value.is_object()) {
    Expected(context, fmt::format("an object of {} fields", record.name), value);
    return nullptr;
  }
  std::vector<std::unique_ptr<PreparedField>> fields;
  fields.reserve(value.size());
  bool ok = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const FieldInfo* field = record.FindField(it.key());
    if (field == nullptr) {
      context.Error(fmt::format("unknown field '{}'", it.key()));
      ok = false;
      // Failures are collected instead of returned at once, so a single pass reports the unknown,
      // invalid and missing fields together.
      continue;
    }
    context.PushPath(field->Name());
    auto prepared = field->Prepare(it.value(), context);
    context.PopPath();
    if (!prepared) {
      ok = false;
      continue;
    }
    // Only fields present in the file get an entry, which is how a left-out member keeps its
    // initial value.
    fields.push_back(std::move(prepared));
  }
  for (const auto& field : record.fields) {
    // Presence is tested in the JSON, not among the prepared fields, so a required field with a
    // bad value is not also reported as missing.
    if (field->Required() && !value.contains(field->Name())) {
      context.Error(fmt::format("field '{}' is missing", field->Name()));
      ok = false;
    }
  }
  if (!ok) return nullptr;
  return std::make_unique<RecordFieldsPrepared>(std::move(fields));
}

}  // namespace content_detail
}  // namespace engine
