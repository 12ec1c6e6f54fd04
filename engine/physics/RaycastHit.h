#pragma once
// One hit of a ray cast: where, the surface normal there, how far along the
// ray, and the collider that was hit (through a Ref, so a hit kept past the
// frame reads as empty once the collider is gone).

#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
  Vec3 point{};
  Vec3 normal{};       // unit, world space, facing the ray's origin side
  float distance = 0;  // from the ray's origin, in world units
  Ref<Collider> collider;
  // For mesh colliders, the triangle hit (index into the mesh's triangles); else -1.
  int triangleIndex = -1;

  Collider* GetCollider() const;
  // The hit collider's object, or nullptr once it is gone.
  SceneObject* Object() const;
  // The body the collider is attached to, if any.
  Rigidbody* GetRigidbody() const;
};

}  // namespace engine
