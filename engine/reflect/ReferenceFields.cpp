// Reading references and callback bindings (ReferenceFields.h).

#include "engine/reflect/ReferenceFields.h"

#include "engine/core/GuardedCall.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace engine {
namespace content_detail {

// Works in two stages: the JSON's shape and the type name are checked first, then the path is
// resolved to an object and, if wanted, a component on it. True with object still -1 means an
// empty reference, which RefPrepared::Apply turns into a null Ref; false means a problem was found
// and both numbers are negative.
bool DecodeRef(const Json& value, bool wantsComponent, std::string_view wanted,
               const std::function<bool(const ComponentTypeInfo&)>& accepts, int& object,
               int& component, PrepareContext& context) {
  object = -1;
  component = -1;
  // Only a bare null or "" is an empty reference. In the object form, a null path is reported as a
  // wrong kind.
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
    return true;
  }
  const Json* path = &value;
  std::string typeName;
  if (value.is_object()) {
    bool ok = true;
    path = nullptr;
    for (auto it = value.begin(); it != value.end(); ++it) {
      // The loop carries on after a bad key, so one pass reports every problem in the object.
      // "component" counts as an unknown key when the reference is to a SceneObject.
      if (it.key() == "path") {
        path = &it.value();
      } else if (it.key() == "component" && wantsComponent) {
        if (!it.value().is_string()) {
          context.PushPath("component");
          Expected(context, "a component type name", it.value());
          context.PopPath();
          ok = false;
        } else {
          typeName = it.value().get<std::string>();
        }
      } else {
        context.Error(fmt::format("unknown reference key '{}'", it.key()));
        ok = false;
      }
    }
    if (path == nullptr) {
      context.Error("a reference needs a \"path\"");
      return false;
    }
    if (!ok) return false;
  }
  if (!path->is_string()) {
    Expected(context,
             wantsComponent ? "a path to an object with a component" : "a path to an object",
             *path);
    return false;
  }
  // Checked before the path is resolved, so a misspelt type is reported as unknown rather than as
  // missing from the object.
  if (!typeName.empty() && context.Registry().Find(typeName) == nullptr) {
    context.Error(fmt::format("unknown component '{}'", typeName));
    return false;
  }
  object = context.ResolveObject(path->get_ref<const std::string&>());
  if (object < 0) return false;
  if (!wantsComponent) return true;
  component = context.ResolveComponent(object, typeName, wanted, accepts);
  if (component < 0) {
    // Clears the object already found, so a failed reference never leaves half a result.
    object = -1;
    return false;
  }
  return true;
}

namespace {

// The JSON type alone picks the alternative: 3 gives an int, 3.0 a float. Fitting it to the
// operation's kind waits for ConvertArgument, once the operation is known. Null is rejected;
// leaving the key out is how a binding gives no argument.
bool DecodeArgument(const Json& value, OperationArgument& out, PrepareContext& context) {
  if (value.is_boolean()) {
    out = value.get<bool>();
  } else if (value.is_number_integer()) {
    std::int32_t i = 0;
    // Goes through Decode for its range check; a plain get would silently narrow a large integer.
    if (!Decode(value, i, context)) return false;
    out = i;
  } else if (value.is_number_float()) {
    out = value.get<float>();
  } else if (value.is_string()) {
    out = value.get<std::string>();
  } else {
    Expected(context, "an int, float, bool or string argument", value);
    return false;
  }
  return true;
}

// Collects the keys first, so they may come in any order, then checks each value, and only then
// looks up names. `out` may be partly filled when this returns false.
bool DecodeBinding(const Json& value, PreparedBinding& out, PrepareContext& context) {
  if (!value.is_object()) {
    Expected(context, "a binding {\"target\", \"operation\"}", value);
    return false;
  }
  const Json* target = nullptr;
  const Json* operation = nullptr;
  const Json* component = nullptr;
  const Json* argument = nullptr;
  bool ok = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it.key() == "target") {
      target = &it.value();
    } else if (it.key() == "operation") {
      operation = &it.value();
    } else if (it.key() == "component") {
      component = &it.value();
    } else if (it.key() == "argument") {
      argument = &it.value();
    } else {
      context.Error(fmt::format("unknown binding key '{}'", it.key()));
      ok = false;
    }
  }
  // A missing key is reported at the binding itself, a wrong or empty value at the key's own path.
  auto expectString = [&](const Json* v, std::string_view key, std::string_view what) {
    if (v == nullptr) {
      context.Error(fmt::format("a binding needs \"{}\"", key));
      return false;
    }
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
      context.PushPath(key);
      Expected(context, what, *v);
      context.PopPath();
      return false;
    }
    return true;
  };
  // The call stands before `&& ok` so that it still runs after an earlier failure and reports its
  // own problem.
  ok = expectString(target, "target", "a path to an object") && ok;
  ok = expectString(operation, "operation", "an operation name") && ok;
  if (component != nullptr)
    ok = expectString(component, "component", "a component type name") && ok;
  // Stays std::monostate when the file gives no argument, which ConvertArgument turns into the
  // zero value of the operation's kind.
  OperationArgument given;
  if (argument != nullptr) {
    context.PushPath("argument");
    ok = DecodeArgument(*argument, given, context) && ok;
    context.PopPath();
  }
  if (!ok) return false;

  const std::string& opName = operation->get_ref<const std::string&>();
  std::string typeName = component != nullptr ? component->get<std::string>() : std::string();
  // With a named component, the type and its operation are checked before the target is resolved,
  // so the message can say which of the two is wrong.
  if (!typeName.empty()) {
    const ComponentTypeInfo* type = context.Registry().Find(typeName);
    if (type == nullptr) {
      context.Error(fmt::format("unknown component '{}'", typeName));
      return false;
    }
    if (type->FindOperation(opName) == nullptr) {
      context.Error(fmt::format("{} has no operation '{}'", typeName, opName));
      return false;
    }
  }
  out.object = context.ResolveObject(target->get_ref<const std::string&>());
  if (out.object < 0) return false;
  // An empty typeName lets any component type match, so the first one on the object that has the
  // operation receives the call. The same filter ensures that FindOperation below finds it.
  out.component = context.ResolveComponent(
      out.object, typeName, fmt::format("component with an operation '{}'", opName),
      [&](const ComponentTypeInfo& info) { return info.FindOperation(opName) != nullptr; });
  if (out.component < 0) return false;
  const ComponentTypeInfo& type = context.ComponentType(out.object, out.component);
  // Points into the registered type's info and is kept in the prepared binding, so that info must
  // outlive it.
  out.operation = type.FindOperation(opName);
  // Tested ahead of ConvertArgument, which would refuse this too, to give a clearer message.
  if (out.operation->argument == ArgumentKind::None && argument != nullptr) {
    context.Error(fmt::format("operation {}.{} takes no argument", type.name, opName));
    return false;
  }
  // Conversion fails only when a constant was given, since no argument fits every kind; that is
  // why `argument` can be dereferenced in the message. For a Float operation, 5 is stored as 5.0f
  // here, once for all copies.
  if (!ConvertArgument(given, out.operation->argument, out.argument)) {
    context.Error(fmt::format("operation {}.{} takes {} {}, got {} argument", type.name, opName,
                              out.operation->argument == ArgumentKind::Int ? "an" : "a",
                              ArgumentKindName(out.operation->argument), KindText(*argument)));
    return false;
  }
  return true;
}

}  // namespace

// Each binding is decoded even after one fails, so all their problems are reported together. An
// empty list is valid and leaves the field with no callbacks.
bool DecodeBindings(const Json& value, std::vector<PreparedBinding>& out, PrepareContext& context) {
  if (!value.is_array()) {
    Expected(context, "a list of bindings", value);
    return false;
  }
  out.assign(value.size(), PreparedBinding{});
  bool ok = true;
  for (std::size_t i = 0; i < value.size(); ++i) {
    context.PushPath(IndexText(i));
    ok = DecodeBinding(value[i], out[i], context) && ok;
    context.PopPath();
  }
  return ok;
}

// Replaces whatever the list held, adding callbacks in file order. The captures are taken out of
// the prepared binding, so a callback doesn't refer back to `b`.
void ApplyBindings(const std::vector<PreparedBinding>& bindings, CallbackList<>& target,
                   const ApplyContext& context) {
  target.Clear();
  for (const PreparedBinding& b : bindings) {
    Component* receiver = context.ComponentOf(b.object, b.component);
    if (receiver == nullptr) continue;
    // The callback is dead once the receiver is destroyed, so the raw
    // pointer is only used while it lives.
    target.Add(Callback<>::Owned(receiver, [receiver, name = b.operation->name,
                                            call = b.operation->call, argument = b.argument] {
      // The receiver's name and the operation text are passed as functions, so those strings are
      // built only if GuardedCall asks for them.
      GuardedCall([receiver] { return receiver->DisplayName(); },
                  [&name] { return "operation '" + std::string(name) + "'"; },
                  [&] { call(*receiver, argument); });
    }));
  }
}

}  // namespace content_detail
}  // namespace engine
