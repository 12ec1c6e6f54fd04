/*
 * Looks the collider up through its Ref on each call, so the object and body read as nullptr once
 * it is gone.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

Collider* RaycastHit::GetCollider() const { return collider.Get(); }

SceneObject* RaycastHit::Object() const {
  Collider* c = collider.Get();
  return c != nullptr ? &c->Object() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
  Collider* c = collider.Get();
  return c != nullptr ? c->AttachedRigidbody() : nullptr;
}

}  // namespace engine
