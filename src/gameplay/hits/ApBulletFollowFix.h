#pragma once
// ApBulletFollowFix: the bullet camera's long follow. When the bullet is
// fired the camera waits at the start marker (the object tagged
// "EditorOnly"); when the shot is seen to reach a target the camera rides
// beside the bullet with time at a tenth for up to 10 s; at the impact it
// stands 35 units back along the shot and looks back at the firing position
// (the object tagged "ShotStartPos") at half speed. A shot that was not
// seen coming gets a short close look at the impact instead.
//
// Every time here is real time (the action camera's deadlines). A missing
// marker is logged and its placement or look-at skipped; without an action
// camera only the base operations run. Each event ends with the base
// operation. Main thread only.

#include "engine/core/Handle.h"
#include "engine/packages/bullettime/CameraPreset.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class ApBulletFollowFix : public engine::CameraPreset {
 public:
  static void Describe(engine::ComponentType<ApBulletFollowFix>& type);

  bool detected = false;  // this shot was seen coming at a target
  engine::Ref<engine::SceneObject> startCamPos;

  void Shoot(engine::Bullet& bullet) override;
  void FirstDetected(engine::Bullet& bullet, engine::SceneObject* target,
                     engine::Vec3 point) override;
  void TargetDetected(engine::Bullet& bullet, engine::SceneObject* target,
                      engine::Vec3 point) override;
  void TargetHited(engine::Bullet& bullet, engine::SceneObject* target,
                   engine::Vec3 point) override;
};

}  // namespace Behaviours
