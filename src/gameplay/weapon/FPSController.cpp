#include "gameplay/weapon/FPSController.h"

#include <cmath>

#include "audio/VibrationManager.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"

// Sections: set-up, physics steps (touch-down point, camera bob), frames
// (kick, sway, drag, edges, steadiness).

namespace Weapons {

namespace {

// Where touch 0 is: the touch itself while it is listed, else the pointer.
engine::Vec2 TouchPosition(const engine::Input& input) {
  // Matched by finger id, not list position, so a second finger in the list is not mistaken for
  // the aiming one.
  for (int i = 0; i < input.TouchCount(); ++i) {
    const engine::Touch touch = input.GetTouch(i);
    if (touch.fingerId == 0) return touch.position;
  }
  return input.MousePosition();
}

// An angle brought into [-360, 360] once, then clamped.
float ClampAngle(float angle, float lo, float hi) {
  // One wrap turns 370 into 10 before the limits apply; clamping alone would give the upper limit,
  // such as 60.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Clamp(angle, lo, hi);
}

}  // namespace

// --- Set-up --------------------------------------------------------------------

void FPSController::Describe(engine::ComponentType<FPSController>& type) {
  type.Field("motor", &FPSController::motor);
  type.Field("FPSCamera", &FPSController::FPSCamera);
  type.Field("FPSmain", &FPSController::FPSmain);
  type.Field("sensitivityX", &FPSController::sensitivityX);
  type.Field("sensitivityY", &FPSController::sensitivityY);
  type.Field("minimumX", &FPSController::minimumX);
  type.Field("maximumX", &FPSController::maximumX);
  type.Field("minimumY", &FPSController::minimumY);
  type.Field("maximumY", &FPSController::maximumY);
  type.Field("Speed", &FPSController::Speed);
  type.Field("noiseX", &FPSController::noiseX);
  type.Field("noiseY", &FPSController::noiseY);
  type.Field("Noise", &FPSController::Noise);
  type.Operation("Holdbreath", &FPSController::Holdbreath);
  type.Operation("Stun", &FPSController::Stun);
}

void FPSController::OnCreated() {
  fpsController = this;
}

void FPSController::OnStarted() {
  if (engine::SceneObject* rig = FPSmain.Get())
    originalRotation = rig->GetTransform().LocalRotation();
  if (engine::Camera* camera = FPSCamera.Get()) {
    localCameraPositionTemp = camera->GetTransform().LocalPosition();
    localCameraRotationTemp = camera->GetTransform().LocalEulerAngles();
  }
}

bool FPSController::HasGunControl() const {
  const Mission::IPlayer* player = Mission::Record::Player();
  return player != nullptr && player->GunControl();
}

// --- Physics steps -------------------------------------------------------------------

void FPSController::EachPhysicsStep() {
  if (!HasGunControl()) return;
  engine::World& world = GetWorld();
  const engine::Time& time = world.GetTime();

  const float factor = engine::Clamp01(3.0f * time.DeltaTime());
  localCameraRotationOffset = engine::Lerp(localCameraRotationOffset, engine::Vec3{}, factor);
  engine::Camera* camera = FPSCamera.Get();
  if (camera == nullptr) return;
  // The camera bobs with the rig's speed: faster and wider while running.
  const float speed = motor ? engine::Length(motor->Velocity()) : 0.0f;
  float amplitude = 1.0f;
  float rate = 0.0f;
  if (0.5f * speed > 3.0f) {
    amplitude = 2.0f;
    rate = 1.8f;
  } else if (0.5f * speed > 1.0f) {
    rate = 1.0f;
  }
  const auto t = static_cast<float>(time.GameTime());
  engine::Transform& view = camera->GetTransform();
  const engine::Vec3 bob{std::sin(5.0f * rate * t) * 0.2f * amplitude,
                         std::cos(10.0f * rate * t) * 0.3f * amplitude, 0.0f};
  view.SetLocalPosition(engine::Lerp(view.LocalPosition(), localCameraPositionTemp + bob, factor));
  view.SetLocalRotation(engine::Slerp(
      view.LocalRotation(),
      engine::Quat::Euler(localCameraRotationTemp + localCameraRotationOffset), factor));
}

// --- Frames ------------------------------------------------------------------------------

void FPSController::EachFrame() {
  if (!HasGunControl()) return;
  engine::World& world = GetWorld();
  const engine::Time& time = world.GetTime();

  // The kick decays by a twentieth of what is left.
  stunY -= stunY / 20.0f;

  // The sway's rule was tuned at 60 frames a second: each frame does the
  // share of it its frame time makes, so it sways alike at every frame rate
  // (and slower in slow motion, as the frame time is game time).
  const float swayShare = time.DeltaTime() * kSwayFrameRate;
  if (Noise) {
    engine::Random& random = world.GetRandom();
    const auto t = static_cast<float>(time.GameTime());
    const auto r1 = static_cast<float>(random.Range(-10, 10));
    const auto r2 = static_cast<float>(random.Range(-10, 10));
    noisedeltaX += swayShare * (noiseX * (std::cos(t) * r1 / 5.0f) - noisedeltaX) / 100.0f;
    noisedeltaY += swayShare * (noiseY * (std::sin(t) * r2 / 5.0f) - noisedeltaY) / 100.0f;
  } else {
    noisedeltaX = 0;
    noisedeltaY = 0;
  }

  const auto* input = world.GetService<engine::Input>();
  if (input == nullptr || !input->GetMouseButton(0)) {
    drag = DragState::Up;
    return;
  }
  const engine::Vec2 at = TouchPosition(*input);
  // Only a drag turns the view: a tap, or a finger still near where it went
  // down, leaves it where it is. A finger already down when the scope opened
  // counts from where it is then.
  if (drag == DragState::Up || input->GetMouseButtonDown(0)) {
    drag = DragState::Held;
    vertical = at.x;
    horizontal = at.y;
    heldDrag = {};
  }
  engine::Vec2 moved = mouseDirection;
  if (drag == DragState::Held) {
    // The movement inside the dead zone is kept and given to the view once
    // the finger leaves it, so a slow drag turns the view from its first
    // pixel.
    heldDrag = heldDrag + moved;
    if (std::abs(at.x - vertical) <= kDeadZone && std::abs(at.y - horizontal) <= kDeadZone) return;
    drag = DragState::Dragging;
    moved = heldDrag;
    heldDrag = {};
  }

  const float upward = invertY ? -1.0f : 1.0f;
  const float follow = Speed * time.PhysicsStep();
  rotationXtemp += moved.x * sensitivityX * sensitivityXMult * aimSensitivity +
                   noisedeltaX * breathHolderVal * swayShare;
  rotationYtemp += upward * moved.y * sensitivityY * sensitivityYMult * aimSensitivity +
                   noisedeltaY * breathHolderVal * swayShare;
  rotationX = engine::Lerp(rotationXtemp, rotationX, follow);
  rotationY = engine::Lerp(rotationYtemp, rotationY, follow);
  ClampAngles();

  engine::SceneObject* main = FPSmain.Get();
  if (main != nullptr) {
    engine::Transform& rig = main->GetTransform();
    const engine::Quat target = originalRotation *
                                engine::Quat::AngleAxis(rotationX, engine::Vec3::Up()) *
                                engine::Quat::AngleAxis(rotationY, engine::Vec3::Left());
    const auto width = static_cast<float>(engine::Screen::In(world).Width());
    if (at.x > kEdgeZone && at.x < width - kEdgeZone) {
      Links::Interface().SetTouchLines(false, false);
      rig.SetLocalRotation(engine::Slerp(rig.LocalRotation(), target, time.DeltaTime() * Speed));
    } else {
      const bool left = at.x <= kEdgeZone;
      Links::Interface().SetTouchLines(left, !left);
      SwingTowardEdge(rig, left ? minimumX : maximumX);
    }
  }

  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;

  if (engine::Camera* camera = FPSCamera.Get()) {
    const engine::Transform& view = camera->GetTransform();
    const engine::Vec3 angles = view.EulerAngles();
    rotationDif = angles - lastRotation;
    positionDif = view.LocalPosition() - positionDif;
    lastRotation = angles;
  }
}

void FPSController::AimFromRig() {
  if (engine::SceneObject* main = FPSmain.Get()) main->GetTransform().SetLocalRotation({});
  originalRotation = {};
  rotationX = rotationXtemp = rotationY = rotationYtemp = 0;
  drag = DragState::Up;
  heldDrag = {};
}

void FPSController::ClampAngles() {
  if (rotationX >= 360.0f || rotationX <= -360.0f) {
    rotationX = 0;
    rotationXtemp = 0;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationXtemp = ClampAngle(rotationXtemp, minimumX, maximumX);
  // rotationY keeps the plain limits; a kick reaches it through rotationYtemp on the next smoothed
  // frame. With minimumY -30 and stunY 5, a target of -28 is lifted to -25.
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // The kick lifts the lowest pitch the aim may take, so the aim climbs.
  rotationYtemp = ClampAngle(rotationYtemp, minimumY + stunY, maximumY);
}

void FPSController::SwingTowardEdge(engine::Transform& rig, float turnLimit) {
  const float dt = GetWorld().GetTime().DeltaTime();
  const engine::Vec3 angles = engine::EulerAngles(rig.LocalRotation());
  const engine::Quat toward = engine::Quat::Euler(angles.x, turnLimit, angles.z);
  rig.SetLocalRotation(engine::Slerp(rig.LocalRotation(), toward, dt * Speed / 10.0f));
  breathHolderValtarget = 0;
  // The angles restart from the swung rotation, read as the turn and pitch
  // the drag would have given it, so that a drag after the swing goes on
  // from the view the player sees.
  const engine::Vec3 swung =
      engine::EulerAngles(engine::Inverse(originalRotation) * rig.LocalRotation());
  rotationX = rotationXtemp = engine::DeltaAngle(0.0f, swung.y);
  rotationY = rotationYtemp = -engine::DeltaAngle(0.0f, swung.x);
  Managers::VibrationManager::Vibrate(engine::HapticKind::LightImpact);
}

}  // namespace Weapons
