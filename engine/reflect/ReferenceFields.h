#pragma once
// The field kinds that point at other things in the file: references to scene
// objects and components (Ref<T>) and callback bindings (CallbackList<>).
// Prepare keeps them as object numbers inside the file; Apply resolves them
// to each copy's own objects. The plain kinds, containers and records, and
// the two phases, are in FieldTraits.h.

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/OperationArgument.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace content_detail {

// A reference value: "path", {"path", "component"}, null or "". Sets object
// (-1: empty) and component (-1: the object itself).
bool DecodeRef(const Json& value, bool wantsComponent, std::string_view wanted,
               const std::function<bool(const ComponentTypeInfo&)>& accepts, int& object,
               int& component, PrepareContext& context);
// Whether a component of that registered type is a T (ComponentRegistry.h).
template <typename T>
bool TypeIs(const ComponentTypeInfo& info);

// A binding checked against the file: which component, which operation, what
// constant argument (already converted to the operation's kind).
struct PreparedBinding {
  int object = -1;
  int component = -1;
  const OperationInfo* operation = nullptr;
  OperationArgument argument;
};
bool DecodeBindings(const Json& value, std::vector<PreparedBinding>& out, PrepareContext& context);
void ApplyBindings(const std::vector<PreparedBinding>& bindings, CallbackList<>& target,
                   const ApplyContext& context);

}  // namespace content_detail

// References to scene objects and components.
template <typename T>
class RefPrepared final : public Prepared<Ref<T>> {
 public:
  RefPrepared(int object, int component) : object_(object), component_(component) {}
  void Apply(Ref<T>& target, const ApplyContext& context) const override;

 private:
  int object_;
  int component_;
};

template <typename T>
requires std::is_base_of_v<EngineObject, T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kPlain = false;
  static std::unique_ptr<Prepared<Ref<T>>> Prepare(const Json& value, PrepareContext& context) {
    constexpr bool wantsComponent = !std::is_same_v<T, SceneObject>;
    int object = -1;
    int component = -1;
    if (!content_detail::DecodeRef(
            value, wantsComponent, TypeNameOf<T>(),
            [](const ComponentTypeInfo& info) { return content_detail::TypeIs<T>(info); }, object,
            component, context)) {
      return nullptr;
    }
    return std::make_unique<RefPrepared<T>>(object, component);
  }
};

template <typename T>
void RefPrepared<T>::Apply(Ref<T>& target, const ApplyContext& context) const {
  if (object_ < 0) {
    target = nullptr;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    target = context.Object(object_);
  } else {
    target = dynamic_cast<T*>(context.ComponentOf(object_, component_));
  }
}

// Callback bindings: a list of {target, operation, component?, argument?}.
class BindingsPrepared final : public Prepared<CallbackList<>> {
 public:
  explicit BindingsPrepared(std::vector<content_detail::PreparedBinding> bindings)
      : bindings_(std::move(bindings)) {}
  void Apply(CallbackList<>& target, const ApplyContext& context) const override {
    content_detail::ApplyBindings(bindings_, target, context);
  }

 private:
  std::vector<content_detail::PreparedBinding> bindings_;
};

template <>
struct FieldTraits<CallbackList<>> {
  static constexpr bool kPlain = false;
  static std::unique_ptr<Prepared<CallbackList<>>> Prepare(const Json& value,
                                                           PrepareContext& context) {
    std::vector<content_detail::PreparedBinding> bindings;
    if (!content_detail::DecodeBindings(value, bindings, context)) return nullptr;
    return std::make_unique<BindingsPrepared>(std::move(bindings));
  }
};

}  // namespace engine
