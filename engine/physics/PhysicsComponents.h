#pragma once
// The physics module's component types, for content files: BoxCollider,
// SphereCollider, CapsuleCollider, Rigidbody and CharacterMover. (A
// MeshCollider's triangles are made by code, so content does not place
// one.) Called by RegisterEngineComponents.

namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
