#pragma once
// Unit quaternion rotation in the left-handed world (see Math.h for the axis,
// Euler and product conventions). Angles are in degrees at every interface.
// A plain value type; == compares components exactly, use Approximately to
// compare rotations (q and -q are the same rotation).

#include "engine/math/Vec3.h"

namespace engine {

struct Quat {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quat Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by x degrees about Right (pitch), y about Up (yaw) and z about
  // Forward (roll), applied roll first, then pitch, then yaw:
  // Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
  static Quat Euler(float x, float y, float z);
  static Quat Euler(Vec3 degrees);

  // Rotation by `degrees` about `axis` (normalised here; a zero axis gives
  // identity). Positive turns clockwise seen from the axis's
  // positive end (see Math.h): AngleAxis(90, Up) * Forward == Right.
  static Quat AngleAxis(float degrees, Vec3 axis);

  // Rotation that turns Forward to `forward` and keeps Up as close to `up`
  // as possible. A zero forward gives identity; a forward parallel to up
  // gives the shortest rotation from Forward to forward.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

  // Shortest rotation turning direction `from` to direction `to`; identity if
  // either is zero. Opposite directions turn 180 degrees about an axis
  // perpendicular to `from`.
  static Quat FromToRotation(Vec3 from, Vec3 to);

  friend constexpr bool operator==(Quat, Quat) = default;
};

// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
constexpr Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by the (unit) quaternion q.
constexpr Vec3 operator*(Quat q, Vec3 v) {
  const Vec3 u{q.x, q.y, q.z};
  const Vec3 t = Cross(u, v) * 2.0f;
  return v + t * q.w + Cross(u, t);
}

constexpr float Dot(Quat a, Quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Unit quaternion along q; a (near-)zero quaternion gives identity.
Quat Normalized(Quat q);

// The inverse rotation (the conjugate divided by the squared norm).
Quat Inverse(Quat q);

// Euler angles (pitch, yaw, roll) in degrees, each in [0, 360), such that
// Quat::Euler(EulerAngles(q)) is the rotation q. Pitch is kept in
// [0, 90] or [270, 360); at pitch +-90 the roll is reported as 0.
Vec3 EulerAngles(Quat q);

// Angle in degrees, in [0, 180], and unit axis of q. The identity reports
// 0 degrees about Right.
void ToAngleAxis(Quat q, float& degrees, Vec3& axis);

// Angle in degrees, in [0, 180], of the rotation taking a to b.
float Angle(Quat a, Quat b);

// Spherical interpolation along the shortest path; t is clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);

// Normalised linear interpolation along the shortest path; t is clamped.
Quat Lerp(Quat a, Quat b, float t);

// Rotates from towards to by at most maxDegrees, landing on to once within it.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// True when a and b are the same rotation within tolerance per component
// (q and -q compare equal).
bool Approximately(Quat a, Quat b, float tolerance = 1e-4f);

}  // namespace engine
