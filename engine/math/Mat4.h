#pragma once
// 4x4 float matrix for transforms and projections. Column-major storage,
// element (row, col) at m[col * 4 + row], and column vectors: M * v, so
// (A * B) * v == A * (B * v) (B applies first). The translation sits in
// m[12], m[13], m[14]. A default-constructed Mat4 is the identity.
//
// View space is left-handed like the world: x right, y up, the camera looks
// down +z. Perspective and Orthographic map it to OpenGL clip space (depth
// -1 at the near plane, +1 at the far plane).

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Mat4 Identity() { return {}; }

  // Element at (row, col).
  constexpr float At(int row, int col) const { return m[col * 4 + row]; }
  constexpr float& At(int row, int col) { return m[col * 4 + row]; }

  static constexpr Mat4 Translate(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
  }
  static Mat4 Rotate(Quat q);
  static constexpr Mat4 Scale(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
  }
  // Translate(position) * Rotate(rotation) * Scale(scale): scales, then
  // rotates, then moves — a scene object's local-to-parent matrix.
  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

  // Perspective projection with a vertical field of view in degrees and
  // aspect = width / height; near and far are positive distances along +z.
  static Mat4 Perspective(float fovYDegrees, float aspect, float near, float far);
  static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

  // World-to-view matrix of a camera at eye looking at target, the inverse of
  // TRS(eye, Quat::LookRotation(target - eye, up), One).
  static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up);

  friend constexpr bool operator==(const Mat4&, const Mat4&) = default;
};

constexpr Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = sum;
    }
  }
  return r;
}

constexpr Vec4 operator*(const Mat4& a, Vec4 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

constexpr Mat4 Transpose(const Mat4& a) {
  Mat4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) r.m[col * 4 + row] = a.m[row * 4 + col];
  }
  return r;
}

// General inverse. Returns false and leaves `out` untouched when a is
// singular (determinant near zero).
bool TryInverse(const Mat4& a, Mat4& out);
// General inverse; a singular matrix gives the identity.
Mat4 Inverse(const Mat4& a);

// Transforms a point with the full matrix, dividing by the resulting w
// (skipped when w is zero).
Vec3 MultiplyPoint(const Mat4& a, Vec3 p);

// Transforms a point by an affine matrix: rotation, scale and translation,
// ignoring the bottom row.
constexpr Vec3 MultiplyPoint3x4(const Mat4& a, Vec3 p) {
  return {a.m[0] * p.x + a.m[4] * p.y + a.m[8] * p.z + a.m[12],
          a.m[1] * p.x + a.m[5] * p.y + a.m[9] * p.z + a.m[13],
          a.m[2] * p.x + a.m[6] * p.y + a.m[10] * p.z + a.m[14]};
}

// Transforms a direction: the upper 3x3 only, no translation.
constexpr Vec3 MultiplyVector(const Mat4& a, Vec3 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z, a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z};
}

// The translation column.
constexpr Vec3 GetPosition(const Mat4& a) {
  return {a.m[12], a.m[13], a.m[14]};
}

// True when every element differs by at most tolerance.
bool Approximately(const Mat4& a, const Mat4& b, float tolerance = 1e-4f);

}  // namespace engine
