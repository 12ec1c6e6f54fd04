#pragma once
// Three-component float vector: positions, directions, velocities and scales
// in the left-handed world (see Math.h). A plain value type; == compares
// exactly, use Approximately for computed values. Angles are in degrees.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vec3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vec3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vec3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vec3 Back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vec3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 Left() { return {-1.0f, 0.0f, 0.0f}; }

  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vec3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  friend constexpr bool operator==(Vec3, Vec3) = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 v) {
  return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(Vec3 v, float s) {
  return {v.x * s, v.y * s, v.z * s};
}
constexpr Vec3 operator*(float s, Vec3 v) {
  return {v.x * s, v.y * s, v.z * s};
}
constexpr Vec3 operator/(Vec3 v, float s) {
  return {v.x / s, v.y / s, v.z / s};
}

constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Standard cross product. In this left-handed frame Cross(Right, Up) == Forward.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr float SqrLength(Vec3 v) {
  return Dot(v, v);
}
inline float Length(Vec3 v) {
  return std::sqrt(SqrLength(v));
}
inline float Distance(Vec3 a, Vec3 b) {
  return Length(b - a);
}

// Unit vector along v; a vector shorter than kEpsilon becomes zero.
inline Vec3 Normalized(Vec3 v) {
  const float len = Length(v);
  return len > kEpsilon ? v / len : Vec3::Zero();
}

// Component-wise product.
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

// Interpolates from a to b; t is clamped to [0, 1].
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * Clamp01(t);
}
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

// Steps current towards target by at most maxDistance, never past it.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 delta = target - current;
  const float sqrDist = SqrLength(delta);
  if (sqrDist == 0.0f || (maxDistance >= 0.0f && sqrDist <= maxDistance * maxDistance)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDist) * maxDistance;
}

// Unsigned angle between a and b in degrees, in [0, 180]; 0 if either is zero.
inline float Angle(Vec3 a, Vec3 b) {
  const float denom = std::sqrt(SqrLength(a) * SqrLength(b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

// Angle from `from` to `to` in degrees, in [-180, 180], positive when the
// turn is a positive rotation about axis (as in Quat::AngleAxis):
// SignedAngle(Forward, Right, Up) == 90.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

// Component of v along onNormal (which need not be unit); zero if onNormal is zero.
constexpr Vec3 Project(Vec3 v, Vec3 onNormal) {
  const float sqr = SqrLength(onNormal);
  if (sqr < kEpsilon * kEpsilon) return Vec3::Zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

// v with its component along planeNormal removed.
constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
  return v - Project(v, planeNormal);
}

// Mirrors direction off the plane with the given unit normal.
constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) {
  return direction - normal * (2.0f * Dot(normal, direction));
}

// v shortened to maxLength if it is longer.
inline Vec3 ClampMagnitude(Vec3 v, float maxLength) {
  const float sqr = SqrLength(v);
  if (sqr > maxLength * maxLength) return v * (maxLength / std::sqrt(sqr));
  return v;
}

// Vector form of the scalar SmoothDamp in Mathf.h: a critically damped
// spring towards target with the speed capped at maxSpeed; never overshoots.
// A deltaTime of zero or less leaves current and velocity unchanged.
inline Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  Vec3 change = current - target;
  const float sqr = SqrLength(change);
  if (sqr > maxChange * maxChange) change = change * (maxChange / std::sqrt(sqr));
  target = current - change;
  const Vec3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vec3 output = target + (change + temp) * exp;
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = Vec3::Zero();
  }
  return output;
}

// True when every component of a and b differs by at most tolerance.
constexpr bool Approximately(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  return Abs(a.x - b.x) <= tolerance && Abs(a.y - b.y) <= tolerance && Abs(a.z - b.z) <= tolerance;
}

}  // namespace engine
