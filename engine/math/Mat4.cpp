#include "engine/math/Mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::Rotate(Quat q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Mat4 r;
  r.At(0, 0) = 1.0f - 2.0f * (yy + zz);
  r.At(0, 1) = 2.0f * (xy - wz);
  r.At(0, 2) = 2.0f * (xz + wy);
  r.At(1, 0) = 2.0f * (xy + wz);
  r.At(1, 1) = 1.0f - 2.0f * (xx + zz);
  r.At(1, 2) = 2.0f * (yz - wx);
  r.At(2, 0) = 2.0f * (xz - wy);
  r.At(2, 1) = 2.0f * (yz + wx);
  r.At(2, 2) = 1.0f - 2.0f * (xx + yy);
  return r;
}

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
  // Rotate's columns scaled by the matching scale component, then the
  // translation column: the same as Translate * Rotate * Scale, without the
  // two full products.
  Mat4 r = Rotate(rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) r.m[col * 4 + row] *= s[col];
  }
  r.m[12] = position.x;
  r.m[13] = position.y;
  r.m[14] = position.z;
  return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float near, float far) {
  const float f = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
  Mat4 r;
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // Clip z = a * z + b with clip w = z: z = near gives -1, z = far gives +1.
  r.At(2, 2) = (far + near) / (far - near);
  r.At(2, 3) = -2.0f * far * near / (far - near);
  r.At(3, 2) = 1.0f;
  r.At(3, 3) = 0.0f;
  return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
  Mat4 r;
  r.At(0, 0) = 2.0f / (right - left);
  r.At(1, 1) = 2.0f / (top - bottom);
  r.At(2, 2) = 2.0f / (far - near);
  r.At(0, 3) = -(right + left) / (right - left);
  r.At(1, 3) = -(top + bottom) / (top - bottom);
  r.At(2, 3) = -(far + near) / (far - near);
  return r;
}

Mat4 Mat4::LookAt(Vec3 eye, Vec3 target, Vec3 up) {
  // The camera's world matrix is T(eye) * R; its inverse is R^T * T(-eye).
  // Sharing LookRotation keeps view matrices and camera objects in step,
  // including the degenerate cases (eye == target, forward parallel to up).
  const Mat4 rotation = Rotate(Quat::LookRotation(target - eye, up));
  Mat4 view = Transpose(rotation);
  const Vec3 t = MultiplyVector(view, -eye);
  view.m[12] = t.x;
  view.m[13] = t.y;
  view.m[14] = t.z;
  return view;
}

bool TryInverse(const Mat4& a, Mat4& out) {
  // Cofactor expansion via 2x2 sub-determinants of the top and bottom row
  // pairs (the usual 4x4 Laplace expansion).
  const float* m = a.m;
  const auto e = [m](int row, int col) { return m[col * 4 + row]; };
  const float s0 = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  const float s1 = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  const float s2 = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  const float s3 = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  const float s4 = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  const float s5 = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  const float c5 = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  const float c4 = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  const float c3 = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  const float c2 = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  const float c1 = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  const float c0 = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Only an exactly zero (or non-finite) determinant is refused: a scale
  // threshold would wrongly reject small but valid transforms.
  if (det == 0.0f) return false;
  const float inv = 1.0f / det;
  if (!std::isfinite(inv)) return false;
  Mat4 r;
  const auto set = [&r](int row, int col, float v) { r.m[col * 4 + row] = v; };
  set(0, 0, (e(1, 1) * c5 - e(1, 2) * c4 + e(1, 3) * c3) * inv);
  set(0, 1, (-e(0, 1) * c5 + e(0, 2) * c4 - e(0, 3) * c3) * inv);
  set(0, 2, (e(3, 1) * s5 - e(3, 2) * s4 + e(3, 3) * s3) * inv);
  set(0, 3, (-e(2, 1) * s5 + e(2, 2) * s4 - e(2, 3) * s3) * inv);
  set(1, 0, (-e(1, 0) * c5 + e(1, 2) * c2 - e(1, 3) * c1) * inv);
  set(1, 1, (e(0, 0) * c5 - e(0, 2) * c2 + e(0, 3) * c1) * inv);
  set(1, 2, (-e(3, 0) * s5 + e(3, 2) * s2 - e(3, 3) * s1) * inv);
  set(1, 3, (e(2, 0) * s5 - e(2, 2) * s2 + e(2, 3) * s1) * inv);
  set(2, 0, (e(1, 0) * c4 - e(1, 1) * c2 + e(1, 3) * c0) * inv);
  set(2, 1, (-e(0, 0) * c4 + e(0, 1) * c2 - e(0, 3) * c0) * inv);
  set(2, 2, (e(3, 0) * s4 - e(3, 1) * s2 + e(3, 3) * s0) * inv);
  set(2, 3, (-e(2, 0) * s4 + e(2, 1) * s2 - e(2, 3) * s0) * inv);
  set(3, 0, (-e(1, 0) * c3 + e(1, 1) * c1 - e(1, 2) * c0) * inv);
  set(3, 1, (e(0, 0) * c3 - e(0, 1) * c1 + e(0, 2) * c0) * inv);
  set(3, 2, (-e(3, 0) * s3 + e(3, 1) * s1 - e(3, 2) * s0) * inv);
  set(3, 3, (e(2, 0) * s3 - e(2, 1) * s1 + e(2, 2) * s0) * inv);
  out = r;
  return true;
}

Mat4 Inverse(const Mat4& a) {
  Mat4 r;
  if (!TryInverse(a, r)) return Mat4::Identity();
  return r;
}

Vec3 MultiplyPoint(const Mat4& a, Vec3 p) {
  const Vec4 v = a * ToVec4(p, 1.0f);
  if (v.w == 0.0f) return XYZ(v);
  return XYZ(v) / v.w;
}

bool Approximately(const Mat4& a, const Mat4& b, float tolerance) {
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tolerance) return false;
  }
  return true;
}

}  // namespace engine
