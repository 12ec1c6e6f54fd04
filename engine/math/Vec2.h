#pragma once
// Two-component float vector: screen and interface positions, touch drags and
// other planar quantities. A plain value type; == compares exactly, use
// Approximately for computed values.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vec2 One() { return {1.0f, 1.0f}; }

  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }

  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 v) {
  return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float s) {
  return {v.x * s, v.y * s};
}
constexpr Vec2 operator*(float s, Vec2 v) {
  return {v.x * s, v.y * s};
}
constexpr Vec2 operator/(Vec2 v, float s) {
  return {v.x / s, v.y / s};
}

constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr float SqrLength(Vec2 v) {
  return Dot(v, v);
}
inline float Length(Vec2 v) {
  return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
  return Length(b - a);
}

// Unit vector along v; a (near-)zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
  const float len = Length(v);
  return len > kEpsilon ? v / len : Vec2::Zero();
}

// Interpolates from a to b; t is clamped to [0, 1].
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * Clamp01(t);
}

// Component-wise Approximately.
constexpr bool Approximately(Vec2 a, Vec2 b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}

}  // namespace engine
