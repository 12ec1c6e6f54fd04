#pragma once
// AllyControl: a friendly soldier who runs the player's route ahead of the
// player, stops at covers and turns to face the enemy group that is open.
// It sits beside an AnimationController, a WaypointMover and a Rigidbody;
// level content binds the mover's per-waypoint callback lists to the
// operations below (which waypoint stops the ally and how it stands there).
//
// Standing: currSpeed 0, isGunControl true after a stop handler (Spawn1,
// Spawn3, Spawn4, Sprint2Stop, Sprint2Cover), which also stops the mover and
// starts the turn toward the open group. Running: after StartAni or
// MoveForwardFront, the mover carries it to the next waypoint, whose handler
// stands it again. With `followGroups` a standing ally leaves its cover
// (MoveForwardFront) when the group it faced is cleared and another opens.
//
// The turn (RotateToDirection): it aims at the open group's position object
// as seen from the ally, with the height dropped, waits 1 s of game time and
// then turns toward it over `timeToRotate` seconds, after which the body is
// made kinematic. The open group is read again at the ally's start, when it
// leaves a cover and through TargetPathChange.
//
// An ally is no target: it carries no damage manager and no hit receiver,
// so a shot that meets it stops there as at a wall. With `--dev`, while it
// stands, releasing space sends it on (MoveForwardFront) and releasing B
// starts its run (StartAni). Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/routines/Routine.h"

namespace engine {
template <typename T>
class ComponentType;
class WaypointMover;
}  // namespace engine

namespace Enumerations {
enum class AnimState : std::int32_t;
}

namespace Controller {

class AnimationController;

class AllyControl : public engine::Component {
 public:
  static void Describe(engine::ComponentType<AllyControl>& type);

  // Game seconds the mover pauses as the ally leaves a cover.
  static constexpr float kLeavePause = 0.1f;
  // Game seconds before a turn starts.
  static constexpr float kTurnDelay = 1.0f;

  float currSpeed = 0;
  bool isGunControl = false;
  bool run = false;
  engine::Ref<AnimationController> _animationController;  // found at start
  engine::Ref<engine::SceneObject> targetPath;            // the open group's position object
  std::int32_t moveForwardInt = 0;                        // 0, 1 or 2: how it leaves a cover
  // Leave the cover by itself (MoveForwardFront) once the group it faces is
  // cleared and the next one opens.
  bool followGroups = true;

  void Spawn1();
  void Spawn2();
  void Spawn3();
  void Spawn4();
  void Sprint2Stop();
  void Sprint2Cover();
  void MoveForwardIntClass(std::int32_t moveint);
  void MoveForwardFront();
  void StartAni();
  void TargetPathChange();
  // Starts the turn toward targetPath (replacing a turn in progress).
  void RotateToDirection(float timeToRotate);

  // The way the ally turns to face `target` from `self`: the difference with
  // its height dropped (zero when the target stands straight above or below).
  static engine::Vec3 FacingDirection(engine::Vec3 self, engine::Vec3 target);
  // Whether a turn is under way (waiting or turning).
  bool Turning() const;

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  engine::Routine Turn(float timeToRotate);
  void StandAndTurn();
  void SetFollowCameraSmoothing();
  void SetAnimationFlag(const char* flag, bool value);
  void ChangeAnimState(Enumerations::AnimState state);
  // The open group's index, or -1 without an enemy manager.
  static std::int32_t OpenGroupIndex();
  engine::WaypointMover* Mover();
  engine::RoutineHandle turn_{};
  std::int32_t facedGroup_ = -1;  // the open group when it last stood
};

}  // namespace Controller
