/*
 * Removes a tutorial once: the first Dispose sets the flag and has the world destroy the object,
 * and later calls return early.
 */
#include "gameplay/level/TutorialBaseBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void TutorialBaseBehaviour::Describe(engine::ComponentType<TutorialBaseBehaviour>& type) {
  (void)type;
}

void TutorialBaseBehaviour::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  GetWorld().Destroy(&Object());
}

}  // namespace Behaviours
