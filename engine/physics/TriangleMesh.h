#pragma once
// Triangles in an object's local space: the static level geometry a
// MeshCollider stands for, and what the navigation surface is built from.
// Shared (std::shared_ptr<const TriangleMesh>) by the colliders that use it;
// never changed once handed over.

#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

struct TriangleMesh {
  std::vector<Vec3> vertices;
  // Three vertex indices a triangle; either winding.
  std::vector<std::uint32_t> indices;

  std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
