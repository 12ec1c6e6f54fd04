#pragma once
// Four-component float vector: homogeneous points and directions for Mat4.

#include "engine/math/Vec3.h"

namespace engine {

struct Vec4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  friend constexpr bool operator==(Vec4, Vec4) = default;
};

constexpr Vec4 operator+(Vec4 a, Vec4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vec4 operator-(Vec4 a, Vec4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vec4 operator-(Vec4 v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vec4 operator*(Vec4 v, float s) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vec4 operator*(float s, Vec4 v) {
  return v * s;
}
constexpr Vec4 operator/(Vec4 v, float s) {
  return {v.x / s, v.y / s, v.z / s, v.w / s};
}

constexpr float Dot(Vec4 a, Vec4 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// (v, w): w = 1 for a point, 0 for a direction.
constexpr Vec4 ToVec4(Vec3 v, float w) {
  return {v.x, v.y, v.z, w};
}

// The first three components, without any perspective divide.
constexpr Vec3 XYZ(Vec4 v) {
  return {v.x, v.y, v.z};
}

}  // namespace engine
