#include "engine/math/Quat.h"

#include <cmath>

namespace engine {
namespace {

// Quaternion of the rotation whose matrix has the given orthonormal columns
// (the images of Right, Up and Forward). Shepperd's method: pick the largest
// diagonal term to keep the square root well away from zero.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalized(q);
}

// Degrees wrapped into [0, 360), with tiny negatives and -0 read as 0.
float WrapDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f || r < 0.0f) r = 0.0f;
  return r == 0.0f ? 0.0f : r;
}

}  // namespace

Quat Quat::Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3::Up()) * AngleAxis(x, Vec3::Right()) * AngleAxis(z, Vec3::Forward());
}

Quat Quat::Euler(Vec3 degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 n = Normalized(axis);
  if (n == Vec3::Zero()) return Identity();
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalized(forward);
  if (f == Vec3::Zero()) return Identity();
  const Vec3 right = Normalized(Cross(up, f));
  if (right == Vec3::Zero()) return FromToRotation(Vec3::Forward(), f);
  return FromBasis(right, Cross(f, right), f);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == Vec3::Zero() || b == Vec3::Zero()) return Identity();
  const float d = Dot(a, b);
  if (d < -1.0f + 1e-6f) {
    // Opposite: any axis perpendicular to a will do; prefer one built from
    // Up so that turning Forward to Back yaws rather than rolls.
    Vec3 axis = Cross(Vec3::Up(), a);
    if (SqrLength(axis) < 1e-6f) axis = Cross(Vec3::Right(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vec3 c = Cross(a, b);
  return Normalized(Quat{c.x, c.y, c.z, 1.0f + d});
}

Quat Normalized(Quat q) {
  const float len = std::sqrt(Dot(q, q));
  if (len < kEpsilon) return Quat::Identity();
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quat Inverse(Quat q) {
  const float sqr = Dot(q, q);
  if (sqr < kEpsilon * kEpsilon) return Quat::Identity();
  return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Vec3 EulerAngles(Quat q) {
  q = Normalized(q);
  // Writing q = Yaw(b) * Pitch(a) * Roll(c) out in half angles gives
  //   (w + x) + i(y - z) = S * e^{i(b - c)/2},  S = cos(a/2) + sin(a/2)
  //   (w - x) + i(y + z) = D * e^{i(b + c)/2},  D = cos(a/2) - sin(a/2)
  // so two atan2 calls give the half sum and difference of yaw and roll, and
  // the magnitudes give the pitch. Unlike reading a rotation matrix through
  // asin, this stays accurate right up to pitch +-90.
  const float sx = q.w + q.x, sy = q.y - q.z;
  const float dx = q.w - q.x, dy = q.y + q.z;
  const float s = std::sqrt(sx * sx + sy * sy);
  const float d = std::sqrt(dx * dx + dy * dy);
  float halfDiff = std::atan2(sy, sx);
  float halfSum = std::atan2(dy, dx);
  // Looking straight up (D = 0) or down (S = 0) only b - c (or b + c) is
  // defined: report roll as 0 and put the whole turn into yaw.
  if (d < 1e-6f) halfSum = halfDiff;
  if (s < 1e-6f) halfDiff = halfSum;
  const float pitch = 2.0f * std::atan2(s, d) - kPi * 0.5f;
  const float yaw = halfSum + halfDiff;
  const float roll = halfSum - halfDiff;
  return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

void ToAngleAxis(Quat q, float& degrees, Vec3& axis) {
  q = Normalized(q);
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (s < 1e-6f) {
    degrees = 0.0f;
    axis = Vec3::Right();
    return;
  }
  degrees = 2.0f * std::atan2(s, q.w) * kRad2Deg;
  axis = Vec3{q.x, q.y, q.z} / s;
}

float Angle(Quat a, Quat b) {
  // The angle of the relative rotation, from atan2 of its vector and scalar
  // parts: acos of the dot product cannot resolve angles below ~0.05 degrees.
  const Quat r = Inverse(Normalized(a)) * Normalized(b);
  const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * std::atan2(s, std::fabs(r.w)) * kRad2Deg;
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: the sine below would vanish; lerp instead.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Normalized(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quat Slerp(Quat a, Quat b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalized(
      {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegrees >= angle) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

bool Approximately(Quat a, Quat b, float tolerance) {
  const auto close = [tolerance](Quat p, Quat q) {
    return Abs(p.x - q.x) <= tolerance && Abs(p.y - q.y) <= tolerance &&
           Abs(p.z - q.z) <= tolerance && Abs(p.w - q.w) <= tolerance;
  };
  return close(a, b) || close(a, Quat{-b.x, -b.y, -b.z, -b.w});
}

}  // namespace engine
