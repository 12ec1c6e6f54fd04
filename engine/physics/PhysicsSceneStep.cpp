// A physics scene on Bullet: the step (Simulate, contacts). See PhysicsScene.cpp.

#include "engine/physics/PhysicsScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A pair starts touching when its contact points come this close (metres).
constexpr float kTouchDistance = 0.005f;

}  // namespace

// --- The step ----------------------------------------------------------------------

void PhysicsScene::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  Sync();
  for (auto& bp : impl_->bodies) bp->velocityBefore = FromBt(bp->body->getLinearVelocity());
  impl_->dynamics.stepSimulation(seconds, 0, seconds);

  // Dynamic poses back to their transforms.
  for (auto& bp : impl_->bodies) {
    if (bp->rigidbody->IsKinematic() || !bp->body->isActive()) continue;
    const btTransform& w = bp->body->getWorldTransform();
    Transform& t = bp->rigidbody->GetTransform();
    t.SetPositionAndRotation(FromBt(w.getOrigin()), Normalized(FromBt(w.getRotation())));
    bp->lastMatrix = t.LocalToWorld();
  }
  GatherContacts();
  for (auto& bp : impl_->bodies) bp->moved = false;
  for (auto& p : impl_->colliders) p->moved = false;
  // Followers and colliders below the moved bodies take their new places.
  Sync();

  std::vector<PhysicsWorld::Event> events;
  events.swap(impl_->events);
  owner_->Deliver(events);
}

namespace {

// The velocity a collider had before the step (so a landing reports its
// impact speed, not the speed left after it).
Vec3 VelocityOf(const ColliderProxy& p) {
  const BodyProxy* body = p.part != nullptr ? p.part : p.follows;
  return body != nullptr ? body->velocityBefore : Vec3::Zero();
}

// The contact as seen from body 0 of the manifold (fromA) or from body 1:
// the point on the other side's surface, the normal pointing from it.
Collision ContactFrom(const btManifoldPoint& pt, bool fromA) {
  Collision c;
  c.point = FromBt(fromA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
  c.normal = FromBt(fromA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
  return c;
}

}  // namespace

void PhysicsScene::GatherContacts() {
  std::unordered_set<ContactPair, ContactPairHash> before(impl_->touching.begin(),
                                                          impl_->touching.end());
  std::unordered_set<ContactPair, ContactPairHash> now;
  std::vector<ContactPair> order;
  auto& events = impl_->events;
  using Kind = PhysicsWorld::Event::Kind;

  const int count = impl_->dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = impl_->dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    int best = 0;
    for (int j = 1; j < points; ++j) {
      if (m->getContactPoint(j).getDistance() < m->getContactPoint(best).getDistance()) best = j;
    }
    const btManifoldPoint& pt = m->getContactPoint(best);
    ColliderProxy* a = ResolveProxy(m->getBody0(), pt.m_index0);
    ColliderProxy* b = ResolveProxy(m->getBody1(), pt.m_index1);
    if (a == nullptr || b == nullptr || a == b) continue;
    const ContactPair key = a < b ? ContactPair{a, b} : ContactPair{b, a};
    Collision onA;
    const bool was = before.contains(key);
    if (!was && pt.getDistance() > kTouchDistance) continue;
    if (!now.insert(key).second) continue;
    order.push_back(key);
    if (was) continue;

    // A body asleep is woken by a collider moved into it.
    for (const btCollisionObject* o : {m->getBody0(), m->getBody1()}) {  // (before a swap)
      if (o->getUserIndex() == kBodyObject && !o->isActive() && !o->isStaticOrKinematicObject()) {
        const_cast<btCollisionObject*>(o)->activate(true);
      }
    }
    // Both sides hear of it, the older object first.
    const bool swapped =
        b->collider->Object().CreationOrder() < a->collider->Object().CreationOrder();
    if (swapped) std::swap(a, b);
    onA = ContactFrom(pt, !swapped);
    Collider& ca = *a->collider;
    Collider& cb = *b->collider;
    if (ca.IsTrigger() || cb.IsTrigger()) {
      events.push_back({Kind::TriggerEntered, &ca, &cb, {}});
      events.push_back({Kind::TriggerEntered, &cb, &ca, {}});
      continue;
    }
    onA.relativeVelocity = VelocityOf(*a) - VelocityOf(*b);
    Collision onB = ContactFrom(pt, swapped);
    onB.relativeVelocity = -onA.relativeVelocity;
    events.push_back({Kind::CollisionEntered, &ca, &cb, onA});
    events.push_back({Kind::CollisionEntered, &cb, &ca, onB});
  }
  for (const ContactPair& pair : impl_->touching) {
    if (now.contains(pair)) continue;
    Collider& ca = *pair.a->collider;
    Collider& cb = *pair.b->collider;
    if (ca.IsTrigger() || cb.IsTrigger()) {
      events.push_back({Kind::TriggerLeft, &ca, &cb, {}});
      events.push_back({Kind::TriggerLeft, &cb, &ca, {}});
    }
  }
  impl_->touching = std::move(order);
}

}  // namespace engine
