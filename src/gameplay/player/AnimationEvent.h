#pragma once
// AnimationEvent: effects a mortar crew's animation calls for.
// MortarAnimFX() (bound to the animation's event) makes a copy of mortarFx
// at mortarFxPos, under this object, removed after 2 s of game time. Main
// thread only.

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Behaviours {

class AnimationEvent : public engine::Component {
 public:
  static void Describe(engine::ComponentType<AnimationEvent>& type);

  static constexpr float kEffectLife = 2.0f;  // game seconds

  engine::TemplateRef mortarFx;
  engine::Ref<engine::SceneObject> mortarFxPos;

  // Nothing without a template or a place (a warning).
  void MortarAnimFX();
};

}  // namespace Behaviours
