#pragma once
// How a tween mixes its start and end values: Interpolate(a, b, progress)
// for every type a tween can animate (the Tweenable types).
//
// Progress 0 gives exactly a and 1 exactly b; in between, and beyond for the
// overshooting eases, values are not clamped. Floats, vectors and colours mix
// each component on its own; integers round to the nearest whole number
// (halves away from zero) and saturate at the int range; rotations follow the
// shortest arc (spherical interpolation).

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// The value types a tween can animate.
template <typename T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color> ||
    std::same_as<T, Quat>;

namespace tween_detail {
inline float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}
inline int Mix(int a, int b, float t) {
  const double v = static_cast<double>(a) + (static_cast<double>(b) - a) * static_cast<double>(t);
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(v < lo ? lo : (v > hi ? hi : v)));
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline Vec4 Mix(Vec4 a, Vec4 b, float t) {
  return a + (b - a) * t;
}
inline Color Mix(Color a, Color b, float t) {
  return a + (b - a) * t;
}
inline Quat Mix(Quat a, Quat b, float t) {
  return SlerpUnclamped(a, b, t);
}
}  // namespace tween_detail

template <Tweenable T>
T Interpolate(const T& a, const T& b, float progress) {
  if (progress == 0.0f) return a;
  if (progress == 1.0f) return b;
  return tween_detail::Mix(a, b, progress);
}

}  // namespace engine
