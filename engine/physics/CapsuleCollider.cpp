/*
 * Exposes the capsule's dimensions to content through their setters, so a negative radius loses
 * its sign and a direction of 3 becomes 1.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void CapsuleCollider::Describe(ComponentType<CapsuleCollider>& type) {
  type.Inherit<Collider>();
  type.Property("center", &CapsuleCollider::SetCenter)
      .Property("radius", &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::SetHeight)
      .Property("direction", &CapsuleCollider::SetDirection);
}

}  // namespace engine
