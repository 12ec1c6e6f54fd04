#include "SegmentHit.h"

// Sections: the shapes (box, sphere, capsule, triangles); the dispatch.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/TriangleMesh.h"

namespace app {
namespace {

using engine::Vec3;

float Axis(Vec3 v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// --- The shapes ------------------------------------------------------------------

// The slab test against the box min..max.
std::optional<float> BoxHit(Vec3 a, Vec3 b, Vec3 min, Vec3 max) {
  float enter = 0, leave = 1;
  const Vec3 d = b - a;
  for (int i = 0; i < 3; ++i) {
    const float start = Axis(a, i), step = Axis(d, i);
    const float lo = Axis(min, i), hi = Axis(max, i);
    if (std::abs(step) < 1e-9f) {
      if (start < lo || start > hi) return std::nullopt;
      continue;
    }
    float t0 = (lo - start) / step, t1 = (hi - start) / step;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

// The closest point of the segment a..b to p, as a fraction of it.
float ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 d = b - a;
  const float length2 = engine::Dot(d, d);
  return length2 > 0 ? std::clamp(engine::Dot(p - a, d) / length2, 0.0f, 1.0f) : 0.0f;
}

// The first fraction at which the segment comes within `radius` of `centre`.
std::optional<float> SphereHit(Vec3 a, Vec3 b, Vec3 centre, float radius) {
  const Vec3 d = b - a;
  const Vec3 m = a - centre;
  const float c = engine::Dot(m, m) - radius * radius;
  if (c <= 0) return 0.0f;
  const float qa = engine::Dot(d, d);
  if (qa <= 0) return std::nullopt;
  const float qb = engine::Dot(m, d);
  const float disc = qb * qb - qa * c;
  if (disc < 0) return std::nullopt;
  const float t = (-qb - std::sqrt(disc)) / qa;
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

// The fractions (s on a..b, t on p..q) of the closest points of two
// segments (Ericson's closest points of two segments).
void ClosestOfSegments(Vec3 a, Vec3 b, Vec3 p, Vec3 q, float& s, float& t) {
  const Vec3 d1 = b - a, d2 = q - p, r = a - p;
  const float e = engine::Dot(d2, d2), f = engine::Dot(d2, r), aa = engine::Dot(d1, d1);
  if (aa <= 1e-12f && e <= 1e-12f) {
    s = t = 0;
    return;
  }
  if (aa <= 1e-12f) {
    s = 0;
    t = std::clamp(f / e, 0.0f, 1.0f);
    return;
  }
  const float c = engine::Dot(d1, r);
  if (e <= 1e-12f) {
    t = 0;
    s = std::clamp(-c / aa, 0.0f, 1.0f);
    return;
  }
  const float bb = engine::Dot(d1, d2), denom = aa * e - bb * bb;
  s = denom != 0 ? std::clamp((bb * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
  t = (bb * s + f) / e;
  if (t < 0) {
    t = 0;
    s = std::clamp(-c / aa, 0.0f, 1.0f);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((bb - c) / aa, 0.0f, 1.0f);
  }
}

// A capsule: the axis p..q grown by `radius`. The distance from a point of
// the segment to the axis falls until the closest point and rises after
// it, so the first point within `radius` is found by halving.
std::optional<float> CapsuleHit(Vec3 a, Vec3 b, Vec3 p, Vec3 q, float radius) {
  auto distance = [&](float s) {
    const Vec3 point = engine::LerpUnclamped(a, b, s);
    return engine::Distance(point, engine::LerpUnclamped(p, q, ClosestOnSegment(p, q, point)));
  };
  float closest = 0, onAxis = 0;
  ClosestOfSegments(a, b, p, q, closest, onAxis);
  if (distance(closest) > radius) return std::nullopt;
  if (distance(0) <= radius) return 0.0f;
  float lo = 0, hi = closest;
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) / 2;
    (distance(mid) <= radius ? hi : lo) = mid;
  }
  return hi;
}

// Möller and Trumbore's test, either winding.
std::optional<float> TriangleHit(Vec3 a, Vec3 d, Vec3 v0, Vec3 v1, Vec3 v2) {
  const Vec3 e1 = v1 - v0, e2 = v2 - v0;
  const Vec3 p = engine::Cross(d, e2);
  const float det = engine::Dot(e1, p);
  if (std::abs(det) < 1e-12f) return std::nullopt;
  const float inv = 1.0f / det;
  const Vec3 s = a - v0;
  const float u = engine::Dot(s, p) * inv;
  if (u < 0 || u > 1) return std::nullopt;
  const Vec3 q = engine::Cross(s, e1);
  const float v = engine::Dot(d, q) * inv;
  if (v < 0 || u + v > 1) return std::nullopt;
  const float t = engine::Dot(e2, q) * inv;
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

std::optional<float> MeshHit(Vec3 a, Vec3 b, const engine::TriangleMesh& mesh) {
  if (mesh.vertices.empty()) return std::nullopt;
  Vec3 min = mesh.vertices.front(), max = min;
  for (const Vec3& v : mesh.vertices) {
    min = engine::Min(min, v);
    max = engine::Max(max, v);
  }
  if (!BoxHit(a, b, min, max)) return std::nullopt;
  std::optional<float> first;
  const Vec3 d = b - a;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::optional<float> t =
        TriangleHit(a, d, mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                    mesh.vertices[mesh.indices[i + 2]]);
    if (t && (!first || *t < *first)) first = t;
  }
  return first;
}

}  // namespace

// --- The dispatch ----------------------------------------------------------------

std::optional<float> SegmentHit(const engine::Collider& collider, Vec3 worldA, Vec3 worldB) {
  const engine::Transform& t = collider.Object().GetTransform();
  // In the object's local space the shape is as its fields give it (a
  // scaled sphere is a sphere there); fractions along the segment are the
  // same in both spaces.
  const Vec3 a = t.InverseTransformPoint(worldA);
  const Vec3 b = t.InverseTransformPoint(worldB);
  const engine::ColliderShape shape = collider.Shape();
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box: {
      const Vec3 half = shape.size * 0.5f;
      return BoxHit(a, b, shape.center - half, shape.center + half);
    }
    case engine::ColliderShape::Kind::Sphere:
      return SphereHit(a, b, shape.center, shape.radius);
    case engine::ColliderShape::Kind::Capsule: {
      const float half = std::max(0.0f, shape.height * 0.5f - shape.radius);
      Vec3 axis{};
      (shape.direction == 0 ? axis.x : shape.direction == 2 ? axis.z : axis.y) = half;
      return CapsuleHit(a, b, shape.center - axis, shape.center + axis, shape.radius);
    }
    case engine::ColliderShape::Kind::Mesh:
      return shape.mesh ? MeshHit(a, b, *shape.mesh) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace app
