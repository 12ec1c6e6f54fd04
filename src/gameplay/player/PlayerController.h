#pragma once
// PlayerController: the player character, which lives in the game scene and
// persists across levels. The mission loop's side of it: gun control, the
// run along the level's route (the WaypointMover on the same object), the
// stop at a cover, the move on after a cleared group, and the defeat view.
//
// Static `player` is the controller created last (empty once destroyed).
// What it takes from the level (the path controller) it takes when created
// and again at every LevelManager::LevelLoaded, so a new level's objects are
// never confused with the previous level's.
//
// Routines (OpenTps, DeadTps) run on game time and belong to this
// component. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class WaypointMover;
}  // namespace engine

namespace Controller {

class AnimationController;
class PathController;

class PlayerController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<PlayerController>& type);

  static inline engine::Ref<PlayerController> player{};

  bool isGunControl = false;  // the player may shoot
  engine::Ref<AnimationController> animationController;
  float currSpeed = 0.0f;
  std::string currentRunAnim;                     // played when running on
  float mForwardpauseTime = 0;                    // game seconds before running on from a cover
  engine::Ref<engine::SceneObject> tpsCharacter;  // the visible third-person model
  engine::Quat startRot{};
  engine::Ref<engine::SceneObject> fpsModObject;  // the first-person rig (scope view)
  engine::Ref<PathController> paths;              // the level's path controller
  engine::Ref<engine::SceneObject> lookTarget;    // the open group the player faces
  bool lookControl = false;                       // keep turning toward lookTarget
  bool dead = false;
  engine::Vec3 saveCamPos{};  // follow-camera offset of the third-person view

  // Stop at a cover (the cover's values). camPos and currentSpeed are unused.
  void CoverStopAnim(float pauseTime, engine::Vec3 camPos, const std::string& stopAnim,
                     const std::string& runAnim, float currentSpeed, bool isControl,
                     float smoothTime, engine::Vec3 fpscamAlign);
  // Run on to the next cover.
  void MoveForwardFront();
  // lookTarget := the open group's position; at the first group, face it at once.
  void TargetPathChange();
  void FirstCoverLook();

  // Leave the scope after a cleared group, then run on or end the level.
  engine::Routine OpenTps(float time);
  // The defeat view.
  engine::Routine DeadTps(float t);

  // The route operations the loop uses, on the waypoint mover of this
  // object (each does nothing without one). RestartRoute: back to the first
  // waypoint and moving. StopRoute: stopped, heading for waypoint 0.
  void RestartRoute();
  void StopRoute();
  // The waypoint mover on this object, or nullptr.
  engine::WaypointMover* RouteMover() const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void EachFrame() override;

 private:
  void OnLevelLoaded();
  void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
};

}  // namespace Controller
