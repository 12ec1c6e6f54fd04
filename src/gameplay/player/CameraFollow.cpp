/*
 * Works in two parts each frame: a spring step toward the current goal, then a turn toward LookAt.
 * The spring's velocity is kept between frames, so a change of goal through endCam bends the
 * motion instead of restarting it from rest.
 */
#include "gameplay/player/CameraFollow.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace Controller {

void CameraFollow::Describe(engine::ComponentType<CameraFollow>& type) {
  type.Field("endCam", &CameraFollow::endCam);
  type.Field("endTarget", &CameraFollow::endTarget);
  type.Field("Target", &CameraFollow::Target);
  type.Field("LookAt", &CameraFollow::LookAt);
  type.Field("camTransform", &CameraFollow::camTransform);
  type.Field("Offset", &CameraFollow::Offset);
  type.Field("SmoothTime", &CameraFollow::SmoothTime);
  type.Operation("FrontCamMove", &CameraFollow::FrontCamMove);
}

void CameraFollow::OnCreated() {
  endCam = false;
  cam = this;
  if (!camTransform) camTransform = &Object();
}

void CameraFollow::AfterFrame() {
  engine::SceneObject* goalObject = endCam ? endTarget.Get() : Target.Get();
  engine::SceneObject* moved = camTransform.Get();
  // Without a goal or an object to move, the position is left alone and only the turn below takes
  // place.
  if (goalObject != nullptr && moved != nullptr) {
    engine::Vec3 goal = goalObject->GetTransform().Position();
    if (!endCam) goal += Offset;
    moved->GetTransform().SetPosition(engine::SmoothDamp(GetTransform().Position(), goal, velocity,
                                                         SmoothTime, engine::kInfinity,
                                                         GetWorld().GetTime().DeltaTime()));
  }
  // The turn comes after the move, so it aims from this frame's position.
  if (engine::SceneObject* look = LookAt.Get())
    GetTransform().LookAt(look->GetTransform().Position());
}

}  // namespace Controller
