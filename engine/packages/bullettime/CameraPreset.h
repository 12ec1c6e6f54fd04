#pragma once
// CameraPreset: the base of the action camera's presets, which decide what
// the camera does with a shot. The ActionCamera calls the preset its
// presetIndex selects, for each of a bullet's four events:
//
//   Shoot           once, when the bullet is fired
//   FirstDetected   when the long forward probe at firing finds a target
//   TargetDetected  when the short probe running ahead of the bullet first
//                   finds a target
//   TargetHited     when the bullet strikes a target
//
// `target` is the struck or found object, `point` the probe's hit point.
// Presets place the camera, start actions, slow time and change the field of
// view through `actionCamera` (ActionCamera.h). The camera has done its own
// bookkeeping (touch disabled, hit-target flag) before a preset is called.
//
// The base's operations do nothing: kinds do their work and then call them,
// so work shared by every preset can live here later without changing the
// kinds. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {

template <typename T>
class ComponentType;
class ActionCamera;
class Bullet;

class CameraPreset : public Component {
 public:
  static void Describe(ComponentType<CameraPreset>& type);

  // The camera this preset drives. Set in content, or by the camera the
  // first time it calls the preset.
  Ref<ActionCamera> actionCamera;

  virtual void Shoot(Bullet& bullet);
  virtual void FirstDetected(Bullet& bullet, SceneObject* target, Vec3 point);
  virtual void TargetDetected(Bullet& bullet, SceneObject* target, Vec3 point);
  virtual void TargetHited(Bullet& bullet, SceneObject* target, Vec3 point);
};

}  // namespace engine
