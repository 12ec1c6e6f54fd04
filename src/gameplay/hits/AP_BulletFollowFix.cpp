/*
 * Steers the action camera through the four events of a shot. Shoot clears detected and inAction;
 * FirstDetected and TargetDetected take the camera only while inAction is false, and set detected
 * when they do; TargetHited reads detected to pick its view. The camera is optional, and the base
 * operation runs on every path.
 */
#include "gameplay/hits/AP_BulletFollowFix.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "gameplay/hits/HitHandling.h"
#include "ui/UIManager.h"

namespace Behaviours {

void AP_BulletFollowFix::Describe(engine::ComponentType<AP_BulletFollowFix>& type) {
  type.Inherit<engine::CameraPreset>();
}

// Only hides; no method of this class shows the crosshair again. It does nothing when the
// interface or its crosshair is absent.
void AP_BulletFollowFix::HideCrossHair() const {
  Managers::UIManager* ui = HitHandling::Interface(GetWorld());
  if (ui == nullptr) return;
  if (engine::SceneObject* crossHair = ui->crossHair.Get()) crossHair->SetActive(false);
}

void AP_BulletFollowFix::Shoot(engine::Bullet& bullet) {
  if (engine::ActionCamera* camera = actionCamera.Get()) {
    // Cleared first because Place below is handed the flag, and the last shot's value would go
    // with it.
    detected = false;
    camera->targetFov = 25;
    camera->inAction = false;
    camera->length = 1;
    camera->LookAt(&bullet.Object());
    camera->Place(bullet.GetTransform().Position(), detected);
  }
  CameraPreset::Shoot(bullet);
}

void AP_BulletFollowFix::FirstDetected(engine::Bullet& bullet, engine::SceneObject* target,
                                       engine::Vec3 point) {
  engine::ActionCamera* camera = actionCamera.Get();
  // An action already under way is left to run, and detected then keeps its value.
  if (camera != nullptr && !camera->inAction) {
    HideCrossHair();
    camera->LookAt(&bullet.Object());
    camera->StartAction(1.25f);
    camera->SlowTime(0.05f, 1.25f);
    camera->follow = true;
    camera->ChangeFov(25, 0.025f);
    detected = true;
  }
  CameraPreset::FirstDetected(bullet, target, point);
}

void AP_BulletFollowFix::TargetDetected(engine::Bullet& bullet, engine::SceneObject* target,
                                        engine::Vec3 point) {
  engine::ActionCamera* camera = actionCamera.Get();
  if (camera != nullptr && !camera->inAction) {
    HideCrossHair();
    camera->LookAt(&bullet.Object());
    camera->follow = true;
    // The ten seconds are an upper bound: TargetHited starts an action of its own without asking
    // whether one is running.
    camera->StartAction(10);
    camera->SlowTime(0.005f, 10);
    camera->ChangeFov(15, 0.05f);
    detected = true;
  }
  CameraPreset::TargetDetected(bullet, target, point);
}

void AP_BulletFollowFix::TargetHited(engine::Bullet& bullet, engine::SceneObject* target,
                                     engine::Vec3 point) {
  engine::ActionCamera* camera = actionCamera.Get();
  if (camera == nullptr) {
    CameraPreset::TargetHited(bullet, target, point);
    return;
  }
  // Lets go of this bullet only; a different look target is left alone at this step.
  if (camera->target == &bullet.Object()) camera->LookAt(nullptr);
  const engine::Transform& flight = bullet.GetTransform();
  if (detected) {
    camera->StartAction(2);
    camera->LookAt(nullptr);
    camera->SlowTime(0.1f, 2);
    // One unit behind the bullet, since a forward vector has unit length.
    camera->Place(flight.Position() - flight.Forward(), detected);
    camera->cameraOffset = point * -20.0f;
    camera->ChangeFov(60, 0.1f);
    camera->follow = false;
  } else {
    camera->ResetFov();
    camera->targetFov = 20;
    camera->StartAction(2);
    camera->SlowTime(0.1f, 1.6f);
    camera->follow = false;
    // Five units short of the impact along the flight: point (0, 1, 50) with forward (0, 0, 1)
    // puts the camera at (0, 1, 45).
    camera->Place(point - flight.Forward() * 5.0f, detected);
    camera->SetLookAtPoint(point);
  }
  CameraPreset::TargetHited(bullet, target, point);
}

}  // namespace Behaviours
