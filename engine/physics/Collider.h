#pragma once
// Collider: the base of every component that gives its object a shape in the
// physics scene (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
// CharacterMover).
//
// - Enabled on an active object, a collider is in the physics scene of its
//   object's scene (PhysicsWorld::SceneOf); disabled, deactivated or
//   destroyed, it leaves it at once and no query sees it.
// - It follows its object's transform: placement and lossy scale are read
//   before every physics step and, lazily, before every query, so objects
//   created or moved this frame are seen. A collider attached to a dynamic
//   Rigidbody is moved by the simulation instead (see Rigidbody.h).
// - Its physics layer is its object's layer (SceneObject::Layer), read when
//   a query or contact needs it.
// - A trigger has no contact response: bodies pass through it, and it reports
//   OnTriggerEntered / OnTriggerLeft instead of OnCollisionEntered. Queries
//   hit triggers unless asked not to (QueryTriggers::Ignore).
// - It is attached to the nearest enabled Rigidbody on its object or an
//   ancestor (AttachedRigidbody), chosen when the collider or that body is
//   enabled. Solid box, sphere and capsule colliders then become parts of the
//   body's shape; triggers and meshes stay separate and follow the body.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsScene;
class Rigidbody;
template <typename T>
class ComponentType;

class Collider : public Component {
 public:
  ~Collider() override;

  // Content, for every kind: "isTrigger".
  static void Describe(ComponentType<Collider>& type);

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The world-space box around the collider; zero while it is in no scene.
  Bounds GetBounds() const;
  // The body this collider is part of, or nullptr.
  Rigidbody* AttachedRigidbody() const;
  // The physics scene it is in, or nullptr while disabled or inactive.
  PhysicsScene* GetPhysicsScene() const { return scene_; }
  // The shape this kind stands for, in local space (see ColliderShape.h).
  virtual ColliderShape Shape() const = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  // Kinds call this after changing a dimension, so the scene rebuilds the shape.
  void ShapeChanged();

 private:
  friend class PhysicsScene;
  PhysicsScene* scene_ = nullptr;
  void* proxy_ = nullptr;  // the scene's record of this collider
  bool isTrigger_ = false;
};

}  // namespace engine
