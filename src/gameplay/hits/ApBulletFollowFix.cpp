/*
 * Drives the bullet-time camera through the events of one shot. Shoot resets the state kept per
 * shot, FirstDetected opens the ride beside the bullet and sets `detected`, and TargetHited reads
 * that flag to choose between its two closing views. The flag is also handed to each Place call,
 * so the point at which it changes matters. Every event fetches the camera from its reference
 * again, and without one only the base preset acts.
 */
#include "gameplay/hits/ApBulletFollowFix.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"

namespace Behaviours {

namespace {

constexpr std::string_view kStartMarkerTag = "EditorOnly";
constexpr std::string_view kShotStartTag = "ShotStartPos";

}  // namespace

void ApBulletFollowFix::Describe(engine::ComponentType<ApBulletFollowFix>& type) {
  type.Inherit<engine::CameraPreset>();
  type.Field("startCamPos", &ApBulletFollowFix::startCamPos);
}

void ApBulletFollowFix::Shoot(engine::Bullet& bullet) {
  if (engine::ActionCamera* camera = actionCamera.Get()) {
    // Looked up again for each shot, so a reference set beforehand is replaced, and it is empty
    // when nothing carries the tag.
    startCamPos = GetWorld().FindWithTag(kStartMarkerTag);
    // Cleared before Place reads it below, and so that the last shot's detection cannot choose
    // this shot's closing view.
    detected = false;
    camera->targetFov = 40;
    // FirstDetected returns early while inAction is set, so clearing it here lets the new shot
    // start its own ride.
    camera->inAction = false;
    camera->LookAt(&bullet.Object());
    if (engine::SceneObject* marker = startCamPos.Get()) {
      camera->Place(marker->GetTransform().Position(), detected);
    } else {
      Extensions::EngineExtensions::LogWarning(
          *this, "no object tagged \"EditorOnly\"; the camera stays where it is");
    }
  }
  CameraPreset::Shoot(bullet);
}

void ApBulletFollowFix::FirstDetected(engine::Bullet& bullet, engine::SceneObject* target,
                                      engine::Vec3 point) {
  engine::ActionCamera* camera = actionCamera.Get();
  if (camera == nullptr) {
    CameraPreset::FirstDetected(bullet, target, point);
    return;
  }
  // An action already running is left undisturbed; the base then gets a zero vector instead of the
  // point.
  if (camera->inAction) {
    CameraPreset::FirstDetected(bullet, target, engine::Vec3{});
    return;
  }
  const engine::Transform& flight = bullet.GetTransform();
  camera->LookAt(&bullet.Object());
  camera->follow = true;
  camera->StartAction(10);
  camera->collision = true;
  camera->Follow();
  camera->SetTimeScale(0.1f, 10);
  camera->ChangeFov(20, 0.2f);
  camera->lengthMultiplier = 0.01f;
  // Half a unit to the bullet's right: from (0, 0, 0) with right axis (1, 0, 0) the camera goes to
  // (0.5, 0, 0). On a shot's first detection Place still receives false, since the flag is set
  // only afterwards.
  camera->Place(flight.Position() + flight.Right() * 0.5f, detected);
  camera->cameraOffset = (flight.Right() - flight.Forward()) * 0.1f;
  detected = true;
  CameraPreset::FirstDetected(bullet, target, camera->cameraOffset);
}

void ApBulletFollowFix::TargetDetected(engine::Bullet& bullet, engine::SceneObject* target,
                                       engine::Vec3 point) {
  // Once hitTarget is set, follow is left as it is, so a further detection does not undo the false
  // that TargetHited gives it.
  if (engine::ActionCamera* camera = actionCamera.Get(); camera != nullptr && !camera->hitTarget) {
    camera->follow = true;
  }
  CameraPreset::TargetDetected(bullet, target, point);
}

void ApBulletFollowFix::TargetHited(engine::Bullet& bullet, engine::SceneObject* target,
                                    engine::Vec3 point) {
  engine::ActionCamera* camera = actionCamera.Get();
  if (camera == nullptr) {
    CameraPreset::TargetHited(bullet, target, point);
    return;
  }
  // Lets go of the bullet before a new subject is chosen, so a missing start marker does not leave
  // the camera aimed at it. A target other than the bullet is kept.
  if (camera->target == &bullet.Object()) camera->LookAt(nullptr);
  const engine::Transform& flight = bullet.GetTransform();
  // Not cleared after the hit: until the next Shoot, a further hit by the same bullet takes this
  // branch too.
  if (detected) {
    camera->StartAction(10);
    camera->collision = true;
    camera->Follow();
    if (engine::SceneObject* shotStart = GetWorld().FindWithTag(kShotStartTag)) {
      camera->LookAt(shotStart);
    } else {
      Extensions::EngineExtensions::LogWarning(
          *this, "no object tagged \"ShotStartPos\"; the camera does not look back");
    }
    camera->SetTimeScale(0.5f, 10);
    camera->follow = false;
    // With the bullet at z = 100 flying along +z, this puts the camera at z = 65.
    camera->Place(flight.Position() - flight.Forward() * 35.0f, detected);
    camera->ChangeFov(60, 0.05f);
    camera->cameraOffset = flight.Position();
  } else {
    camera->ChangeFov(20, 1);
    camera->StartAction(2);
    camera->collision = true;
    camera->Follow();
    camera->SetTimeScale(0.1f, 1.6f);
    camera->follow = false;
    // Measured from the impact point, not from the bullet: a hit at z = 200 along +z puts the
    // camera at z = 195.
    camera->Place(point - flight.Forward() * 5.0f, detected);
    camera->SetLookAtPoint(point);
  }
  CameraPreset::TargetHited(bullet, target, point);
}

}  // namespace Behaviours
