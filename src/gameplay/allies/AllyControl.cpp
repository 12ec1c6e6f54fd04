/*
 * Takes an ally from one cover to the next as enemy groups are cleared. The stopping operations
 * share StandAndTurn, which halts the mover, records the open group's index and starts a turn
 * towards targetPath. EachFrame compares that record with the manager's current index and calls
 * MoveForwardFront once a later group is open. Leaving fetches the target for the next stop, plays
 * the animation chosen by moveForwardInt and clears isGunControl, so one stop leads to one
 * departure.
 */
#include "gameplay/allies/AllyControl.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/AnimState.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/CameraFollow.h"
#include "startup/AppEnvironment.h"

namespace Controller {

using Enumerations::AnimState;

void AllyControl::Describe(engine::ComponentType<AllyControl>& type) {
  type.Field("currSpeed", &AllyControl::currSpeed);
  type.Field("isGunControl", &AllyControl::isGunControl);
  type.Field("run", &AllyControl::run);
  type.Field("moveForwardInt", &AllyControl::moveForwardInt);
  type.Field("followGroups", &AllyControl::followGroups);
  type.Operation("Spawn1", &AllyControl::Spawn1);
  type.Operation("Spawn2", &AllyControl::Spawn2);
  type.Operation("Spawn3", &AllyControl::Spawn3);
  type.Operation("Spawn4", &AllyControl::Spawn4);
  type.Operation("Sprint2Stop", &AllyControl::Sprint2Stop);
  type.Operation("Sprint2Cover", &AllyControl::Sprint2Cover);
  type.Operation("MoveForwardIntClass", &AllyControl::MoveForwardIntClass);
  type.Operation("MoveForwardFront", &AllyControl::MoveForwardFront);
  type.Operation("StartAni", &AllyControl::StartAni);
  type.Operation("TargetPathChange", &AllyControl::TargetPathChange);
  type.Operation("RotateToDirection", &AllyControl::RotateToDirection);
}

void AllyControl::OnStarted() {
  _animationController = Object().GetComponent<AnimationController>();
  // Fetches a target now, so that a stop made before any departure has something to turn to.
  TargetPathChange();
}

// Without a manager the result is -1, which EachFrame's facedGroup_ >= 0 test rejects, so the ally
// then stays at its cover.
std::int32_t AllyControl::OpenGroupIndex() {
  const Managers::EnemyManager* enemies = Managers::EnemyManager::FindInstance();
  return enemies != nullptr ? enemies->spawnOpenCounter : -1;
}

engine::WaypointMover* AllyControl::Mover() {
  return Object().GetComponent<engine::WaypointMover>();
}

void AllyControl::ChangeAnimState(AnimState state) {
  if (AnimationController* animation = _animationController.Get())
    animation->ChangeAnimState(state);
}

void AllyControl::SetAnimationFlag(const char* flag, bool value) {
  AnimationController* animation = _animationController.Get();
  if (animation == nullptr) return;
  if (engine::Animator* animator = animation->animAll.Get()) animator->SetBool(flag, value);
}

void AllyControl::SetFollowCameraSmoothing() {
  if (CameraFollow* camera = CameraFollow::cam.Get()) camera->SmoothTime = 1.0f;
}

// Every stop: the mover holds the ally at its cover and the turn starts.
void AllyControl::StandAndTurn() {
  if (engine::WaypointMover* mover = Mover()) mover->Stop();
  isGunControl = true;
  facedGroup_ = OpenGroupIndex();
  RotateToDirection(1.0f);
}

void AllyControl::Spawn1() {
  currSpeed = 0;
  moveForwardInt = 0;
  AnimationController* animation = _animationController.Get();
  if (animation != nullptr) {
    if (engine::Animator* animator = animation->animAll.Get())
      animator->Play(Enumerations::AnimStateName(AnimState::RifleWalkStop));
  }
  SetFollowCameraSmoothing();
  StandAndTurn();
}

// Unlike the other spawns, this neither stops the mover nor starts a turn, and it leaves
// isGunControl as it was.
void AllyControl::Spawn2() {
  currSpeed = 0;
  moveForwardInt = 0;
  SetAnimationFlag("Crawl", true);
  ChangeAnimState(AnimState::RifleSprintLoop);
  SetFollowCameraSmoothing();
}

void AllyControl::Spawn3() {
  ChangeAnimState(AnimState::Crawl_Stop);
  StandAndTurn();
  SetAnimationFlag("Crawl", false);
}

void AllyControl::Spawn4() {
  SetAnimationFlag("Crawl", false);
  ChangeAnimState(AnimState::RifleWalkStop);
  StandAndTurn();
}

void AllyControl::Sprint2Stop() {
  currSpeed = 0;
  ChangeAnimState(AnimState::SprintStopPB);
  SetFollowCameraSmoothing();
  StandAndTurn();
}

void AllyControl::Sprint2Cover() {
  Sprint2Stop();
  // Stays set for the whole stop; MoveForwardFront clears it on leaving.
  SetAnimationFlag("Cover", true);
}

void AllyControl::MoveForwardIntClass(std::int32_t moveint) {
  moveForwardInt = moveint;
}

void AllyControl::MoveForwardFront() {
  if (engine::WaypointMover* mover = Mover()) mover->Pause(kLeavePause);
  // Must run before the next stop, since StandAndTurn turns towards whatever targetPath already
  // holds and does not fetch it again.
  TargetPathChange();
  // Values other than 0, 1 and 2 leave the current animation running, while the rest of the
  // departure still happens.
  switch (moveForwardInt) {
    case 0:
      ChangeAnimState(AnimState::CrouchtoFire);
      break;
    case 1:
      ChangeAnimState(AnimState::VaultPB);
      break;
    case 2:
      ChangeAnimState(AnimState::RifleSprintStart);
      break;
    default:
      break;
  }
  // Ends the stop: left true, it would let EachFrame start the departure again on the next frame.
  isGunControl = false;
  currSpeed = 1;
  SetAnimationFlag("Cover", false);
}

void AllyControl::StartAni() {
  if (engine::WaypointMover* mover = Mover()) mover->StartMoving();
  ChangeAnimState(AnimState::RifleSprintStart);
}

void AllyControl::TargetPathChange() {
  Managers::EnemyManager* enemies = Managers::EnemyManager::FindInstance();
  targetPath = enemies != nullptr ? enemies->OpenGroup() : nullptr;
}

// The height difference is dropped so the ally turns about the vertical axis only and does not
// tilt towards a higher or lower target.
engine::Vec3 AllyControl::FacingDirection(engine::Vec3 self, engine::Vec3 target) {
  return {target.x - self.x, 0.0f, target.z - self.z};
}

bool AllyControl::Turning() const {
  return static_cast<bool>(turn_) && GetWorld().GetScheduler().IsRunning(turn_);
}

void AllyControl::RotateToDirection(float timeToRotate) {
  // Two turns running together would both write the rotation each frame, so the older one is
  // stopped first.
  if (turn_) StopRoutine(turn_);
  turn_ = StartRoutine(Turn(timeToRotate));
}

engine::Routine AllyControl::Turn(float timeToRotate) {
  // The direction is fixed before the delay, so a change of targetPath during the wait does not
  // affect this turn.
  engine::SceneObject* target = targetPath.Get();
  const engine::Vec3 direction =
      target != nullptr
          ? FacingDirection(GetTransform().Position(), target->GetTransform().Position())
          : engine::Vec3{};
  co_await engine::WaitGameSeconds{kTurnDelay};
  // With no target, or one straight above or below, there is no direction to look in, and the
  // present rotation is kept.
  const bool hasDirection = direction.x != 0.0f || direction.z != 0.0f;
  const engine::Quat facing =
      hasDirection ? engine::Quat::LookRotation(direction) : GetTransform().Rotation();
  float t = 0;
  while (t <= 1.0f) {
    // The tiny floor avoids dividing by zero: with a time of 0 and a 0.02 s frame, t jumps to
    // about 20000 and the turn ends in that frame.
    const float duration = timeToRotate > 0.0f ? timeToRotate : 1e-6f;
    t += GetWorld().GetTime().DeltaTime() / duration;
    // Each step starts from the current rotation, not the first one, so the turn is quick early
    // and eases out. With a time of 1 s and 0.25 s frames, 90 degrees left become 67.5, 33.75,
    // about 8.4 and then 0. Capping t at 1 makes the last step land exactly on the facing.
    GetTransform().SetRotation(engine::Slerp(GetTransform().Rotation(), facing, std::min(t, 1.0f)));
    if (t > 1.0f) break;
    co_await engine::NextFrame{};
  }
  // Reached only by a turn that runs to its end; one replaced by a newer turn leaves this to its
  // successor.
  if (auto* body = Object().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void AllyControl::EachFrame() {
  const bool standing = currSpeed == 0.0f;
  if (standing) {
    const auto* environment = GetWorld().GetService<Managers::AppEnvironment>();
    const auto* input = GetWorld().GetService<engine::Input>();
    if (environment != nullptr && environment->DevelopmentKeys() && input != nullptr) {
      if (input->GetKeyUp(engine::Key::Space)) {
        isGunControl = false;
        run = true;
        MoveForwardFront();
        return;
      }
      if (input->GetKeyUp(engine::Key::B)) StartAni();
    }
  }
  // The group it faced is cleared and the next one is open: on to the next cover.
  if (followGroups && isGunControl && facedGroup_ >= 0) {
    const std::int32_t open = OpenGroupIndex();
    // Only a higher index counts: an ally that stopped while group 2 was open stays while the
    // index is 2 and leaves when it becomes 3.
    if (open > facedGroup_) {
      run = true;
      MoveForwardFront();
    }
  }
}

}  // namespace Controller
