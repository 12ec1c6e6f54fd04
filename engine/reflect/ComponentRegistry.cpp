/*
 * Keeps descriptions of component types and enums, and uses them to run an operation by name on
 * the components of an object. types_ owns the type descriptions, while byName_ and byType_ point
 * at the same objects, so a type must enter all three together. A message goes from a live
 * component through its runtime type to its description, and from there to the operation to call.
 */
#include "engine/reflect/ComponentRegistry.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine {

// The result points into values, so it must not outlive this EnumInfo. With a repeated name the
// first entry wins.
const std::int64_t* EnumInfo::Find(std::string_view valueName) const {
  for (const auto& [name, value] : values) {
    if (name == valueName) return &value;
  }
  return nullptr;
}

std::string EnumInfo::NameList() const {
  std::string out;
  for (const auto& [name, value] : values) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

ComponentRegistry::ComponentRegistry() = default;
ComponentRegistry::~ComponentRegistry() = default;

// The first registration of a name or type wins; a refused description is destroyed on return,
// with the maps untouched.
void ComponentRegistry::Add(std::unique_ptr<ComponentTypeInfo> info) {
  if (byName_.contains(info->name)) {
    Log::Errorf("[ComponentRegistry]: component type '{}' is already registered", info->name);
    return;
  }
  if (byType_.contains(info->type)) {
    Log::Errorf("[ComponentRegistry]: type {} is already registered as '{}'", info->name,
                byType_.at(info->type)->name);
    return;
  }
  // Comparing each field only with earlier ones reports a pair once: three fields sharing a name
  // give three log lines. The type is registered regardless.
  for (std::size_t i = 0; i < info->fields.fields.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (info->fields.fields[i]->Name() == info->fields.fields[j]->Name()) {
        Log::Errorf("[ComponentRegistry]: {} describes the field '{}' twice", info->name,
                    info->fields.fields[i]->Name());
      }
    }
  }
  // The pointer is taken before the move empties info. It stays valid as types_ grows, because
  // only the unique_ptr moves, not the description.
  ComponentTypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byName_.emplace(raw->name, raw);
  byType_.emplace(raw->type, raw);
}

void ComponentRegistry::AddEnum(std::type_index type, EnumInfo info) {
  if (enums_.contains(type)) {
    Log::Errorf("[ComponentRegistry]: enum {} is already registered", info.name);
    return;
  }
  enums_.emplace(type, std::move(info));
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Matches the exact type only; a class derived from a registered one is not found through its
// base.
const ComponentTypeInfo* ComponentRegistry::TypeOf(const Component& component) const {
  return Find(std::type_index(typeid(component)));
}

const EnumInfo* ComponentRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

std::vector<const ComponentTypeInfo*> ComponentRegistry::Types() const {
  std::vector<const ComponentTypeInfo*> out;
  out.reserve(types_.size());
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

// Returns how many operations were called. A destroyed object gives 0 without the missing receiver
// error, even when one is required.
int ComponentRegistry::SendMessage(SceneObject& object, std::string_view message,
                                   const OperationArgument& argument,
                                   MessageReceiver receiver) const {
  if (object.IsDestroyed()) return 0;
  // Handlers may add or remove components: walk a snapshot of Refs.
  std::vector<Ref<Component>> targets;
  targets.reserve(object.Components().size());
  for (const auto& c : object.Components()) targets.emplace_back(c.get());

  int called = 0;
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    // An earlier handler may have removed this component. One added by a handler is not in the
    // snapshot and misses this message.
    if (c == nullptr) continue;
    const ComponentTypeInfo* type = TypeOf(*c);
    if (type == nullptr) continue;
    const OperationInfo* op = type->FindOperation(message);
    if (op == nullptr) continue;
    // Converted anew for each component, since operations sharing a name may take different
    // argument kinds. A mismatch skips only this component and is not counted, so a required
    // message can log both errors.
    OperationArgument converted;
    if (!ConvertArgument(argument, op->argument, converted)) {
      Log::Errorf("[{}]: message '{}' has {} argument, the operation takes {}", c->DisplayName(),
                  message, ArgumentKindName(KindOf(argument)), ArgumentKindName(op->argument));
      continue;
    }
    // Counted before the call, so the total means operations started, whatever their outcome.
    ++called;
    GuardedCall([c] { return c->DisplayName(); },
                [&message] { return "message '" + std::string(message) + "'"; },
                [&] { op->call(*c, converted); });
  }
  if (called == 0 && receiver == MessageReceiver::Required) {
    Log::Errorf("[{}]: message '{}' has no receiver", object.Name(), message);
  }
  return called;
}

}  // namespace engine
