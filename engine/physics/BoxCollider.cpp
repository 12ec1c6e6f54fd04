/*
 * Exposes the box's dimensions to content through their setters, so each loaded value also goes
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void BoxCollider::Describe(ComponentType<BoxCollider>& type) {
  type.Inherit<Collider>();
  type.Property("center", &BoxCollider::SetCenter).Property("size", &BoxCollider::SetSize);
}

}  // namespace engine
