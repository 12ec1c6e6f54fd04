#pragma once
// What a collider stands for, in its object's local space before scaling: the
// value a Collider kind hands to its physics scene. Scale comes from the
// object (its lossy scale) when the scene builds the shape.

#include <memory>

#include "engine/math/Vec3.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{};                             // local offset of the shape's centre
  Vec3 size{1, 1, 1};                        // Box: full size
  float radius = 0.5f;                       // Sphere, Capsule
  float height = 2.0f;                       // Capsule: full height, caps included
  int direction = 1;                         // Capsule: axis 0 = x, 1 = y, 2 = z
  std::shared_ptr<const TriangleMesh> mesh;  // Mesh

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace engine
