/*
 * Ties a collider's life to its physics scene: enabling adds it, disabling or destruction removes
 * it, and changes in between are passed on. A non-null scene_ means it is in a scene, so each
 * change made outside one is only stored.
 */
#include "engine/physics/Collider.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Describe(ComponentType<Collider>& type) {
  type.Property("isTrigger", &Collider::SetIsTrigger);
}

// A collider freed while still in a scene (a kind whose OnDisabled skipped the
// base) leaves it here.
Collider::~Collider() {
  if (scene_ != nullptr) scene_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (scene_ != nullptr) scene_->UpdateTrigger(*this);
}

Bounds Collider::GetBounds() const {
  return scene_ != nullptr ? scene_->BoundsOf(*this) : Bounds{};
}

Rigidbody* Collider::AttachedRigidbody() const {
  // With no scene record, the body is looked up in the hierarchy at the time of the call.
  if (proxy_ == nullptr) return Object().GetComponentInParent<Rigidbody>();
  const auto* p = static_cast<const ColliderProxy*>(proxy_);
  // part is preferred over follows; with neither, the collider has no body.
  const BodyProxy* body = p->part != nullptr ? p->part : p->follows;
  return body != nullptr ? body->rigidbody : nullptr;
}

void Collider::OnEnabled() {
  Physics(GetWorld()).SceneOf(Object()).AddCollider(*this);
}

void Collider::OnDisabled() {
  if (scene_ != nullptr) scene_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  if (scene_ != nullptr) scene_->RebuildCollider(*this);
}

}  // namespace engine
