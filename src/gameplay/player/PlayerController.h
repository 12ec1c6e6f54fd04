#pragma once
// PlayerController: the player character, which lives in the game scene and
// persists across levels: gun control, the run along the level's route (the
// WaypointMover on the same object), the stop at a cover and the turn toward
// the open group, the camera moves between the third-person view (the
// follow camera, CameraFollow::cam) and the scope (the first-person rig,
// fpsModObject), and the move on after a cleared group.
//
// Opening the scope: each frame, a touch-down that is not over the
// interface (nor, with an interface element selected, on the interface
// layer) starts FPSOpen() when the player has gun control, the rig is
// hidden and the open group has live soldiers. FPSOpen swings the follow
// camera over the shoulder, and 0.25 s later hides the character, turns the
// rig toward the group (a random few units off it, bounded so the group
// opens inside the scope's lens and clear of the top bar, and raised above
// a soldier the crosshair would open on), puts the aim on the rig's new
// orientation (FPSController::AimFromRig), shows the rig and the crosshair
// and switches the soldiers' outlines on (not on bonus levels).
//
// States: running (MoveForwardFront), at cover (CoverStopAnim), scope open
// (FPSOpen), group cleared (OpenTps), defeated (DeadTps), bonus shown
// (bonusShowTps). Missing optional pieces (the rig, the character model,
// the follow camera, the group to look at) skip what needs them.
//
// Static `player` is the controller created last (empty once destroyed).
// What it takes from the level (the path controller) it takes when created
// and again at every LevelManager::LevelLoaded, so a new level's objects are
// never confused with the previous level's.
//
// Routines (FPSOpen, OpenTps, DeadTps, bonusShowTps) run on game time and
// belong to this component. The running steps play on the AudioSource of
// this object, registered with the audio manager. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "gameplay/mission/MissionRecord.h"

namespace engine {
template <typename T>
class ComponentType;
class AudioSource;
class Input;
class WaypointMover;
}  // namespace engine

namespace Controller {

class AnimationController;
class PathController;

class PlayerController : public engine::Component, public Mission::IPlayer {
 public:
  // --- Mission::IPlayer: what the pieces below the player ask of it -------------
  bool GunControl() const override { return isGunControl; }
  void SetGunControl(bool control) override { isGunControl = control; }
  engine::SceneObject* Rig() const override { return fpsModObject.Get(); }
  void OpenThirdPersonView(float delay) override { StartRoutine(OpenTps(delay)); }
  void ShowBonusView(float delay) override { StartRoutine(bonusShowTps(delay)); }
  void StopAtCover(float pauseTime, engine::Vec3 camPos, const std::string& stopAnim,
                   const std::string& runAnim, float currentSpeed, bool isControl, float smoothTime,
                   engine::Vec3 fpscamAlign) override {
    CoverStopAnim(pauseTime, camPos, stopAnim, runAnim, currentSpeed, isControl, smoothTime,
                  fpscamAlign);
  }
  void PauseAtCover() override;
  ShotList Shots() const override;

  static void Describe(engine::ComponentType<PlayerController>& type);

  static inline engine::Ref<PlayerController> player{};

  bool isGunControl = false;  // the player may shoot
  engine::Ref<AnimationController> animationController;
  float currSpeed = 0.0f;
  std::string currentRunAnim;                     // played when running on
  float mForwardpauseTime = 0;                    // game seconds before running on from a cover
  engine::Ref<engine::SceneObject> TpsCam;        // not used
  engine::Ref<engine::SceneObject> tpsCharacter;  // the visible third-person model
  engine::Quat startRot{};
  engine::Ref<engine::SceneObject> fpsModObject;  // the first-person rig (scope view)
  engine::Ref<PathController> paths;              // the level's path controller
  engine::Ref<engine::SceneObject> lookTarget;    // the open group the player faces
  bool lookControl = false;                       // keep turning toward lookTarget
  bool dead = false;
  engine::Vec3 saveCamPos{};                     // follow-camera offset of the third-person view
  engine::Ref<engine::AudioSource> audioSource;  // running steps; this object's, when created

  // The follow camera while the scope opens: offset and smoothing time.
  static constexpr engine::Vec3 kShoulderOffset{1.0f, -1.0f, -1.0f};
  static constexpr engine::Vec3 kDefeatOffset{-1.0f, 0.0f, 0.2f};
  static constexpr float kCameraMoveTime = 0.25f;  // game seconds
  // The interface's own layer.
  static constexpr int kInterfaceLayer = 5;
  // Where the open group may lie when the scope opens, as fractions of half
  // the screen's height from its centre: within half the lens (the scope
  // picture's hole has a radius of 0.92 of half the height), and above the
  // centre at most half the way to the top bar's shade band (whose lower
  // edge is 0.685 of half the height above the centre; 1920x1080 layout).
  // Both hold for the group's point and for the head of a soldier standing
  // on it, kStandingHeadHeight above.
  static constexpr float kOpenGroupRadius = 0.46f;
  static constexpr float kOpenGroupAbove = 0.34f;
  static constexpr float kStandingHeadHeight = 1.7f;

  // The random offset (a, b, 0) of the scope's opening from the middle of a
  // soldier standing on the group's point (kStandingHeadHeight / 2 above
  // it), made smaller where needed so that, seen from `eye` looking at that
  // middle + offset through a camera of vertical view angle `fieldOfView`
  // (degrees), the group lies where kOpenGroupRadius and kOpenGroupAbove
  // allow.
  static engine::Vec3 BoundOpeningOffset(engine::Vec3 eye, engine::Vec3 group, engine::Vec3 offset,
                                         float fieldOfView);

  // Stop at a cover (the cover's values). camPos and currentSpeed are unused.
  void CoverStopAnim(float pauseTime, engine::Vec3 camPos, const std::string& stopAnim,
                     const std::string& runAnim, float currentSpeed, bool isControl,
                     float smoothTime, engine::Vec3 fpscamAlign);
  // Run on to the next cover.
  void MoveForwardFront();
  // lookTarget := the open group's position; at the first group, face it at once.
  void TargetPathChange();
  void FirstCoverLook();

  // Open the scope (see the header comment).
  engine::Routine FPSOpen();
  // Leave the scope after a cleared group, then run on or end the level.
  engine::Routine OpenTps(float time);
  // The defeat view.
  engine::Routine DeadTps(float t);
  // Back to the third-person view to watch a bonus hit.
  engine::Routine bonusShowTps(float t);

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
  void EachPhysicsStep() override;
  void EachFrame() override;

 private:
  void OnLevelLoaded();
  void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
  // Whether this frame's touch-down may open the scope.
  bool TouchOpensScope(const engine::Input& input) const;
  bool CurrentLevelIsBonus() const;
  void SetFollowCamera(engine::Vec3 offset, float smoothTime);
};

}  // namespace Controller
