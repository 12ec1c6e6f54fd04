/*
 * Shows shots through a Camera that is switched on for an action and off after it, and slows game
 * time around them. Bullet events go to the current preset; the operations set deadlines, targets
 * and flags, and the per-frame work turns that state into time scale, position and field of view.
 * Presets and game code may also write the public state directly, so each frame compares it with
 * the private viewActive_ and slowMotionActive_ to decide when an action or slow motion begins or
 * ends and its event is raised.
 */
#include "engine/packages/bullettime/ActionCamera.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/CameraPreset.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

// Sections: set-up, operations, bullet events, per-frame work.

namespace engine {
namespace {

// The time-scale easing rate: the fraction of the way covered is unscaled
// frame time × this, at most all of it.
constexpr float kTimeScaleEaseRate = 30.0f;
// How far in front of a solid the camera stops when collision is on.
constexpr float kCollisionMargin = 0.2f;

// A time scale the effect factor can take: not negative, and 1 for nonsense.
float UsableScale(float scale) {
  // Must come first: NaN > 0 is false, so without this test a NaN scale would become 0 and freeze
  // game time.
  if (!std::isfinite(scale)) return 1.0f;
  return scale > 0 ? scale : 0.0f;
}

}  // namespace

// --- Set-up ------------------------------------------------------------------

void ActionCamera::Describe(ComponentType<ActionCamera>& type) {
  type.Field("startFov", &ActionCamera::startFov);
  type.Field("fovSpeed", &ActionCamera::fovSpeed);
  type.Field("presets", &ActionCamera::presets);
  type.Field("presetIndex", &ActionCamera::presetIndex);
  type.Field("collision", &ActionCamera::collision);
  type.Field("length", &ActionCamera::length);
  type.Field("lengthMultiplier", &ActionCamera::lengthMultiplier);
  type.Field("cameraOffset", &ActionCamera::cameraOffset);
  type.Operation("DropTarget", &ActionCamera::DropTarget);
  type.Operation("EndTimeEffect", &ActionCamera::EndTimeEffect);
  type.Operation("ResetFov", &ActionCamera::ResetFov);
}

void ActionCamera::OnCreated() {
  // EndAction puts these four back, since an action may change them and UpdatePlacement itself
  // grows length. A value written to them later from code lasts until the next action ends.
  rest_ = RestState{collision, length, lengthMultiplier, cameraOffset};
  targetFov = startFov;
  if (Camera* view = View()) {
    view->fieldOfView = startFov;
    view->SetEnabled(false);
  } else {
    Log::Warningf("[{}]: no Camera on this object; actions are not shown", DisplayName());
  }
}

void ActionCamera::OnDisabled() {
  // The factor is tested too because easing back to 1 can still be under way after the slow-motion
  // window has closed.
  if (slowMotionActive_ || viewActive_ || GetWorld().GetTime().EffectFactor() != 1) {
    EndTimeEffect();
  }
}

Camera* ActionCamera::View() const {
  return GetComponent<Camera>();
}

RealInstant ActionCamera::Now() const {
  return GetWorld().GetTime().RealNow();
}

CameraPreset* ActionCamera::CurrentPreset() const {
  if (presetIndex < 0 || static_cast<std::size_t>(presetIndex) >= presets.size()) return nullptr;
  return presets[static_cast<std::size_t>(presetIndex)].Get();
}

// --- Operations --------------------------------------------------------------

void ActionCamera::Place(Vec3 point, bool detectedShot) {
  GetTransform().SetPosition(point);
  detected = detectedShot;
}

void ActionCamera::LookAt(SceneObject* object) {
  target = object;
  // A real target discards the point, so losing that target later does not swing the view to an
  // old spot. With nullptr the point is kept and takes over.
  if (object != nullptr) lookAtPointSet_ = false;
}

void ActionCamera::SetLookAtPoint(Vec3 point) {
  lookAtPoint_ = point;
  lookAtPointSet_ = true;
}

void ActionCamera::Follow() {
  // The deadline is left alone: 0.5 s into a StartAction(2) the view has 1.5 s left, and with the
  // deadline already passed the next AfterFrame ends it.
  follow = true;
  inAction = true;
  if (!viewActive_) BeginView();
}

void ActionCamera::StartAction(float realSeconds) {
  actionStartTime = Now();
  // A negative, zero or non-finite time gives 0: the view opens and the next AfterFrame closes it,
  // with both events raised. While a view is showing, only the deadline moves.
  actionDuration = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0f;
  inAction = true;
  if (!viewActive_) BeginView();
}

void ActionCamera::SlowTime(float scale, float realSeconds) {
  timeScaleTarget = UsableScale(scale);
  slowMotionStartTime = Now();
  slowMotionDuration = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0f;
  presetSetTime = false;
  // No time, no slow motion: the target must not stay off 1 with no window
  // to bring it back.
  if (slowMotionDuration == 0) timeScaleTarget = 1;
  // Opens the window within this call, so SetTimeScale can read slowMotionActive_ right after it.
  // If a window is already open it is just restarted, with no second slowMotionStarted.
  UpdateSlowMotion();
}

void ActionCamera::SetTimeScale(float scale, float realSeconds) {
  SlowTime(scale, realSeconds);
  presetSetTime = slowMotionActive_;
  // Uses the checked target, not the raw argument: SetTimeScale(0.2, 0) sets the factor to 1.
  GetWorld().GetTime().SetEffectFactor(timeScaleTarget);
}

void ActionCamera::ChangeFov(float fov, float speed) {
  targetFov = fov;
  fovSpeed = speed;
}

void ActionCamera::ResetFov() {
  targetFov = startFov;
  if (Camera* view = View()) view->fieldOfView = startFov;
}

void ActionCamera::DropTarget() {
  target.Reset();
  follow = false;
  lookAtPointSet_ = false;
}

void ActionCamera::EndTimeEffect() {
  // A zero duration makes UpdateSlowMotion close an open window and raise slowMotionEnded. With no
  // window open it returns early, so the target and flag are reset here as well. The factor is
  // written directly because a disabled camera has no later frame to ease it.
  slowMotionDuration = 0;
  UpdateSlowMotion();
  timeScaleTarget = 1;
  presetSetTime = false;
  GetWorld().GetTime().SetEffectFactor(1);
  inAction = false;
  if (viewActive_) EndAction();
}

// --- Bullet events -----------------------------------------------------------

CameraPreset* ActionCamera::PresetForEvent() {
  CameraPreset* preset = CurrentPreset();
  if (preset == nullptr) {
    // One warning for a run of shots at the same bad index; moving to another bad index warns
    // again.
    if (warnedIndex_ != presetIndex) {
      Log::Warningf("[{}]: no preset at index {} (it has {}); the shot is not followed",
                    DisplayName(), presetIndex, presets.size());
      warnedIndex_ = presetIndex;
    }
    return nullptr;
  }
  if (!preset->actionCamera) preset->actionCamera = this;
  return preset;
}

void ActionCamera::BulletShot(Bullet& bullet) {
  if (CameraPreset* preset = PresetForEvent()) preset->Shoot(bullet);
}

void ActionCamera::BulletFirstDetected(Bullet& bullet, SceneObject* found, Vec3 point) {
  touchDisabled = true;
  if (CameraPreset* preset = PresetForEvent()) preset->FirstDetected(bullet, found, point);
}

void ActionCamera::BulletTargetDetected(Bullet& bullet, SceneObject* found, Vec3 point) {
  touchDisabled = true;
  if (CameraPreset* preset = PresetForEvent()) preset->TargetDetected(bullet, found, point);
}

void ActionCamera::BulletTargetHit(Bullet& bullet, SceneObject* struck, Vec3 point) {
  // Set before the preset runs; from here until EndAction clears it, another bullet's miss leaves
  // the impact on screen.
  hitTarget = true;
  if (CameraPreset* preset = PresetForEvent()) preset->TargetHited(bullet, struck, point);
}

void ActionCamera::BulletMissed(Bullet& /*bullet*/) {
  // An impact being shown stays on screen; anything else was waiting for
  // a hit that will not come.
  if (hitTarget) return;
  if (slowMotionActive_ || viewActive_ || inAction || timeScaleTarget != 1) EndTimeEffect();
}

// --- Per-frame work ----------------------------------------------------------

void ActionCamera::AfterFrame() {
  const bool actionOver = Now() >= actionStartTime + actionDuration;
  if (viewActive_ && (!inAction || actionOver)) {
    EndAction();
  } else if (inAction && !viewActive_) {
    // inAction written directly: shown until the deadline as it stands.
    if (actionOver) {
      inAction = false;
    } else {
      BeginView();
    }
  }
  // The window is checked before easing so that an expired one already eases toward 1 in this
  // frame. Placement comes after EndAction, which has cleared the target and the look-at point.
  UpdateSlowMotion();
  EaseTimeScale();
  if (touchDisabled && !inAction) touchDisabled = false;
  UpdatePlacement();
  UpdateFov();
}

void ActionCamera::BeginView() {
  // Set before the event, so a listener that calls StartAction or Follow does not begin the view a
  // second time.
  viewActive_ = true;
  if (Camera* view = View()) view->SetEnabled(true);
  actionStarted.Invoke();
}

void ActionCamera::EndAction() {
  inAction = false;
  viewActive_ = false;
  if (Camera* view = View()) {
    view->fieldOfView = startFov;
    view->SetEnabled(false);
  }
  targetFov = startFov;
  target.Reset();
  follow = false;
  lookAtPointSet_ = false;
  detected = false;
  hitTarget = false;
  touchDisabled = false;
  collision = rest_.collision;
  length = rest_.length;
  lengthMultiplier = rest_.lengthMultiplier;
  cameraOffset = rest_.cameraOffset;
  // Raised last, when everything is back at rest: a listener can start a new action here without
  // this reset wiping its settings.
  actionEnded.Invoke();
}

void ActionCamera::UpdateSlowMotion() {
  const bool open = slowMotionDuration > 0 && Now() < slowMotionStartTime + slowMotionDuration;
  // Events are raised on a change only. The flag is updated before either event, so listeners see
  // the new state.
  if (open == slowMotionActive_) return;
  slowMotionActive_ = open;
  if (open) {
    slowMotionStarted.Invoke();
    return;
  }
  slowMotionDuration = 0;
  timeScaleTarget = 1;
  presetSetTime = false;
  slowMotionEnded.Invoke();
}

void ActionCamera::EaseTimeScale() {
  Time& time = GetWorld().GetTime();
  const float goal = UsableScale(timeScaleTarget);
  const float current = time.EffectFactor();
  if (current == goal) return;
  // Clamped so that a long frame lands on the goal instead of passing it.
  const float f = Clamp01(time.UnscaledDeltaTime() * kTimeScaleEaseRate);
  float next = current + (goal - current) * f;
  // Each short frame covers just a part of the gap: at 1/60 s f is 0.5, so 1 goes to 0.6 and then
  // 0.4 on the way to 0.2. The snap ends the approach.
  if (std::fabs(next - goal) < 1e-4f) next = goal;
  time.SetEffectFactor(next);
}

void ActionCamera::UpdatePlacement() {
  Transform& me = GetTransform();
  SceneObject* followed = target.Get();
  if (follow && followed != nullptr) {
    // Growth is per real second: length 2 with multiplier 3 becomes 2.3 after 0.1 s, so an offset
    // of (0, 0, -1) places the camera 2.3 units from the target.
    length += lengthMultiplier * GetWorld().GetTime().UnscaledDeltaTime();
    const Vec3 anchor = followed->GetTransform().Position();
    Vec3 place = anchor + cameraOffset * length;
    if (collision) {
      const Vec3 away = place - anchor;
      const float reach = Length(away);
      if (reach > 0) {
        // The nearest solid between the target and the place, the target's
        // own parts aside.
        const Ray ray(anchor, away);
        for (const RaycastHit& hit :
             Physics(GetWorld())
                 .RaycastAll(ray, reach, kDefaultQueryLayers, QueryTriggers::Ignore)) {
          const SceneObject* o = hit.Object();
          if (o == nullptr || o->IsChildOf(*followed)) continue;
          // A wall 5 units away puts the camera at 4.8; one nearer than the margin puts it on the
          // target's position, never behind it. Stopping at the first hit relies on RaycastAll
          // giving the nearest first.
          place = anchor + ray.direction * std::fmax(0.0f, hit.distance - kCollisionMargin);
          break;
        }
      }
    }
    me.SetPosition(place);
  }
  if (followed != nullptr) {
    me.LookAt(followed->GetTransform().Position());
  } else if (lookAtPointSet_) {
    me.LookAt(lookAtPoint_);
  }
}

void ActionCamera::UpdateFov() {
  Camera* view = View();
  if (view == nullptr || !viewActive_) return;
  const float speed = Clamp01(fovSpeed);
  const float frames = GetWorld().GetTime().UnscaledDeltaTime() * 60.0f;
  // Compounds the per-1/60 s fraction so the pace does not depend on frame rate: at speed 0.1 a
  // 1/30 s frame covers 1 - 0.9² = 0.19, the same as two 1/60 s frames.
  const float f = 1.0f - std::pow(1.0f - speed, frames);
  view->fieldOfView += (targetFov - view->fieldOfView) * f;
}

}  // namespace engine
