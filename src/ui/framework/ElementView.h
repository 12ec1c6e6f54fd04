#pragma once
// Base of the small element components that show one value through one
// component of their own object: T0 is the kind of component shown, T1 the
// value's type. Element() finds the component on the same object the first
// time it is asked (and again while there is none) and keeps it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Views {

template <typename T0, typename T1>
class ElementView : public engine::Component {
 public:
  // The shown component, or null when the object has none.
  T0* Element() {
    if (!_component) _component = GetComponent<T0>();
    return _component.Get();
  }

  virtual T1 Value() = 0;
  virtual void SetValue(T1 value) = 0;

 protected:
  engine::Ref<T0> _component;
};

}  // namespace Views
