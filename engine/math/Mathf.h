#pragma once
// Scalar helpers shared by the math value types: constants, clamping and
// interpolation, angle wrapping and the critically damped spring used to
// smooth cameras and moving values. Angles are in degrees throughout.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Absolute tolerance below which two floats count as equal in Approximately,
// and below which a vector length counts as zero.
inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float lo, float hi) {
  return value < lo ? lo : (value > hi ? hi : value);
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

// Interpolates from a to b; t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

// Interpolates (or extrapolates) from a to b without clamping t.
constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

// Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float Abs(float value) {
  return value < 0.0f ? -value : value;
}

// True when a and b differ by at most a relative 1e-6 of the larger
// magnitude, or by at most kEpsilon absolutely (whichever is larger).
constexpr bool Approximately(float a, float b) {
  const float scale = std::max(Abs(a), Abs(b));
  return Abs(b - a) <= std::max(1e-6f * scale, kEpsilon);
}

// Steps current towards target by at most maxDelta, never past it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Wraps t into [0, length) (length > 0); negative t wraps from the top, so
// Repeat(-1, 360) == 359.
inline float Repeat(float t, float length) {
  const float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length for tiny negative t.
  return (r >= length || r < 0.0f) ? 0.0f : r;
}

// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
  const float r = Repeat(t, length * 2.0f);
  return length - std::fabs(r - length);
}

// Shortest signed difference from current to target in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Interpolates angles (degrees) along the shortest way round; t is clamped.
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

// MoveTowards for angles in degrees: takes the shortest way round and lands
// on target (as given, not wrapped) once within maxDelta.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target (Game Programming Gems 4, 1.10).
// smoothTime is roughly the time to reach the target, in the same seconds as
// deltaTime; velocity is the caller's state, updated in place; the speed is
// capped at maxSpeed (pass kInfinity for no cap). Never overshoots the target.
// A deltaTime of zero or less leaves current and velocity unchanged.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace engine
