/*
 * Drives the player through a loop of running, stopping at a cover, aiming through the scope and
 * running on. EachFrame starts FPSOpen on a touch and otherwise keeps the body turning toward the
 * open group; OpenTps closes the scope and either calls MoveForwardFront or ends the level. The
 * steps share a few fields: isGunControl gates the scope, lookControl gates the turning, and
 * CoverStopAnim stores the animation and pause that MoveForwardFront uses later. The routines wait
 * in game time, so they look up scene objects again after a wait.
 */
#include "gameplay/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "core/EngineExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/CameraFollow.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/route/PathController.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/Gun.h"
#include "gameplay/weapon/GunHanddle.h"

namespace Controller {

namespace {

// The mover's speed while running on to the next cover, units per second.
constexpr float kRunSpeed = 15.0f;

}  // namespace

void PlayerController::Describe(engine::ComponentType<PlayerController>& type) {
  type.Field("isGunControl", &PlayerController::isGunControl);
  type.Field("animationController", &PlayerController::animationController);
  type.Field("currentRunAnim", &PlayerController::currentRunAnim);
  type.Field("mForwardpauseTime", &PlayerController::mForwardpauseTime);
  type.Field("TpsCam", &PlayerController::TpsCam);
  type.Field("tpsCharacter", &PlayerController::tpsCharacter);
  type.Field("fpsModObject", &PlayerController::fpsModObject);
  type.Field("saveCamPos", &PlayerController::saveCamPos);
  type.Field("audioSource", &PlayerController::audioSource);
  type.Operation("MoveForwardFront", &PlayerController::MoveForwardFront);
  // A routine has to be handed to StartRoutine to run on this component, hence the wrappers;
  // MoveForwardFront is a plain method and is bound directly.
  type.Operation("FPSOpen", [](PlayerController& p) { p.StartRoutine(p.FPSOpen()); });
  type.Operation("OpenTps", [](PlayerController& p, float t) { p.StartRoutine(p.OpenTps(t)); });
  type.Operation("DeadTps", [](PlayerController& p, float t) { p.StartRoutine(p.DeadTps(t)); });
  type.Operation("bonusShowTps",
                 [](PlayerController& p, float t) { p.StartRoutine(p.bonusShowTps(t)); });
}

// --- Set-up -------------------------------------------------------------------

void PlayerController::OnCreated() {
  // A reference set by content wins; the component on this object is only the fallback. The audio
  // source below follows the same rule.
  if (!animationController) animationController = GetComponent<AnimationController>();
  player = this;
  Mission::Record::SetPlayer(this);
  paths = PathController::pathController;
  startRot = GetTransform().Rotation();
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* steps = audioSource.Get())
    Managers::AudioManager::Instance()->Register(steps);
}

void PlayerController::OnEnabled() {
  Mission::Record::LevelLoaded.Add(
      engine::Callback<>::Bind(this, &PlayerController::OnLevelLoaded));
}

void PlayerController::OnDisabled() {
  // Mirrors OnEnabled, so a disabled controller is not called when a level loads.
  Mission::Record::LevelLoaded.Remove(
      engine::Callback<>::Bind(this, &PlayerController::OnLevelLoaded));
}

void PlayerController::OnLevelLoaded() {
  paths = PathController::pathController;
}

// --- Per step and per frame ----------------------------------------------------

void PlayerController::EachPhysicsStep() {
  // The rifle sits on the rig, which is hidden outside the scope; its
  // out-of-ammunition rule is stepped from here so it never stops.
  if (Weapons::Gun* rifle = Weapons::Gun::gun.Get()) rifle->CheckOutOfAmmunition();
}

void PlayerController::EachFrame() {
  if (const auto* input = GetWorld().GetService<engine::Input>();
      input != nullptr && TouchOpensScope(*input)) {
    StartRoutine(FPSOpen());
  }
  engine::SceneObject* target = lookTarget.Get();
  // The scope is tested first, so these early returns affect only the turning.
  if (!lookControl || target == nullptr) return;
  engine::Transform& self = GetTransform();
  const engine::Vec3 to = target->GetTransform().Position() - self.Position();
  // Height is dropped to keep the body upright while it turns. A target straight above or below
  // leaves a zero vector, which gives no direction to look in.
  const engine::Vec3 flat{to.x, 0.0f, to.z};
  if (flat.x == 0.0f && flat.z == 0.0f) return;
  // Covers a share of the remaining angle each frame, about 2 / 60 = 0.033 at 60 frames a second,
  // so the turn starts fast and eases out.
  self.SetRotation(engine::Slerp(self.Rotation(), engine::Quat::LookRotation(flat),
                                 2.0f * GetWorld().GetTime().DeltaTime()));
}

// --- Covers and moves ---------------------------------------------------------

void PlayerController::CoverStopAnim(float pauseTime, engine::Vec3 camPos,
                                     const std::string& stopAnim, const std::string& runAnim,
                                     float currentSpeed, bool isControl, float smoothTime,
                                     engine::Vec3 fpscamAlign) {
  (void)camPos;
  (void)currentSpeed;
  if (engine::AudioSource* steps = audioSource.Get()) steps->Stop();
  // Has to run before lookControl is set: for the first group it calls FirstCoverLook, which
  // switches that flag off.
  TargetPathChange();
  lookControl = true;
  isGunControl = isControl;
  if (engine::SceneObject* rig = fpsModObject.Get()) {
    // Both positions are local, so the rig lands at the player plus fpscamAlign when the two share
    // a parent frame.
    rig->GetTransform().SetLocalPosition(GetTransform().LocalPosition() + fpscamAlign);
  }
  if (engine::WaypointMover* mover = RouteMover()) {
    // A positive time is a timed pause; zero or less stops the mover with no time set for going
    // on.
    if (pauseTime > 0) {
      mover->Pause(pauseTime);
      mover->SetSpeed(1.0f);
    } else {
      mover->Stop();
    }
  }
  if (AnimationController* anim = animationController.Get()) anim->ChangeAnimStateString(stopAnim);
  // Kept for MoveForwardFront. Despite its name, smoothTime serves as the length of the pause
  // before the run.
  currentRunAnim = runAnim;
  mForwardpauseTime = smoothTime;
}

// Uses what the last CoverStopAnim stored: the run animation starts at once, while the mover first
// waits mForwardpauseTime. Without a mover, the animation, target, crosshair and sound still
// change.
void PlayerController::MoveForwardFront() {
  if (AnimationController* anim = animationController.Get())
    anim->ChangeAnimStateString(currentRunAnim);
  isGunControl = false;
  engine::WaypointMover* mover = RouteMover();
  if (mover != nullptr) mover->Pause(mForwardpauseTime);
  TargetPathChange();
  // Replaces the speed of 1 that a timed stop at a cover leaves on the mover.
  if (mover != nullptr) mover->SetSpeed(kRunSpeed);
  Links::Interface().SetCrossHairShown(false);
  if (engine::AudioSource* steps = audioSource.Get()) steps->Play();
}

// The manager's spawnOpenCounter is the index into the enemy position list. When a piece is
// missing or the index is out of range, the previous lookTarget stays: with three positions, a
// counter of 3 changes nothing.
void PlayerController::TargetPathChange() {
  EnemyController* enemies = EnemyController::enemy.Get();
  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  if (enemies == nullptr || manager == nullptr) return;
  const std::int32_t open = manager->spawnOpenCounter;
  if (open < 0 || static_cast<std::size_t>(open) >= enemies->enemyPosList.size()) return;
  lookTarget = enemies->enemyPosList[static_cast<std::size_t>(open)];
  if (open == 0) FirstCoverLook();
}

// Snaps to the target in one step instead of easing toward it. The flag is cleared before the
// early returns, so EachFrame stops turning the body even when there is no target to face.
void PlayerController::FirstCoverLook() {
  lookControl = false;
  engine::SceneObject* target = lookTarget.Get();
  if (target == nullptr) return;
  const engine::Vec3 to = target->GetTransform().Position() - GetTransform().Position();
  const engine::Vec3 flat{to.x, 0.0f, to.z};
  if (flat.x == 0.0f && flat.z == 0.0f) return;
  GetTransform().SetRotation(engine::Quat::LookRotation(flat));
}

// Lighter than CoverStopAnim: animation, look target, rig position and step sound stay as they
// are.
void PlayerController::PauseAtCover() {
  isGunControl = true;
  if (engine::WaypointMover* mover = RouteMover()) mover->Stop();
}

// Empty when the rig or its holder is missing, so callers must check. The action is reached
// through the holder, which is returned beside it; the pointer must not be used after the holder
// is gone.
Mission::IPlayer::ShotList PlayerController::Shots() const {
  engine::SceneObject* rig = fpsModObject.Get();
  if (rig == nullptr) return {};
  auto* holder = rig->GetComponentInChildren<Weapons::GunHanddle>(true);
  if (holder == nullptr) return {};
  return {&holder->ShootAction, holder};
}

void PlayerController::RestartRoute() {
  if (engine::WaypointMover* mover = RouteMover()) mover->Restart();
}

void PlayerController::StopRoute() {
  engine::WaypointMover* mover = RouteMover();
  if (mover == nullptr) return;
  mover->Stop();
  mover->SetCurrentWaypointIndex(0);
}

engine::WaypointMover* PlayerController::RouteMover() const {
  return GetComponent<engine::WaypointMover>();
}

// An empty reference is passed over, which lets the routines run without a rig or character model.
void PlayerController::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

bool PlayerController::TouchOpensScope(const engine::Input& input) const {
  if (!input.GetMouseButtonDown(0) || input.IsPointerOverInterface(0)) return false;
  // The lookup or the cast yields null when nothing is selected or the selection is not a
  // component; the touch then goes on to the remaining tests.
  if (const auto* selected = dynamic_cast<const engine::Component*>(
          engine::ObjectTable::Find(input.SelectedElement()));
      selected != nullptr && selected->Object().Layer() == kInterfaceLayer) {
    return false;
  }
  const engine::SceneObject* rig = fpsModObject.Get();
  // A missing rig counts as hidden, so FPSOpen can still start and log its warning.
  if (!isGunControl || (rig != nullptr && rig->ActiveSelf())) return false;
  const auto* enemies = Managers::EnemyManager::FindInstance();
  return enemies != nullptr && enemies->LiveEnemyCount() > 0;
}

bool PlayerController::CurrentLevelIsBonus() const {
  return Mission::Record::LevelIsBonus();
}

void PlayerController::SetFollowCamera(engine::Vec3 offset, float smoothTime) {
  CameraFollow* follow = CameraFollow::cam.Get();
  if (follow == nullptr) return;
  follow->Offset = offset;
  follow->SmoothTime = smoothTime;
}

// Tries the drawn offset first, then none, and only then searches between them. The direction of
// the offset is kept; only its length shrinks.
engine::Vec3 PlayerController::BoundOpeningOffset(engine::Vec3 eye, engine::Vec3 group,
                                                  engine::Vec3 offset, float fieldOfView) {
  // Screen fractions to tangents of the view angle: a point at fraction f
  // of half the height lies at tan(angle) = f × tan(half the view angle).
  const float halfTan = std::tan(0.5f * fieldOfView * engine::kDeg2Rad);
  // For a 60 degree view, halfTan is 0.577, so the radius is about 0.266 and the upper limit about
  // 0.196.
  const float radius = kOpenGroupRadius * halfTan;
  const float above = kOpenGroupAbove * halfTan;
  // Whether, the view opened on `middle` + `tried`, the group's point and a
  // standing soldier's head lie where the bounds allow (as tangents across
  // and up in that view).
  const engine::Vec3 middle = group + engine::Vec3{0, 0.5f * kStandingHeadHeight, 0};
  auto fits = [&](engine::Vec3 tried) {
    const engine::Quat look = engine::Quat::LookRotation(middle + tried - eye);
    for (const engine::Vec3 point : {group, group + engine::Vec3{0, kStandingHeadHeight, 0}}) {
      // Undoing the look rotation puts the point in view axes, where z is depth; dividing by it
      // gives the tangents the limits are expressed in.
      const engine::Vec3 seen = engine::Inverse(look) * (point - eye);
      // A point behind the eye would flip its signs in the division and could pass the limits by
      // mistake.
      if (seen.z <= 0.0f) return false;
      const float across = seen.x / seen.z;
      const float up = seen.y / seen.z;
      if (across * across + up * up > radius * radius || up > above) return false;
    }
    return true;
  };
  if (fits(offset)) return offset;
  // With the eye level with the middle and a 60 degree view, the head is 0.85 above the centre
  // line and passes only from about 0.85 / 0.196 = 4.3 units away.
  if (!fits({})) return {};  // too near for any offset: on the middle
  // The allowed part of the segment from no offset to the drawn one is one
  // stretch from its start (the allowed region is convex): its end, halved
  // down to a hundredth of a percent.
  float allowed = 0.0f, refused = 1.0f;
  // If the limit lay at 0.6, the tries would be 0.5 (fits), 0.75 and 0.625 (refused), then 0.5625
  // (fits), and so on.
  for (int round = 0; round < 14; ++round) {
    const float tried = 0.5f * (allowed + refused);
    (fits(offset * tried) ? allowed : refused) = tried;
  }
  // `allowed` holds only values that passed fits(), or the zero tested above, so the result keeps
  // within the bound; `refused` would not.
  return offset * allowed;
}

// --- Routines -----------------------------------------------------------------

engine::Routine PlayerController::FPSOpen() {
  if (CameraFollow* follow = CameraFollow::cam.Get()) {
    follow->SmoothTime = kCameraMoveTime;
    follow->Offset = kShoulderOffset;
  }
  // Matches the smoothing time given to the camera, so the character is hidden once the camera has
  // had that time to move in.
  co_await engine::WaitGameSeconds{kCameraMoveTime};
  SetShown(tpsCharacter, false);
  // The scope opens near the group, not on it.
  engine::Random& random = GetWorld().GetRandom();
  // Sideways and upward parts in world axes, in whole units; the depth part stays zero.
  const auto a = static_cast<float>(random.Range(-5, 5));
  const auto b = static_cast<float>(random.Range(-3, 5));
  engine::SceneObject* rig = fpsModObject.Get();
  if (const engine::SceneObject* target = lookTarget.Get(); rig != nullptr && target != nullptr) {
    engine::Transform& turned = rig->GetTransform();
    auto* aim = rig->GetComponent<Weapons::FPSController>();
    const engine::Camera* scope = aim != nullptr ? aim->FPSCamera.Get() : nullptr;
    const engine::Vec3 group = target->GetTransform().Position();
    // The limits depend on the view angle, so the scope camera's own value is used, with 60
    // degrees when there is no such camera.
    const float fieldOfView = scope != nullptr ? scope->fieldOfView : 60.0f;
    const engine::Vec3 middle = group + engine::Vec3{0, 0.5f * kStandingHeadHeight, 0};
    engine::Vec3 offset = BoundOpeningOffset(turned.Position(), group, {a, b, 0.0f}, fieldOfView);
    turned.LookAt(middle + offset);
    if (aim != nullptr) aim->AimFromRig();
    // Not on it: while the crosshair would open on a soldier (where the
    // finger still down, or the next touch, would fire at once), the opening
    // moves up above him, within the bound.
    Weapons::Gun* rifle = Weapons::Gun::gun.Get();
    // A quarter of the allowed radius at the group's distance: 20 units away with a 60 degree
    // view, 20 × 0.46 × 0.577 / 4 is about 1.33.
    const float lift = engine::Distance(turned.Position(), group) * kOpenGroupRadius *
                       std::tan(0.5f * fieldOfView * engine::kDeg2Rad) / 4.0f;
    // The ray is cast again before each lift, because shootRayControl must reflect the current
    // direction. Each lift goes back through the bound, which may trim it, and after four the
    // scope opens wherever it then points.
    for (int nudge = 0; rifle != nullptr && nudge < 4; ++nudge) {
      rifle->CastAimRay();
      if (!rifle->shootRayControl) break;
      offset = BoundOpeningOffset(turned.Position(), group, offset + engine::Vec3{0, lift, 0},
                                  fieldOfView);
      turned.LookAt(middle + offset);
    }
  } else {
    Extensions::EngineExtensions::LogWarning(
        *this, rig == nullptr ? "FPSOpen: no first-person rig" : "FPSOpen: no group to look at");
  }
  // Reached even when the rig or the group was missing. The rig is shown only after it has been
  // turned, so the view opens already facing the group.
  Links::Interface().SetCrossHairShown(true);
  SetShown(fpsModObject, true);
  // The body stops following the group while the scope is open.
  lookControl = false;
  if (auto* enemies = Managers::EnemyManager::FindInstance())
    enemies->EnemyOutlineState(!CurrentLevelIsBonus());
}

// Works in two halves around the wait: first the body and camera are set up for the return, then
// the views are swapped and the next step is chosen. On a bonus level the first half only moves
// the camera, so gun control and the turning flag stay as they were.
engine::Routine PlayerController::OpenTps(float time) {
  const bool bonus = CurrentLevelIsBonus();
  if (!bonus) {
    // Ends slow motion: the effect factor only, so a pause stays a pause.
    GetWorld().GetTime().SetEffectFactor(1.0f);
    if (engine::WaypointMover* mover = RouteMover(); mover != nullptr && !mover->IsFinished()) {
      if (engine::SceneObject* next = mover->NextWaypoint()) {
        // Turned about the vertical only, like the turn toward the group.
        const engine::Vec3 to = next->GetTransform().Position() - GetTransform().Position();
        if (to.x != 0.0f || to.z != 0.0f)
          GetTransform().SetRotation(engine::Quat::LookRotation(engine::Vec3{to.x, 0.0f, to.z}));
      }
    }
    // Left on, this would make EachFrame turn the body back toward lookTarget during the wait.
    lookControl = false;
    isGunControl = false;
  }
  SetFollowCamera(saveCamPos, kCameraMoveTime);
  co_await engine::WaitGameSeconds{time};
  SetShown(fpsModObject, false);
  SetShown(tpsCharacter, true);
  Links::Interface().SetCrossHairShown(false);

  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  // A missing manager counts as no groups left, and a missing rifle as an empty clip; either one
  // leads to the end of the level below.
  const std::int32_t groupsLeft = manager != nullptr ? manager->currentLevel_enemyCounter : 0;
  const Weapons::Gun* rifle = Weapons::Gun::gun.Get();
  const std::int32_t clip = rifle != nullptr ? rifle->Clip : 0;
  if (clip <= 0 || groupsLeft <= 0) {
    if (Mission::ILevel* level = Mission::Record::Level()) {
      // No groups left passes true, even with an empty clip; an empty clip with two groups left
      // passes false.
      level->Complete(groupsLeft <= 0 || clip > 0);
    }
    co_return;
  }
  // Reached only with both rounds in the clip and groups left.
  MoveForwardFront();
}

engine::Routine PlayerController::DeadTps(float t) {
  // Taken away before the wait, so TouchOpensScope refuses new touches while the defeat view is
  // pending.
  isGunControl = false;
  co_await engine::WaitGameSeconds{t};
  if (CameraFollow* follow = CameraFollow::cam.Get()) follow->Offset = kDefeatOffset;
  SetShown(fpsModObject, false);
  SetShown(tpsCharacter, true);
}

// Only changes the view: unlike OpenTps, it neither runs on nor ends the level. Gun control lasts
// until the wait is over.
engine::Routine PlayerController::bonusShowTps(float t) {
  co_await engine::WaitGameSeconds{t};
  isGunControl = false;
  Links::Interface().SetCrossHairShown(false);
  SetShown(fpsModObject, false);
  SetShown(tpsCharacter, true);
  // The smoothing time is left alone, so the camera returns at whatever pace was set last, such as
  // the 0.25 from FPSOpen.
  if (CameraFollow* follow = CameraFollow::cam.Get()) follow->Offset = saveCamPos;
}

}  // namespace Controller
