/*
 * Lets the player work a mounted gun: a drag turns it, a held touch fires it, and the main camera
 * moves with the car. Starting up picks a gun and takes over from the player's rifle and rig
 * cameras; OnDisabled gives these back. Each physics step reads the player's control state, then
 * the touch, then works the trigger, which depends on the gunFireControl value just read. Turning
 * changes a camera pose stored relative to the car, which AfterFrame turns into a world pose.
 */
#include "gameplay/mounted/GunControl.h"

// Sections: set-up and hand-over, turning, the trigger, the camera.

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/mounted/GunInfo.h"
#include "gameplay/weapon/Gun.h"

namespace Behaviours {

namespace {

// A drag shorter than this (pixels, on both axes) from the touch-down does
// not turn the gun.
constexpr float kDragThreshold = 0.1f;
// A single shot waits this much longer before the next one.
constexpr float kSingleShotDelay = 5.0f;

// A range with fewer than two entries means no limit. The bounds may come in either order, though
// std::clamp needs the lower one first: {30, -10} limits to -10 through 30.
float ClampTo(float value, const std::vector<float>& range) {
  if (range.size() < 2) return value;
  return std::clamp(value, std::min(range[0], range[1]), std::max(range[0], range[1]));
}

void SetFireBullet(GunInfo& info, bool on) {
  if (engine::Animator* animator = info.bulletanim.Get()) animator->SetBool("FireBullet", on);
}

// The rig's cameras on or off (the scope view gives way to the gun).
void SetRigCameras(bool on) {
  const Mission::IPlayer* player = Mission::Record::Player();
  engine::SceneObject* rig = player != nullptr ? player->Rig() : nullptr;
  if (rig == nullptr) return;
  std::vector<engine::Camera*> cameras;
  rig->GetComponentsInChildren(cameras, /*includeInactive=*/true);
  for (engine::Camera* camera : cameras) camera->SetEnabled(on);
}

}  // namespace

void GunControl::Describe(engine::ComponentType<GunControl>& type) {
  type.Field("car", &GunControl::car);
  type.Field("dampingOnFire", &GunControl::dampingOnFire);
  type.Field("dampingNormal", &GunControl::dampingNormal);
  type.Field("camTargetMortar", &GunControl::camTargetMortar);
  type.Field("camLookTarget", &GunControl::camLookTarget);
  type.Field("rpgbullet", &GunControl::rpgbullet);
  type.Field("clampX", &GunControl::clampX);
  type.Field("clampY", &GunControl::clampY);
  type.Field("camtargetList", &GunControl::camtargetList);
  type.Field("looktargetList", &GunControl::looktargetList);
  type.Field("gunobjList", &GunControl::gunobjList);
  type.Field("rotationSpeed", &GunControl::rotationSpeed);
  type.Field("guns", &GunControl::guns);
}

// Brings an angle into -180 to 180, with both ends kept as they are. 350 becomes -10, and 540
// becomes 180 after one full turn is taken off.
float GunControl::ConvertToAngle180(float angle) {
  while (angle > 360.0f) angle -= 360.0f;
  while (angle < -360.0f) angle += 360.0f;
  if (angle > 180.0f) angle -= 360.0f;
  if (angle < -180.0f) angle += 360.0f;
  return angle;
}

// --- Set-up and hand-over ---------------------------------------------------------

void GunControl::OnCreated() {
  gunControl = this;
}

void GunControl::OnStarted() {
  gunControl = this;
  gunFireControl = false;
  // Selecting the gun already in `guns` keeps a choice that another component made before this
  // start. It comes before HandOver so that the weapon is announced once, by HandOver.
  SelectGun(guns.Get());
  HandOver();
}

void GunControl::SelectGun(engine::SceneObject* gun) {
  guns = gun;
  gunInfo = gun != nullptr ? gun->GetComponent<GunInfo>() : nullptr;
  if (handedOver_) ShowWeapon();
}

void GunControl::ShowWeapon() {
  const GunInfo* info = gunInfo.Get();
  std::string shown;
  if (info != nullptr) shown = info->name.empty() ? info->Object().Name() : info->name;
  Links::Interface().ShowMountedWeapon(shown);
}

void GunControl::HandOver() {
  // Without a player there is nothing to take over, and handedOver_ stays false, which also keeps
  // OnDisabled from giving back what was not taken.
  if (Mission::Record::Player() == nullptr) return;
  handedOver_ = true;
  ShowWeapon();
  if (Weapons::Gun* rifle = Weapons::Gun::gun.Get()) rifle->SetActive(false);
  SetRigCameras(false);
}

void GunControl::OnDisabled() {
  // A later control may have taken the static handle, and that one must stay.
  if (gunControl.Get() == this) gunControl = nullptr;
  if (!handedOver_) return;
  // Cleared before the rifle returns, as AfterFrame hides the rifle while this is set.
  handedOver_ = false;
  Links::Interface().ShowMountedWeapon({});
  if (Weapons::Gun* rifle = Weapons::Gun::gun.Get()) rifle->SetActive(true);
  SetRigCameras(true);
  ReturnCamera();
}

// --- Each physics step -------------------------------------------------------------

void GunControl::EachPhysicsStep() {
  if (handedOver_) {
    const Mission::IPlayer* player = Mission::Record::Player();
    gunFireControl = player != nullptr && player->GunControl();
    if (gunFireControl) TakeCamera();
  }
  const auto* input = GetWorld().GetService<engine::Input>();
  const float deltaTime = GetWorld().GetTime().DeltaTime();
  const bool touched = input != nullptr && input->GetMouseButton(0);
  if (input != nullptr) {
    if (input->GetMouseButtonDown(0)) {
      touchStart_ = input->MousePosition();
      vertical = touchStart_.y;
      Horizontal = touchStart_.x;
    }
    if (touched) {
      const engine::Vec2 at = input->MousePosition();
      // Measured from the touch-down, not from the last step, and either axis is enough. From
      // (100, 200), a touch at (100.05, 200) leaves the gun still and one at (100, 201) turns it.
      if (std::abs(at.x - touchStart_.x) > kDragThreshold ||
          std::abs(at.y - touchStart_.y) > kDragThreshold) {
        Horizontal = input->GetAxis("Mouse X") * rotationSpeed;
        vertical = input->GetAxis("Mouse Y") * rotationSpeed;
        Turn(deltaTime);
      }
    }
  }
  WorkTrigger(touched, deltaTime);
}

// --- Turning -----------------------------------------------------------------------

void GunControl::Turn(float deltaTime) {
  engine::SceneObject* gun = guns.Get();
  if (gun == nullptr) return;
  engine::Transform& turning = gun->GetTransform();
  gcy = ConvertToAngle180(turning.LocalEulerAngles().y);
  turning.Rotate({rotationSpeed * vertical, rotationSpeed * Horizontal, 0.0f});
  const engine::Vec3 angles = turning.LocalEulerAngles();
  // Signed angles are needed for limits around zero: with clampX {-10, 30}, 355 becomes -5 and
  // stays, where unconverted it would jump to 30. The zero roll removes the tilt that turning
  // about two axes builds up.
  turning.SetLocalEulerAngles({ClampTo(ConvertToAngle180(angles.x), clampX),
                               ClampTo(ConvertToAngle180(angles.y), clampY), 0.0f});
  // The camera follows the gun while it turns.
  TakeCamera();
  engine::SceneObject* camera = camera_.Get();
  if (camera == nullptr) return;
  engine::Transform& view = camera->GetTransform();
  engine::Vec3 position = view.Position();
  if (engine::SceneObject* target = camTargetMortar.Get()) {
    // Moves a share of the remaining way: a step of 0.02 with dampingOnFire 5 covers a tenth. The
    // clamp keeps a long step from overshooting the target.
    position = engine::Lerp(position, target->GetTransform().Position(),
                            std::clamp(deltaTime * dampingOnFire, 0.0f, 1.0f));
  }
  engine::Quat rotation = view.Rotation();
  if (engine::SceneObject* look = camLookTarget.Get()) {
    // Aims from the new position, so the view still points at the look target after the camera has
    // slid.
    const engine::Vec3 toward = look->GetTransform().Position() - position;
    if (engine::Dot(toward, toward) > 0) rotation = engine::Quat::LookRotation(toward);
  }
  PlaceCamera(position, rotation);
}

// --- The trigger -------------------------------------------------------------------

void GunControl::WorkTrigger(bool touched, float deltaTime) {
  GunInfo* info = gunInfo.Get();
  if (info == nullptr) return;
  if (!gunFireControl) {
    if (engine::SceneObject* red = info->redTargetCanvas.Get()) red->SetActive(false);
    info->firing = false;
    info->firingTimer = 0;
    SetFireBullet(*info, false);
    return;
  }
  // The timer is kept on release, so time held earlier counts toward the next shot.
  if (!touched) {
    SetFireBullet(*info, false);
    return;
  }
  info->firing = true;
  info->firingTimer += deltaTime;
  if (info->rapidFire) {
    // Starting again from zero drops the excess: with a cooldown of 0.25 and steps of 0.1, a shot
    // comes every 0.3 seconds.
    if (info->firingTimer > info->rapidFireCooldown) {
      if (engine::SceneObject* red = info->redTargetCanvas.Get()) red->SetActive(true);
      info->Fire();
      info->firingTimer = 0;
      SetFireBullet(*info, true);
    }
  } else if (info->firingTimer > info->rapidFireCooldown + info->rapidFireDelay) {
    info->Fire();
    info->firingTimer = 0;
    // With rapidFireCooldown 1 and rapidFireDelay still 0, the first shot needs more than 1 second
    // of holding and the next one more than 6.
    info->rapidFireDelay = kSingleShotDelay;
  }
}

// --- The camera --------------------------------------------------------------------
// The main camera rides with `car`: its pose is kept in the car's frame and
// applied after every frame's movers (the follow camera included) have run.
// It stays where it is in the object tree, so a level that goes never takes
// the player's camera with it.

void GunControl::TakeCamera() {
  engine::SceneObject* holder = car.Get();
  // A camera already held is left alone, since saving again would replace the pose to restore with
  // the gun's view.
  if (holder == nullptr || camera_.Get() != nullptr) return;
  engine::Camera* main = engine::Camera::Main(GetWorld());
  if (main == nullptr) return;
  engine::SceneObject& object = main->Object();
  camera_ = &object;
  cameraLocalPosition_ = object.GetTransform().LocalPosition();
  cameraLocalRotation_ = object.GetTransform().LocalRotation();
  const engine::Transform& frame = holder->GetTransform();
  inCarPosition_ = frame.InverseTransformPoint(object.GetTransform().Position());
  inCarRotation_ = engine::Inverse(frame.Rotation()) * object.GetTransform().Rotation();
}

void GunControl::PlaceCamera(engine::Vec3 position, engine::Quat rotation) {
  TakeCamera();
  engine::SceneObject* holder = car.Get();
  if (holder == nullptr || camera_.Get() == nullptr) return;
  const engine::Transform& frame = holder->GetTransform();
  inCarPosition_ = frame.InverseTransformPoint(position);
  // Takes the car's rotation out of the view. With yaw alone, a view at 120 degrees in a car at 90
  // is stored as 30, and becomes 130 once the car is at 100.
  inCarRotation_ = engine::Inverse(frame.Rotation()) * rotation;
  AfterFrame();
}

void GunControl::AfterFrame() {
  // The rig shows its rifle again whenever it starts, and a cover stop the
  // scope's crosshair: the gun keeps both away.
  if (handedOver_) {
    Weapons::Gun* rifle = Weapons::Gun::gun.Get();
    if (rifle != nullptr && rifle->Active) rifle->SetActive(false);
    if (gunFireControl) Links::Interface().SetCrossHairShown(false);
  }
  engine::SceneObject* holder = car.Get();
  engine::SceneObject* camera = camera_.Get();
  if (holder == nullptr || camera == nullptr) return;
  const engine::Transform& frame = holder->GetTransform();
  camera->GetTransform().SetPositionAndRotation(frame.TransformPoint(inCarPosition_),
                                                frame.Rotation() * inCarRotation_);
}

void GunControl::ReturnCamera() {
  engine::SceneObject* camera = camera_.Get();
  // Letting go first stops AfterFrame from moving the camera again and lets a later TakeCamera
  // save a fresh pose. The saved pose is local, so it still fits if the camera's parent has moved
  // meanwhile.
  camera_ = nullptr;
  if (camera == nullptr) return;
  camera->GetTransform().SetLocalPositionAndRotation(cameraLocalPosition_, cameraLocalRotation_);
}

}  // namespace Behaviours
