/*
 * Makes a sphere collider's centre and radius settable from content, through setters that call
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void SphereCollider::Describe(ComponentType<SphereCollider>& type) {
  type.Inherit<Collider>();
  type.Property("center", &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::SetRadius);
}

}  // namespace engine
