/*
 * Gives the four shot events empty bodies, so a derived preset can override just the events it
 * needs, and exposes the camera reference as a field. The casts to void only mark the parameters
 * as deliberately unused.
 */
#include "engine/packages/bullettime/CameraPreset.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/packages/bullettime/ActionCamera.h"

namespace engine {

void CameraPreset::Describe(ComponentType<CameraPreset>& type) {
  type.Field("actionCamera", &CameraPreset::actionCamera);
}

void CameraPreset::Shoot(Bullet& bullet) {
  (void)bullet;
}

void CameraPreset::FirstDetected(Bullet& bullet, SceneObject* target, Vec3 point) {
  (void)bullet;
  (void)target;
  (void)point;
}

void CameraPreset::TargetDetected(Bullet& bullet, SceneObject* target, Vec3 point) {
  (void)bullet;
  (void)target;
  (void)point;
}

void CameraPreset::TargetHited(Bullet& bullet, SceneObject* target, Vec3 point) {
  (void)bullet;
  (void)target;
  (void)point;
}

}  // namespace engine
