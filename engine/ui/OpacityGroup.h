#pragma once
// Fades and locks a part of the interface as one: everything on and under
// the object is drawn with its alpha multiplied in, is not interactable
// while interactable is false (selectables show their disabled look), and
// lets touches through to whatever is below while blocksTouches is false.
// Groups multiply and combine down the hierarchy unless ignoreParentGroups.
// A group with alpha 0 still blocks touches unless told not to.

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class OpacityGroup final : public Component {
 public:
  static void Describe(ComponentType<OpacityGroup>& type);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksTouches = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine::ui
