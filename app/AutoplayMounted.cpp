#include "AutoplayMounted.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "gameplay/mounted/GunControl.h"
#include "gameplay/mounted/GunInfo.h"

namespace app {

namespace {

using Behaviours::GunControl;
using Behaviours::GunInfo;

constexpr float kGunnerGain = 0.5f;           // of the remaining error, per frame
constexpr float kGunnerMovePerFrame = 40.0f;  // pixels
constexpr float kGunnerEdgeMargin = 60.0f;    // pixels kept from the screen's edges
constexpr float kGunnerAimHeight = 0.9f;      // metres above a soldier's feet

GunInfo* GunInUse(engine::World& /*world*/) {
  GunControl* control = GunControl::gunControl.Get();
  if (control == nullptr || !control->HandedOver()) return nullptr;
  return control->gunInfo.Get();
}

// The launch speed of the gun's projectile: its push (the middle of its
// range, over one physics step) over its mass.
float LaunchSpeed(engine::World& world, const GunInfo& info) {
  float mass = 1.0f;
  for (const auto& pooled : info.bulletlist) {
    const engine::SceneObject* projectile = pooled.Get();
    const auto* body =
        projectile != nullptr ? projectile->GetComponent<engine::Rigidbody>() : nullptr;
    if (body != nullptr && body->Mass() > 0) {
      mass = body->Mass();
      break;
    }
  }
  const engine::Time& time = world.GetTime();
  const float step = time.PhysicsStep() > 0 ? time.PhysicsStep() : time.BasePhysicsStep();
  return 0.5f * (info.min + info.max) * step / mass;
}

}  // namespace

bool MountedGunner::InUse(engine::World& world) {
  return GunInUse(world) != nullptr;
}

std::string MountedGunner::WeaponName(engine::World& world) {
  const GunInfo* info = GunInUse(world);
  if (info == nullptr) return "Rifle";
  return info->name.empty() ? info->Object().Name() : info->name;
}

std::int32_t MountedGunner::ShotsFired(engine::World& world) {
  const GunInfo* info = GunInUse(world);
  return info != nullptr ? info->ShotsFired() : 0;
}

void MountedGunner::Lift(engine::Input& input) {
  if (!fingerDown_) return;
  input.Push(engine::InputEvent::TouchUp(finger_));
  fingerDown_ = false;
}

void MountedGunner::Step(engine::World& world, engine::Input& input,
                         const std::vector<engine::SceneObject*>& soldiers) {
  GunInfo* info = GunInUse(world);
  GunControl* control = GunControl::gunControl.Get();
  if (info == nullptr || control == nullptr || info->spawnLocator.empty() || soldiers.empty()) {
    Lift(input);
    return;
  }
  const engine::SceneObject* muzzle = info->spawnLocator.front().Get();
  if (muzzle == nullptr) return;
  const engine::Vec3 from = muzzle->GetTransform().Position();
  const engine::Vec3 forward = muzzle->GetTransform().Forward();
  // The nearest live soldier.
  const engine::SceneObject* target = nullptr;
  for (const engine::SceneObject* soldier : soldiers) {
    if (target == nullptr || engine::Distance(soldier->GetTransform().Position(), from) <
                                 engine::Distance(target->GetTransform().Position(), from)) {
      target = soldier;
    }
  }
  const engine::Vec3 to =
      target->GetTransform().Position() + engine::Vec3{0, kGunnerAimHeight, 0} - from;
  const float across = std::sqrt(to.x * to.x + to.z * to.z);
  const float v = LaunchSpeed(world, *info);
  const float g = std::max(0.1f, -engine::Physics(world).DefaultScene().Gravity().y);
  const float currentElevation = std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * engine::kRad2Deg;
  // The two arcs through the target (the high one and the low one); the one
  // nearer the gun's present elevation, so a mortar lobs and a gun fires flat.
  float elevation = 45.0f;
  const float disc = v * v * v * v - g * (g * across * across + 2.0f * to.y * v * v);
  if (disc >= 0 && across > 0) {
    const float high = std::atan((v * v + std::sqrt(disc)) / (g * across)) * engine::kRad2Deg;
    const float low = std::atan((v * v - std::sqrt(disc)) / (g * across)) * engine::kRad2Deg;
    elevation = std::abs(high - currentElevation) < std::abs(low - currentElevation) ? high : low;
  }
  const float yawError =
      GunControl::ConvertToAngle180(std::atan2(to.x, to.z) * engine::kRad2Deg -
                                    std::atan2(forward.x, forward.z) * engine::kRad2Deg);
  const float elevationError = elevation - currentElevation;
  // A drag of one pixel turns the gun by kDragAxisScale × rotationSpeed²
  // degrees; dragging up lowers the muzzle.
  const float perPixel = std::max(
      1e-3f, engine::Input::kDragAxisScale * control->rotationSpeed * control->rotationSpeed);
  engine::Vec2 move{yawError / perPixel * kGunnerGain, -elevationError / perPixel * kGunnerGain};
  move.x = std::clamp(move.x, -kGunnerMovePerFrame, kGunnerMovePerFrame);
  move.y = std::clamp(move.y, -kGunnerMovePerFrame, kGunnerMovePerFrame);

  engine::Screen& screen = engine::Screen::In(world);
  const engine::Vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  if (!fingerDown_) {
    finger_ = size * 0.5f;
    input.Push(engine::InputEvent::TouchDown(finger_));
    fingerDown_ = true;
    return;
  }
  const engine::Vec2 next = finger_ + move;
  if (next.x < kGunnerEdgeMargin || next.x > size.x - kGunnerEdgeMargin ||
      next.y < kGunnerEdgeMargin || next.y > size.y - kGunnerEdgeMargin) {
    Lift(input);  // out of room: a new drag from the middle next frame
    return;
  }
  if (move.x == 0 && move.y == 0) return;
  finger_ = next;
  input.Push(engine::InputEvent::TouchMove(finger_));
}

}  // namespace app
