#pragma once
// AP_BulletFollowFix: the bullet camera's short follow. When the shot is
// first seen heading for a target the camera follows
// the bullet with time at 0.05 for 1.25 s; when the bullet is about to
// strike, it follows at 0.005 for up to 10 s; at the impact it watches from
// just behind the bullet at a tenth of the speed for 2 s. A shot that was
// not seen coming gets a close look at the impact point instead.
//
// The crosshair goes while the camera shows an action (BulletCameraLink).
// Every time here is real time (the action camera's deadlines). Without an
// action camera nothing happens but the base operations. Each event ends
// with the base operation. Main thread only.

#include "engine/packages/bullettime/CameraPreset.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class AP_BulletFollowFix : public engine::CameraPreset {
 public:
  static void Describe(engine::ComponentType<AP_BulletFollowFix>& type);

  bool detected = false;  // this shot was seen coming at a target

  void Shoot(engine::Bullet& bullet) override;
  void FirstDetected(engine::Bullet& bullet, engine::SceneObject* target,
                     engine::Vec3 point) override;
  void TargetDetected(engine::Bullet& bullet, engine::SceneObject* target,
                      engine::Vec3 point) override;
  void TargetHited(engine::Bullet& bullet, engine::SceneObject* target,
                   engine::Vec3 point) override;
};

}  // namespace Behaviours
