#pragma once
// Describing a component type or a plain record type to the content loader:
// its designer-set fields and the operations that bindings and messages can
// call by name. Each type does it once, next to its definition:
//
//   // BoxCollider.h
//   namespace engine { template <typename T> class ComponentType; }
//   class BoxCollider : public Collider {
//    public:
//     static void Describe(engine::ComponentType<BoxCollider>& type);
//     Vec3 size = Vec3::One();
//     void Stop();
//     void SetSpeed(float speed);
//   };
//
//   // BoxCollider.cpp
//   #include "engine/reflect/ComponentRegistry.h"
//   void BoxCollider::Describe(engine::ComponentType<BoxCollider>& type) {
//     type.Inherit<Collider>();            // the base's fields and operations
//     type.Field("size", &BoxCollider::size);
//     type.Operation("Stop", &BoxCollider::Stop);
//     type.Operation("SetSpeed", &BoxCollider::SetSpeed);
//   }
//
// and a module's registration function adds it to a registry:
// `registry.Register<BoxCollider>("BoxCollider")` (ComponentRegistry.h).
// Nothing registers itself from a static initialiser.
//
// Field names are the names used in content files. The member's type decides
// how its value is written in a file (see FieldTraits.h for every kind).
// A field that a file leaves out keeps the member's initial value. A value
// that must go through a setter (the animator's controller) is a property:
// `type.Property("controller", &Animator::SetController)`; the setter is
// called with the file's value when the copy's fields are written.
//
// Operations are member functions taking nothing or one int, float, bool or
// std::string (by value or const reference), or lambdas taking the component
// and at most one such value; a result is ignored. They are what callback
// bindings in content files call, and what SendMessage (the message by name,
// e.g. "OnHit") calls on every component of an object that has an operation
// of that name.

#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/ReferenceFields.h"
#include "engine/reflect/OperationArgument.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// An operation callable by name. `call` gets an argument already converted
// to `argument` (see ConvertArgument).
struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const OperationArgument&)> call;
};

// A registered component type: what the loader needs to create one, fill its
// fields and call its operations. Owned by the ComponentRegistry.
struct ComponentTypeInfo {
  std::string name;
  std::type_index type = std::type_index(typeid(void));
  std::function<std::unique_ptr<Component>()> create;
  // The component as the pointer its fields were described on.
  void* (*self)(Component&) = nullptr;
  RecordInfo fields;
  std::vector<OperationInfo> operations;

  const OperationInfo* FindOperation(std::string_view operationName) const;
  // A default-made instance, never attached to an object: how a reference
  // field of a base type (`Ref<Collider>`) checks that a "BoxCollider" is one.
  const Component& Prototype() const;

 private:
  mutable std::unique_ptr<Component> prototype_;
};

namespace content_detail {

template <typename T, typename V>
class MemberPrepared final : public PreparedField {
 public:
  MemberPrepared(V T::*member, std::unique_ptr<Prepared<V>> value)
      : member_(member), value_(std::move(value)) {}
  void Apply(void* owner, const ApplyContext& context) const override {
    value_->Apply(static_cast<T*>(owner)->*member_, context);
  }

 private:
  V T::*member_;
  std::unique_ptr<Prepared<V>> value_;
};

template <typename T, typename V>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, V T::*member) : FieldInfo(std::move(name)), member_(member) {}
  std::unique_ptr<PreparedField> Prepare(const Json& value,
                                         PrepareContext& context) const override {
    auto prepared = FieldTraits<V>::Prepare(value, context);
    if (!prepared) return nullptr;
    return std::make_unique<MemberPrepared<T, V>>(member_, std::move(prepared));
  }

 private:
  V T::*member_;
};

// A value written through the owner's setter.
template <typename T, typename V, typename Setter>
class SetterPrepared final : public PreparedField {
 public:
  SetterPrepared(Setter setter, std::unique_ptr<Prepared<V>> value)
      : setter_(setter), value_(std::move(value)) {}
  void Apply(void* owner, const ApplyContext& context) const override {
    V value{};
    value_->Apply(value, context);
    (static_cast<T*>(owner)->*setter_)(std::move(value));
  }

 private:
  Setter setter_;
  std::unique_ptr<Prepared<V>> value_;
};

template <typename T, typename V, typename Setter>
class SetterField final : public FieldInfo {
 public:
  SetterField(std::string name, Setter setter) : FieldInfo(std::move(name)), setter_(setter) {}
  std::unique_ptr<PreparedField> Prepare(const Json& value,
                                         PrepareContext& context) const override {
    auto prepared = FieldTraits<V>::Prepare(value, context);
    if (!prepared) return nullptr;
    return std::make_unique<SetterPrepared<T, V, Setter>>(setter_, std::move(prepared));
  }

 private:
  Setter setter_;
};

// A base type's field on a derived owner.
template <typename Derived, typename Base>
class BasePrepared final : public PreparedField {
 public:
  explicit BasePrepared(std::unique_ptr<PreparedField> inner) : inner_(std::move(inner)) {}
  void Apply(void* owner, const ApplyContext& context) const override {
    inner_->Apply(static_cast<Base*>(static_cast<Derived*>(owner)), context);
  }

 private:
  std::unique_ptr<PreparedField> inner_;
};

template <typename Derived, typename Base>
class BaseField final : public FieldInfo {
 public:
  explicit BaseField(std::unique_ptr<FieldInfo> inner)
      : FieldInfo(inner->Name()), inner_(std::move(inner)) {
    SetRequired(inner_->Required());
  }
  std::unique_ptr<PreparedField> Prepare(const Json& value,
                                         PrepareContext& context) const override {
    auto prepared = inner_->Prepare(value, context);
    if (!prepared) return nullptr;
    return std::make_unique<BasePrepared<Derived, Base>>(std::move(prepared));
  }

 private:
  std::unique_ptr<FieldInfo> inner_;
};

template <typename A>
constexpr ArgumentKind ArgumentKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    return ArgumentKind::Bool;
  } else if constexpr (std::is_same_v<D, std::int32_t>) {
    return ArgumentKind::Int;
  } else if constexpr (std::is_same_v<D, float>) {
    return ArgumentKind::Float;
  } else if constexpr (std::is_same_v<D, std::string>) {
    return ArgumentKind::String;
  } else {
    static_assert(sizeof(A) == 0, "an operation takes nothing or one int, float, bool or string");
    return ArgumentKind::None;
  }
}

// The value a lambda `(T&, A)` takes after the component.
template <typename F>
struct CallableArgument;
template <typename L, typename R, typename C, typename A>
struct CallableArgument<R (L::*)(C&, A) const> {
  using type = A;
};
template <typename L, typename R, typename C, typename A>
struct CallableArgument<R (L::*)(C&, A)> {
  using type = A;
};

template <typename A>
const auto& ArgumentAs(const OperationArgument& argument) {
  using D = std::remove_cvref_t<A>;
  return std::get<D>(argument);
}

}  // namespace content_detail

// Describes the fields of a plain record type R (a struct used as a field
// value, in lists or maps). Records are described by
// `static void Describe(engine::RecordType<R>& type)`; they need no
// registration.
template <typename T>
class RecordType {
 public:
  explicit RecordType(RecordInfo& info) : info_(&info) {}

  // A designer-set field named `name` (unique within the type).
  template <typename C, typename V>
  requires std::is_base_of_v<C, T> RecordType& Field(std::string name, V C::*member) {
    static_assert(FieldValue<V>, "this member type is not a content field kind (FieldTraits.h)");
    V T::*own = member;
    info_->fields.push_back(
        std::make_unique<content_detail::MemberField<T, V>>(std::move(name), own));
    return *this;
  }

  // A designer-set field that every file must give: leaving it out is an
  // error ("field 'name' is missing").
  template <typename C, typename V>
  requires std::is_base_of_v<C, T> RecordType& RequiredField(std::string name, V C::*member) {
    Field(std::move(name), member);
    info_->fields.back()->SetRequired(true);
    return *this;
  }

  // A designer-set value written through `setter` (one argument; a result is
  // ignored). Its kind is the argument's type without const and reference.
  template <typename C, typename R, typename A>
  requires std::is_base_of_v<C, T> RecordType& Property(std::string name, R (C::*setter)(A)) {
    using V = std::remove_cvref_t<A>;
    static_assert(FieldValue<V>, "this value type is not a content field kind (FieldTraits.h)");
    info_->fields.push_back(
        std::make_unique<content_detail::SetterField<T, V, R (C::*)(A)>>(std::move(name), setter));
    return *this;
  }

 protected:
  RecordInfo* info_;
};

// Describes a component type T: fields (RecordType::Field) and operations.
template <typename T>
class ComponentType : public RecordType<T> {
 public:
  explicit ComponentType(ComponentTypeInfo& info) : RecordType<T>(info.fields), type_(&info) {}

  const std::string& Name() const { return type_->name; }

  // An operation taking nothing.
  template <typename C, typename R>
  requires std::is_base_of_v<C, T> ComponentType& Operation(std::string name, R (C::*fn)()) {
    return AddOperation(
        std::move(name), ArgumentKind::None,
        [fn](Component& c, const OperationArgument&) { (static_cast<T&>(c).*fn)(); });
  }
  // An operation taking one int, float, bool or string.
  template <typename C, typename R, typename A>
  requires std::is_base_of_v<C, T> ComponentType& Operation(std::string name, R (C::*fn)(A)) {
    return AddOperation(std::move(name), content_detail::ArgumentKindOf<A>(),
                        [fn](Component& c, const OperationArgument& a) {
                          (static_cast<T&>(c).*fn)(content_detail::ArgumentAs<A>(a));
                        });
  }
  template <typename C, typename R>
  requires std::is_base_of_v<C, T> ComponentType& Operation(std::string name, R (C::*fn)() const) {
    return AddOperation(
        std::move(name), ArgumentKind::None,
        [fn](Component& c, const OperationArgument&) { (static_cast<T&>(c).*fn)(); });
  }
  template <typename C, typename R, typename A>
  requires std::is_base_of_v<C, T> ComponentType& Operation(std::string name, R (C::*fn)(A) const) {
    return AddOperation(std::move(name), content_detail::ArgumentKindOf<A>(),
                        [fn](Component& c, const OperationArgument& a) {
                          (static_cast<T&>(c).*fn)(content_detail::ArgumentAs<A>(a));
                        });
  }
  // Any callable taking (T&), for an operation that is not one member
  // function.
  template <typename F>
  requires std::is_invocable_v<F&, T&> &&
      (!std::is_member_function_pointer_v<F>)ComponentType& Operation(std::string name, F fn) {
    return AddOperation(std::move(name), ArgumentKind::None,
                        [fn](Component& c, const OperationArgument&) { fn(static_cast<T&>(c)); });
  }
  // A lambda taking (T&, A) with A one int, float, bool or string: an
  // operation with an argument that is not one member function (a member
  // with defaulted parameters, or an overloaded one).
  template <typename F,
            typename A = typename content_detail::CallableArgument<decltype(&F::operator())>::type>
  requires std::is_invocable_v<F&, T&, A> ComponentType& Operation(std::string name, F fn) {
    return AddOperation(std::move(name), content_detail::ArgumentKindOf<A>(),
                        [fn](Component& c, const OperationArgument& a) {
                          fn(static_cast<T&>(c), content_detail::ArgumentAs<A>(a));
                        });
  }

  // Copies the fields and operations of a described base component type
  // (B::Describe(ComponentType<B>&)); call it first.
  template <typename B>
  requires std::is_base_of_v<B, T> &&(!std::is_same_v<B, T>)ComponentType& Inherit() {
    ComponentTypeInfo base;
    ComponentType<B> baseType(base);
    B::Describe(baseType);
    for (auto& field : base.fields.fields) {
      this->info_->fields.push_back(
          std::make_unique<content_detail::BaseField<T, B>>(std::move(field)));
    }
    for (auto& op : base.operations) type_->operations.push_back(std::move(op));
    return *this;
  }

 private:
  ComponentType& AddOperation(std::string name, ArgumentKind kind,
                              std::function<void(Component&, const OperationArgument&)> call) {
    type_->operations.push_back(OperationInfo{std::move(name), kind, std::move(call)});
    return *this;
  }

  ComponentTypeInfo* type_;
};

}  // namespace engine

#include "engine/reflect/ComponentRegistry.h"
