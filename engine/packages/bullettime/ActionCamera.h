#pragma once
// ActionCamera: the bullet-time camera, one per scene. It sits on an object
// with a Camera, which it shows only during an action: the view that follows
// a shot in slow motion and shows its impact. Presets (CameraPreset) decide
// what to do with each shot; the bullets report to the camera, which calls
// the preset at presetIndex in `presets`.
//
// Clocks: every time here is real time (Time::RealTime), so deadlines run out
// at the same pace in slow motion and under a pause.
//
// Action: StartAction(seconds) or Follow() begin it (inAction; the Camera is
// enabled and actionStarted is raised). When actionStartTime +
// actionDuration has passed, or inAction is cleared, the camera restores
// itself: the Camera is disabled, the field of view returns to startFov, the
// per-shot state (target, follow, look-at point, detected, hit-target,
// collision, length, length multiplier, camera offset) returns to what it was
// when the camera was created, and actionEnded is raised.
//
// Slow motion: SlowTime(scale, seconds) sets timeScaleTarget for a while;
// SetTimeScale does the same and sets the time scale at once (presetSetTime).
// When slowMotionStartTime + slowMotionDuration has passed, the target goes
// back to 1. Each frame the time scale eases toward the target by the factor
// unscaled frame time × 30, clamped to [0, 1]: at 30 frames a second or fewer
// it lands on the target in one frame, and it never overshoots or goes below
// 0. The camera writes only the time's effect factor (Time::SetEffectFactor),
// never the pause factor: a slow motion that ends while the game is paused
// leaves it paused. It is the effect factor's one writer; end a slow motion
// early with EndTimeEffect. slowMotionStarted and slowMotionEnded are raised
// when a slow-motion window opens and closes.
//
// A camera disabled, deactivated or destroyed in the middle of a shot (a
// scene reload) ends its time effect first (EndTimeEffect), so the game is
// never left in slow motion with no one to bring it back.
//
// A miss: a bullet that was found heading for a target and then misses it
// (Bullet.h) ends the camera's time effect and action at once
// (EndTimeEffect), unless a bullet has struck a target since the action
// began, so the camera never follows a shot into empty sky. Presets are not
// called for a miss.
//
// Touch: touchDisabled is set at a bullet's first detection of a target and
// cleared when the action ends (or at once when no action is running).
//
// Following: while `follow` is set and `target` exists, the camera stands at
// target + cameraOffset × length, where length grows by lengthMultiplier per
// real second; with `collision` on it stops short of anything solid between
// the target and that place. It turns to look at `target`, else at the
// look-at point once one is set. The field of view moves toward targetFov by
// the fraction fovSpeed every 1/60 s of real time.
//
// All of this runs in AfterFrame, after the bullets have moved. Main thread
// only.

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/time/Instant.h"

namespace engine {

template <typename T>
class ComponentType;
class Bullet;
class Camera;
class CameraPreset;

class ActionCamera : public Component {
 public:
  static void Describe(ComponentType<ActionCamera>& type);

  // --- Designer-set -------------------------------------------------------
  // The field of view outside actions, and where every action starts from.
  float startFov = 60;
  // The fraction of the way to targetFov covered every 1/60 s (0..1).
  float fovSpeed = 0.1f;
  // The presets, selected by presetIndex (level content).
  std::vector<Ref<CameraPreset>> presets;
  std::int32_t presetIndex = 0;
  // Stop short of solids between the target and the camera while following.
  bool collision = false;
  float length = 1;
  float lengthMultiplier = 0;
  Vec3 cameraOffset{};

  // --- Per-shot state (read and written by presets and the game) -----------
  float targetFov = 60;
  // The object the camera looks at and follows.
  Ref<SceneObject> target;
  bool follow = false;
  bool inAction = false;
  bool detected = false;
  bool hitTarget = false;
  float actionDuration = 0;        // real seconds
  RealInstant actionStartTime{};
  float slowMotionDuration = 0;    // real seconds
  RealInstant slowMotionStartTime{};
  float timeScaleTarget = 1;
  bool presetSetTime = false;
  bool touchDisabled = false;

  // --- Operations ---------------------------------------------------------
  // Puts the camera at `point`; `detectedShot` becomes `detected`.
  void Place(Vec3 point, bool detectedShot);
  // Looks at (and, with follow, follows) `object`; nullptr looks at nothing.
  void LookAt(SceneObject* object);
  // Looks at `point` whenever there is no target.
  void SetLookAtPoint(Vec3 point);
  Vec3 LookAtPoint() const { return lookAtPoint_; }
  // Starts following the target: follow and inAction set, on the action
  // deadline as it stands.
  void Follow();
  // An action of `realSeconds` from now.
  void StartAction(float realSeconds);
  // Eases the time scale to `scale` for `realSeconds` from now.
  void SlowTime(float scale, float realSeconds);
  // The same, with the time scale set to `scale` at once (presetSetTime).
  void SetTimeScale(float scale, float realSeconds);
  // Moves the field of view to `fov` at `speed` (see fovSpeed).
  void ChangeFov(float fov, float speed);
  // Back to startFov at once (and as the target).
  void ResetFov();
  // Stops looking at and following anything.
  void DropTarget();
  // Ends the slow motion and the action now: time scale back to 1 at once,
  // the camera restored.
  void EndTimeEffect();

  bool IsSlowMotion() const { return slowMotionActive_; }
  // Whether the Camera is showing an action now.
  bool IsShowingAction() const { return viewActive_; }
  // The preset at presetIndex, or nullptr (the index out of range or the
  // preset gone).
  CameraPreset* CurrentPreset() const;
  // The Camera the action is shown through (on this object), or nullptr.
  Camera* View() const;

  // --- Bullet events (called by Bullet) ------------------------------------
  void BulletShot(Bullet& bullet);
  void BulletFirstDetected(Bullet& bullet, SceneObject* found, Vec3 point);
  void BulletTargetDetected(Bullet& bullet, SceneObject* found, Vec3 point);
  void BulletTargetHit(Bullet& bullet, SceneObject* struck, Vec3 point);
  void BulletMissed(Bullet& bullet);

  CallbackList<> actionStarted;
  CallbackList<> actionEnded;
  CallbackList<> slowMotionStarted;
  CallbackList<> slowMotionEnded;

 protected:
  void OnCreated() override;
  void OnDisabled() override;
  void AfterFrame() override;

 private:
  struct RestState {
    bool collision;
    float length;
    float lengthMultiplier;
    Vec3 cameraOffset;
  };
  RealInstant Now() const;
  CameraPreset* PresetForEvent();
  void BeginView();
  void EndAction();
  void UpdateSlowMotion();
  void EaseTimeScale();
  void UpdatePlacement();
  void UpdateFov();

  RestState rest_{};
  Vec3 lookAtPoint_{};
  bool lookAtPointSet_ = false;
  bool viewActive_ = false;
  bool slowMotionActive_ = false;
  std::int32_t warnedIndex_ = -1;  // the preset index last warned about
};

}  // namespace engine
