// A physics scene on Bullet.
//
// The class is written in four files, one per part of its work:
// - PhysicsScene.cpp: set-up, the proxies behind collision objects and the
//   dispatcher's pair rule;
// - PhysicsScenePlacement.cpp: shapes and placements, colliders and bodies in
//   and out, reading transforms (Sync);
// - PhysicsSceneStep.cpp: the step (Simulate, contacts);
// - PhysicsSceneQueries.cpp: queries.
//
// Bullet sees every collider as static unless it belongs to a body; a
// collider moved by its transform is re-placed before the next step or query
// and counts as "moved" for that step, so its pairs get a narrow-phase test
// (see SceneDispatcher). Static collision objects are kept asleep so Bullet
// does not recompute their bounds every step; Sync updates the bounds of what
// moved.

#include "engine/physics/PhysicsScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The body an object moves with: its own, or the one a separate trigger or mesh follows. Null for
// a collider that stands alone.
BodyProxy* BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<BodyProxy*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject) {
    return static_cast<ColliderProxy*>(o->getUserPointer())->follows;
  }
  return nullptr;
}

}  // namespace

ColliderProxy* ResolveProxy(const btCollisionObject* object, int childIndex) {
  if (object == nullptr) return nullptr;
  if (object->getUserIndex() == kColliderObject) {
    return static_cast<ColliderProxy*>(object->getUserPointer());
  }
  if (object->getUserIndex() != kBodyObject) return nullptr;
  auto* body = static_cast<BodyProxy*>(object->getUserPointer());
  const btCompoundShape& compound = *body->compound;
  // Bullet can report a body's shape without a usable child index. With a single part the answer
  // is still clear; with several, or with none, the result is null and callers skip the hit.
  if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) {
    return compound.getNumChildShapes() == 1
               ? static_cast<ColliderProxy*>(compound.getChildShape(0)->getUserPointer())
               : nullptr;
  }
  return static_cast<ColliderProxy*>(compound.getChildShape(childIndex)->getUserPointer());
}

// Says whether something about the object may have changed since the last step. A follower is
// asked through its body, so a trigger riding on an awake body stays live even when its own moved
// flag is off.
bool ProxyIsLive(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObject) {
    // A kinematic body still standing changes no pair: it counts when moved.
    const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
    if (body->moved) return true;
    return !object->isStaticOrKinematicObject() && object->isActive();
  }
  if (object->getUserIndex() == kColliderObject) {
    const auto* p = static_cast<const ColliderProxy*>(object->getUserPointer());
    if (p->moved) return true;
    return p->follows != nullptr && ProxyIsLive(p->follows->body.get());
  }
  return false;
}

// --- The dispatcher's pair rule -------------------------------------------------

bool SceneDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // This override replaces Bullet's own test, so the per-object ignore checks have to be repeated
  // here, from both sides.
  if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
  // The parts of one body never meet each other.
  BodyProxy* bodyA = BodyOf(a);
  // The null test matters: two colliders without a body both give null and would otherwise pass
  // for parts of the same body.
  if (bodyA != nullptr && bodyA == BodyOf(b)) return false;
  return ProxyIsLive(a) || ProxyIsLive(b);
}

// --- Set-up -------------------------------------------------------------------

PhysicsScene::Impl::Impl() {
  dynamics.setGravity(btVector3(0, -9.81f, 0));
  // With this off, Bullet's step refreshes the bounds of active objects only. Code that moves a
  // sleeping object has to call updateSingleAabb itself, or the broadphase goes on finding it at
  // its old place.
  dynamics.setForceUpdateAllAabbs(false);
}

PhysicsScene::PhysicsScene(PhysicsWorld& owner, World& world, Scene* scene)
    : owner_(&owner), world_(&world), scene_(scene), impl_(std::make_unique<Impl>()) {}

// Bodies go first: removing one places its active colliders again as standalone ones, and the
// second loop then takes those out. Each removal also clears the component's scene_ and proxy_, so
// a component that outlives the scene does not point into it. Working from the back avoids the
// swap in both removals.
PhysicsScene::~PhysicsScene() {
  while (!impl_->bodies.empty()) RemoveBody(*impl_->bodies.back()->rigidbody);
  while (!impl_->colliders.empty()) RemoveCollider(*impl_->colliders.back()->collider);
}

Vec3 PhysicsScene::Gravity() const {
  return FromBt(impl_->dynamics.getGravity());
}
void PhysicsScene::SetGravity(Vec3 gravity) {
  impl_->dynamics.setGravity(ToBt(gravity));
  for (auto& b : impl_->bodies) b->body->activate(true);
}

std::size_t PhysicsScene::ColliderCount() const {
  return impl_->colliders.size();
}
std::size_t PhysicsScene::BodyCount() const {
  return impl_->bodies.size();
}

}  // namespace engine
