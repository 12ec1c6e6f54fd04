#pragma once
// Axis-aligned box given by its center and half-size (extents), used for
// render culling, trigger volumes and cheap ray tests. Extents are assumed
// non-negative.

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

namespace engine {

struct Bounds {
  Vec3 center;
  Vec3 extents;

  static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }

  constexpr Vec3 Min() const { return center - extents; }
  constexpr Vec3 Max() const { return center + extents; }
  constexpr Vec3 Size() const { return extents * 2.0f; }

  // Inclusive of the faces.
  constexpr bool Contains(Vec3 p) const {
    const Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }

  // Grows the box to include p (or the other box).
  constexpr void Encapsulate(Vec3 p) {
    *this = FromMinMax(engine::Min(Min(), p), engine::Max(Max(), p));
  }
  constexpr void Encapsulate(const Bounds& other) {
    *this = FromMinMax(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
  }

  // Grows the size by `amount` on every axis (extents by half of it).
  constexpr void Expand(float amount) { extents += Vec3::One() * (amount * 0.5f); }

  // True when the boxes overlap or touch.
  constexpr bool Intersects(const Bounds& o) const {
    const Vec3 aLo = Min(), aHi = Max(), bLo = o.Min(), bHi = o.Max();
    return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
           aHi.z >= bLo.z;
  }

  // Slab test. On a hit, distance is how far along the ray the box is first
  // entered (0 when the origin is inside). Boxes behind the origin miss.
  bool IntersectRay(const Ray& ray, float& distance) const {
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vec3 loV = Min(), hiV = Max();
    const float lo[3] = {loV.x, loV.y, loV.z};
    const float hi[3] = {hiV.x, hiV.y, hiV.z};
    float tNear = 0.0f;
    float tFar = kInfinity;
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(d[i]) < 1e-12f) {
        // Parallel to this slab: a miss unless the origin lies within it.
        if (o[i] < lo[i] || o[i] > hi[i]) return false;
        continue;
      }
      float t0 = (lo[i] - o[i]) / d[i];
      float t1 = (hi[i] - o[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      tNear = std::max(tNear, t0);
      tFar = std::min(tFar, t1);
      if (tNear > tFar) return false;
    }
    distance = tNear;
    return true;
  }

  // The point of the box nearest to p (p itself when inside).
  constexpr Vec3 ClosestPoint(Vec3 p) const { return engine::Max(Min(), engine::Min(p, Max())); }

  // Squared distance from p to the box; 0 inside.
  constexpr float SqrDistance(Vec3 p) const { return SqrLength(p - ClosestPoint(p)); }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
