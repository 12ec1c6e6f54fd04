/*
 * Sets up the mesh collider's content fields: everything Collider offers, plus "mesh", which
 * arrives through SetMesh.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/TriangleMeshField.h"
#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void MeshCollider::Describe(ComponentType<MeshCollider>& type) {
  type.Inherit<Collider>();
  type.Property("mesh", &MeshCollider::SetMesh);
}

}  // namespace engine
