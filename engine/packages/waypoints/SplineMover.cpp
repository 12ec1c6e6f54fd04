/*
 * Advances a distance by speed and game time each frame, then has the spline turn it into a
 * position and heading. The same placement runs once at start, so the object is on the curve
 * before its first advance.
 */
#include "engine/packages/waypoints/SplineMover.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"

namespace engine {

void SplineMover::Describe(ComponentType<SplineMover>& type) {
  type.Field("spline", &SplineMover::spline);
  type.Field("speed", &SplineMover::speed);
  type.Field("distance", &SplineMover::distance);
  type.Field("orientToPath", &SplineMover::orientToPath);
  type.Operation("SetSpeed", &SplineMover::SetSpeed);
}

void SplineMover::SetSpeed(float unitsPerSecond) {
  // An infinite or NaN speed would make the distance non-finite, which the spline reads as 0,
  // throwing the object back to the start.
  speed = std::isfinite(unitsPerSecond) ? unitsPerSecond : 0.0f;
}

bool SplineMover::AtEnd() const {
  const Spline* s = spline.Get();
  if (s == nullptr || s->closed) return false;
  const float length = s->Length();
  return speed >= 0 ? distance >= length : distance <= 0;
}

void SplineMover::OnStarted() {
  Place();
}

void SplineMover::EachFrame() {
  if (!spline) return;
  distance += speed * GetWorld().GetTime().DeltaTime();
  Place();
}

void SplineMover::Place() {
  const Spline* s = spline.Get();
  if (s == nullptr) return;
  // Storing the result stops the distance from building up beyond an open end, so reversing
  // responds at once, and AtEnd can compare it with the length.
  distance = s->WrapDistance(distance);
  Transform& t = GetTransform();
  t.SetPosition(s->PointAtDistance(distance));
  if (!orientToPath) return;
  Vec3 direction = s->DirectionAtDistance(distance);
  if (speed < 0) direction = -direction;
  // Without a usable direction the object keeps its present rotation.
  if (SqrLength(direction) > 0) t.SetRotation(Quat::LookRotation(direction));
}

}  // namespace engine
