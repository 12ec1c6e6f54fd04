/*
 * Plays one named animation state, once at start, through the AnimationController on the same
 * object; an object without that controller is left as it is.
 */
#include "gameplay/allies/AllyAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/AnimationController.h"

namespace Controller {

void AllyAnimation::Describe(engine::ComponentType<AllyAnimation>& type) {
  type.Field("AnimName", &AllyAnimation::AnimName);
}

void AllyAnimation::OnStarted() {
  if (auto* animation = Object().GetComponent<AnimationController>())
    animation->ChangeAnimStateString(AnimName);
}

}  // namespace Controller
