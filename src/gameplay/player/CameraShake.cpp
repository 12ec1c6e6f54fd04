/*
 * Moves a scene object to random points around a stored rest position; every offset starts from
 * that position, not from the last point, so offsets never add up.
 */
#include "gameplay/player/CameraShake.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Controller {

void CameraShake::Describe(engine::ComponentType<CameraShake>& type) {
  type.Field("camTransform", &CameraShake::camTransform);
  type.Field("decreaseFactor", &CameraShake::decreaseFactor);
}

void CameraShake::OnCreated() {
  if (!camTransform) camTransform = &Object();
}

void CameraShake::OnEnabled() {
  if (engine::SceneObject* camera = camTransform.Get())
    originalPos = camera->GetTransform().LocalPosition();
}

void CameraShake::EachFrame() {
  engine::SceneObject* camera = camTransform.Get();
  if (camera == nullptr) return;
  engine::World& world = GetWorld();
  const float step = world.GetTime().DeltaTime() * decreaseFactor;
  if (shakeDuration > 0.0f) {
    camera->GetTransform().SetLocalPosition(originalPos +
                                            world.GetRandom().InsideUnitSphere() * shakeAmount);
    shakeDuration -= step;
  }
  // An amount that runs out first cuts the duration short: from 0.7 and 2.0 at decreaseFactor 1,
  // both end after about 0.7 game seconds. Placed after the random move, so the rest position wins
  // in that last frame.
  if (shakeAmount <= 0.0f) {
    shakeDuration = 0.0f;
    shakeAmount = 0.0f;
    camera->GetTransform().SetLocalPosition(originalPos);
  } else {
    shakeAmount -= step;
  }
}

}  // namespace Controller
