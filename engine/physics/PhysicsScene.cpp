// A physics scene on Bullet.
//
// Sections: shapes and placements; the dispatcher's pair rule; set-up;
// colliders in and out; bodies in and out; reading transforms (Sync);
// the step (Simulate, contacts); queries.
//
// Bullet sees every collider as static unless it belongs to a body; a
// collider moved by its transform is re-placed before the next step or query
// and counts as "moved" for that step, so its pairs get a narrow-phase test
// (see SceneDispatcher). Static collision objects are kept asleep so Bullet
// does not recompute their bounds every step; Sync updates the bounds of what
// moved.

#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A pair starts touching when its contact points come this close (metres).
constexpr float kTouchDistance = 0.005f;
// Smallest dimension a shape is built with.
constexpr float kMinDimension = 1e-4f;
// Bodies slower than this (m/s, rad/s) for a while fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// --- Shapes and placements ---------------------------------------------------

Vec3 AbsScale(Vec3 s) {
  // For sizes only: a scale of (-2, 1, 1) sizes a shape like (2, 1, 1). Centre offsets use the
  // signed scale instead, so a mirrored object still mirrors where its shape sits.
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

float Axis(Vec3 v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The Bullet shape for `shape` scaled by `scale`, or null for nothing to
// collide with (an empty mesh). Mesh arrays are kept in the proxy.
std::unique_ptr<btCollisionShape> BuildShape(ColliderProxy& p, const ColliderShape& shape,
                                             Vec3 scale) {
  const Vec3 a = AbsScale(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      Vec3 half = Scale(shape.size, a) * 0.5f;
      // A flat box keeps some thickness: size (2, 0, 1) at scale 1 gives half edges (1, 0.0001,
      // 0.5), not a zero edge.
      half = Max(half, Vec3::One() * kMinDimension);
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps its margin inside the box; small boxes need a small one.
      const float smallest = std::min({half.x, half.y, half.z});
      // A smallest half edge of 0.1 gives a margin of 0.02; from 0.2 upwards the margin stays at
      // 0.04.
      box->setMargin(std::min(0.04f, smallest * 0.2f));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
      // becomes 1.5.
      const float r = std::max(shape.radius * std::max({a.x, a.y, a.z}), kMinDimension);
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int d = shape.direction;
      const int o1 = (d + 1) % 3;
      const int o2 = (d + 2) % 3;
      // The radius grows with the larger of the two axes across the capsule, the height with the
      // axis along it. For direction 1 those are z and x across and y along.
      const float r = std::max(shape.radius * std::max(Axis(a, o1), Axis(a, o2)), kMinDimension);
      const float h = shape.height * Axis(a, d);
      // Bullet wants the length between the cap centres, not the full height. Radius 0.5 and
      // height 2 give 1; at scale (2, 1, 1) the radius is 1, nothing is left between the caps and
      // the capsule is a sphere.
      const float cylinder = std::max(0.0f, h - 2.0f * r);
      if (d == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (d == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ColliderShape::Kind::Mesh: {
      const TriangleMesh* mesh = shape.mesh.get();
      if (mesh == nullptr || mesh->TriangleCount() == 0) return nullptr;
      // Bullet reads the arrays through raw pointers and does not check indices, so one past the
      // end would read outside the vertices. One bad index leaves out the whole mesh; Place then
      // keeps the collider listed but without a shape.
      for (std::uint32_t i : mesh->indices) {
        if (i >= mesh->vertices.size()) {
          Log::Warningf("[{}]: mesh index {} is past its {} vertices; the mesh is left out",
                        p.collider->DisplayName(), i, mesh->vertices.size());
          return nullptr;
        }
      }
      // The vertex array below stores only pointers into the mesh, so the proxy shares ownership
      // of it for as long as the shape exists. The queries also use this field to tell a mesh hit
      // from other hits.
      p.mesh = shape.mesh;
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(mesh->TriangleCount());
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
      // Strides are in bytes: one triangle is three 32-bit indices, 12 bytes, which must agree
      // with PHY_INTEGER below.
      part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::uint32_t));
      part.m_numVertices = static_cast<int>(mesh->vertices.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
      part.m_vertexStride = static_cast<int>(sizeof(Vec3));
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      p.meshData = std::make_unique<btTriangleIndexVertexArray>();
      p.meshData->addIndexedMesh(part, PHY_INTEGER);
      auto shapePtr = std::make_unique<btBvhTriangleMeshShape>(p.meshData.get(), true);
      // Setting a scale makes Bullet build the mesh's tree a second time, so a mesh at unit scale
      // skips it.
      if (!(a == Vec3::One())) shapePtr->setLocalScaling(ToBt(a));
      return shapePtr;
    }
  }
  return nullptr;
}

// Bullet poses carry no scale. It is built into the shapes instead, which is why a change of scale
// needs a rebuild and not just a new pose.
btTransform BodyTransform(const Transform& t) {
  return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

// Where a collider's own collision object stands: its object's placement with
// the shape's (scaled) centre offset.
btTransform ColliderTransform(const Transform& t, Vec3 center) {
  const Quat rot = t.Rotation();
  // The offset is scaled first, then turned. An unrotated object at (5, 0, 0) with scale 2 and
  // centre (0, 1, 0) puts the shape at (5, 2, 0).
  const Vec3 pos = t.Position() + rot * Scale(center, t.LossyScale());
  return btTransform(ToBt(rot), ToBt(pos));
}

// A part's placement relative to its body's object.
btTransform PartTransform(const Transform& body, const Transform& part, Vec3 center) {
  // Both placements are world values, so the body's scale is already in the part's position; only
  // the body's rotation and position are taken out. With an unrotated body at (10, 0, 0) and a
  // part at (12, 0, 0), the part sits at (2, 0, 0).
  const Quat inv = Inverse(body.Rotation());
  const Quat partRot = part.Rotation();
  const Vec3 partPos = part.Position() + partRot * Scale(center, part.LossyScale());
  return btTransform(ToBt(Normalized(inv * partRot)), ToBt(inv * (partPos - body.Position())));
}

bool Near(const btTransform& a, const btTransform& b) {
  // Absorbs rounding, so that a part carried along by its body does not count as shifted within
  // it. Origins may differ by up to 0.00001 units. The absolute value of the dot product is used
  // because q and -q are the same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

// Looked up each time instead of stored: removing a child makes Bullet move the last one into the
// gap, which would make a stored index wrong. Returns -1 when the shape is not in the compound.
int ChildIndexOf(const btCompoundShape& compound, const btCollisionShape* shape) {
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    if (compound.getChildShape(i) == shape) return i;
  }
  return -1;
}

// The body an object moves with: its own, or the one a separate trigger or mesh follows. Null for
// a collider that stands alone.
BodyProxy* BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<BodyProxy*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject) {
    return static_cast<ColliderProxy*>(o->getUserPointer())->follows;
  }
  return nullptr;
}

// Layer, trigger and ignore filter shared by the queries.
struct QueryFilter {
  LayerMask layers;
  QueryTriggers triggers;
  const SceneObject* ignore = nullptr;

  bool Accepts(const ColliderProxy& p) const {
    const Collider& c = *p.collider;
    if (!layers.Contains(c.Object().Layer())) return false;
    if (triggers == QueryTriggers::Ignore && c.IsTrigger()) return false;
    if (ignore != nullptr && c.Object().IsChildOf(*ignore)) return false;
    return true;
  }
  // A broadphase-level test: own collision objects are decided at once,
  // bodies per part later.
  bool Accepts(const btBroadphaseProxy* proxy) const {
    // Parts of one body can be on different layers, so a body always passes this first test. The
    // collectors must therefore call the other overload on the part that was hit; without that, a
    // body would ignore the filter.
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kColliderObject) {
      return Accepts(*static_cast<const ColliderProxy*>(o->getUserPointer()));
    }
    return o->getUserIndex() == kBodyObject;
  }
};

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

// --- Colliders in and out --------------------------------------------------------

namespace {

// Brings the Bullet body's flags, mass and inertia in line with the component and the current
// compound. It has to run whenever parts come or go (PartsChanged) and when the body's settings
// change (EnterBody).
void ApplyMass(BodyProxy& bp) {
  Rigidbody& rb = *bp.rigidbody;
  btRigidBody& body = *bp.body;
  const bool kinematic = rb.IsKinematic();
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Mass 0 is how Bullet knows a body that forces must not move.
  const float mass = kinematic ? 0.0f : rb.Mass();
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (bp.compound->getNumChildShapes() > 0) {
      bp.compound->calculateLocalInertia(mass, inertia);
    } else {
      // Without parts there is no shape to work from, and zero inertia would mean to Bullet that
      // the body cannot turn. The factor is 2/5 × 0.5² = 0.1, so a mass of 10 gives 1 about each
      // axis.
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid sphere of radius 0.5
    }
  }
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
}

}  // namespace

void PhysicsScene::AddCollider(Collider& c) {
  if (c.scene_ != nullptr) return;
  // The record lives on the heap, so its address holds while the list grows and reorders. Bullet's
  // user pointers, the touching pairs and the component all keep that address.
  auto proxy = std::make_unique<ColliderProxy>();
  ColliderProxy& p = *proxy;
  p.collider = &c;
  p.index = impl_->colliders.size();
  impl_->colliders.push_back(std::move(proxy));
  c.scene_ = this;
  c.proxy_ = &p;
  Place(p);
}

void PhysicsScene::RemoveCollider(Collider& c) {
  if (c.scene_ != this) return;
  auto* p = static_cast<ColliderProxy*>(c.proxy_);
  // Comes first, while the record still exists: the Bullet world, the body's lists and the
  // touching pairs all refer to it.
  Unplace(*p);
  const std::size_t index = p->index;
  auto& list = impl_->colliders;
  // Fills the gap with the last record instead of shifting the rest: removing A from [A, B, C]
  // leaves [C, B], and C's index becomes 0. The order of the list therefore means nothing.
  if (index + 1 != list.size()) {
    std::swap(list[index], list.back());
    list[index]->index = index;
  }
  list.pop_back();
  c.scene_ = nullptr;
  c.proxy_ = nullptr;
}

// Makes the shape and its Bullet object anew but keeps the record, so its address and index stay
// valid. This lets Sync call it while looping over the colliders.
void PhysicsScene::RebuildCollider(Collider& c) {
  if (c.scene_ != this) return;
  auto* p = static_cast<ColliderProxy*>(c.proxy_);
  Unplace(*p);
  Place(*p);
}

void PhysicsScene::UpdateTrigger(Collider& c) {
  // A new flag value is not enough: a solid box inside a body is a part of the compound, while as
  // a trigger it needs a collision object of its own.
  RebuildCollider(c);
}

// Builds the collider's shape and puts it into the simulation, either as a part of the nearest
// body or as an object of its own. Expects an empty record, new or just through Unplace.
// Afterwards a record with a shape has exactly one of part and object set; BoundsOf relies on
// that.
void PhysicsScene::Place(ColliderProxy& p) {
  Collider& c = *p.collider;
  const Transform& t = c.GetTransform();
  const ColliderShape shape = c.Shape();
  // The scale, centre and matrix used here are kept so that Sync can tell a mere move, which needs
  // a new pose, from a change of scale, which needs a new shape.
  p.builtScale = t.LossyScale();
  p.center = shape.center;
  p.shape = BuildShape(p, shape, p.builtScale);
  p.lastMatrix = t.LocalToWorld();
  impl_->dirty = true;
  if (!p.shape) return;
  // ResolveProxy finds the collider of a compound's child through this pointer.
  p.shape->setUserPointer(&p);

  // The nearest body in this scene on the collider's object or an ancestor.
  BodyProxy* body = nullptr;
  for (const SceneObject* o = &c.Object(); o != nullptr && body == nullptr; o = o->Parent()) {
    for (Rigidbody* rb : o->GetComponents<Rigidbody>()) {
      // A body that is disabled or in another scene does not match, and the walk goes on upwards.
      // RemoveBody relies on this when it places the colliders again.
      if (rb->scene_ == this) {
        body = static_cast<BodyProxy*>(rb->proxy_);
        break;
      }
    }
  }
  const bool isMesh = shape.kind == ColliderShape::Kind::Mesh;
  if (body != nullptr && isMesh && !body->rigidbody->IsKinematic()) {
    Log::Warningf("[{}]: a mesh collider cannot be part of a dynamic body; it follows the body",
                  c.DisplayName());
  }
  // The contact response flag belongs to a whole collision object, so a trigger cannot share the
  // body's object with solid parts.
  if (body != nullptr && !c.IsTrigger() && !isMesh) {
    p.part = body;
    body->parts.push_back(&p);
    body->compound->addChildShape(PartTransform(body->rigidbody->GetTransform(), t, p.center),
                                  p.shape.get());
    PartsChanged(*body);
    return;
  }
  p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  o.setUserPointer(&p);
  o.setUserIndex(kColliderObject);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setWorldTransform(ColliderTransform(t, p.center));
  o.forceActivationState(ISLAND_SLEEPING);
  // The filter lets two static objects pair up, which Bullet's defaults for static objects would
  // not. A standalone collider moved into a standalone trigger is noticed only because of this;
  // needsCollision then drops the pairs in which nothing is live.
  impl_->dynamics.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
  impl_->dynamics.updateSingleAabb(&o);
  // The object is put to sleep above, so without this flag the next step would not test it against
  // other resting colliders, and a trigger created around one would report nothing.
  p.moved = true;
  if (body != nullptr) {
    p.follows = body;
    body->followers.push_back(&p);
  }
}

// Undoes Place and leaves an empty record. Each piece is checked first, so a record with no shape
// may come through here too.
void PhysicsScene::Unplace(ColliderProxy& p) {
  if (p.part != nullptr) {
    BodyProxy& body = *p.part;
    body.compound->removeChildShape(p.shape.get());
    std::erase(body.parts, &p);
    p.part = nullptr;
    // Runs after the part is out of both lists, so the mass and bounds are worked out without it.
    PartsChanged(body);
  }
  if (p.object) {
    impl_->dynamics.removeCollisionObject(p.object.get());
    p.object.reset();
  }
  if (p.follows != nullptr) {
    std::erase(p.follows->followers, &p);
    p.follows = nullptr;
  }
  // The pairs go without a TriggerLeft event. If the collider is placed again and still touches,
  // the next step reports the contact as a new one.
  std::erase_if(impl_->touching,
                [&](const ContactPair& pair) { return pair.a == &p || pair.b == &p; });
  // The order matters: the shape points into meshData, and meshData into the mesh's arrays. The
  // compound and the Bullet world have already let go of the shape above.
  p.shape.reset();
  p.meshData.reset();
  p.mesh.reset();
  p.moved = false;
}

// Must follow each child added to or removed from the compound. It refreshes bounds, mass and
// inertia, and forgets the body's contacts, so those that still hold are reported again after the
// next step.
void PhysicsScene::PartsChanged(BodyProxy& body) {
  body.compound->recalculateLocalAabb();
  ApplyMass(body);
  btRigidBody& rb = *body.body;
  if (rb.getBroadphaseHandle() != nullptr) {
    // Cached contacts may name parts by their old child indices.
    impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rb.getBroadphaseHandle(),
                                                                     &impl_->dispatcher);
    impl_->dynamics.updateSingleAabb(&rb);
    std::erase_if(impl_->touching, [&](const ContactPair& pair) {
      return pair.a->part == &body || pair.b->part == &body;
    });
  }
  // A sleeping body would not react to its new shape, for instance when the part it was resting on
  // is gone.
  rb.activate(true);
  body.moved = true;
  impl_->dirty = true;
}

Bounds PhysicsScene::BoundsOf(const Collider& c) {
  // Moves made since the last step or query have to reach Bullet before the box is read.
  Sync();
  const auto* p = static_cast<const ColliderProxy*>(c.proxy_);
  if (p == nullptr || !p->shape) return {};
  btVector3 lo, hi;
  if (p->object) {
    p->shape->getAabb(p->object->getWorldTransform(), lo, hi);
  } else {
    const BodyProxy& body = *p->part;
    const int i = ChildIndexOf(*body.compound, p->shape.get());
    if (i < 0) return {};
    // The child's pose is relative to the body, so the body's pose times the child's gives the
    // world pose.
    p->shape->getAabb(body.body->getWorldTransform() * body.compound->getChildTransform(i), lo, hi);
  }
  return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

// --- Bodies in and out ------------------------------------------------------------

void PhysicsScene::AddBody(Rigidbody& rb) {
  if (rb.scene_ != nullptr) return;
  auto proxy = std::make_unique<BodyProxy>();
  BodyProxy& bp = *proxy;
  bp.rigidbody = &rb;
  bp.index = impl_->bodies.size();
  impl_->bodies.push_back(std::move(proxy));
  rb.scene_ = this;
  rb.proxy_ = &bp;

  const Transform& t = rb.GetTransform();
  // Bullet needs a shape to construct a body, so the compound starts empty; the rebuilds at the
  // end of this method fill it.
  bp.compound = std::make_unique<btCompoundShape>(true, 1);
  bp.motion = std::make_unique<btDefaultMotionState>(BodyTransform(t));
  btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), bp.motion.get(), bp.compound.get());
  bp.body = std::make_unique<btRigidBody>(info);
  bp.body->setUserPointer(&bp);
  bp.body->setUserIndex(kBodyObject);
  bp.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
  bp.lastMatrix = t.LocalToWorld();
  bp.moved = true;
  EnterBody(bp);
  bp.body->setLinearVelocity(ToBt(rb.velocity_));
  // The component keeps its spin in degrees per second and Bullet in radians, so 180 becomes about
  // 3.14. RemoveBody converts back, which lets the motion survive being disabled and enabled
  // again.
  bp.body->setAngularVelocity(ToBt(rb.angularVelocity_ * kDeg2Rad));

  // Colliders already in the scene on this object or below now belong to it.
  std::vector<Collider*> below;
  rb.Object().GetComponentsInChildren<Collider>(below);
  // Each rebuild searches for the nearest body again, so a collider below a closer body stays with
  // that one. Colliders that are not in this scene are left for their own OnEnabled.
  for (Collider* c : below) {
    if (c->scene_ == this) RebuildCollider(*c);
  }
  impl_->dirty = true;
}

// Applies the component's settings and adds the body to the Bullet world. Flags and mass have to
// be set before addRigidBody, which reads them to decide how to treat the body and whether to give
// it the world's gravity.
void PhysicsScene::EnterBody(BodyProxy& bp) {
  Rigidbody& rb = *bp.rigidbody;
  btRigidBody& body = *bp.body;
  ApplyMass(bp);
  // Bullet scales velocity by (1 - damping) to the power of the step time, so this value gives a
  // decay of exp(-drag × time) at any step length. Drag 1 becomes a damping of about 0.632, which
  // leaves 0.368 of the speed after one second.
  const float linear = Clamp01(1.0f - std::exp(-rb.Drag()));
  const float angular = Clamp01(1.0f - std::exp(-rb.AngularDrag()));
  body.setDamping(linear, angular);
  int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!rb.UseGravity()) flags |= BT_DISABLE_WORLD_GRAVITY;
  body.setFlags(flags);
  impl_->dynamics.addRigidBody(&body, btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
  // The flag only stops Bullet from assigning gravity; a body that had gravity before a refresh
  // still holds the old value, so it is cleared here.
  if (!rb.UseGravity()) body.setGravity(btVector3(0, 0, 0));
  // The forcing variant is needed when a kinematic body turns dynamic: the plain setter leaves a
  // state of DISABLE_DEACTIVATION as it is, and the body could then not fall asleep.
  body.forceActivationState(rb.IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  if (rb.IsKinematic()) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
}

// Takes the body out of the Bullet world and adds it again, because Bullet sorts bodies into
// static and moving ones on entry. The touching pairs are kept, so a contact that lasts through
// the refresh is not reported a second time.
void PhysicsScene::RefreshBody(Rigidbody& rb) {
  if (rb.scene_ != this) return;
  auto& bp = *static_cast<BodyProxy*>(rb.proxy_);
  const btVector3 velocity = bp.body->getLinearVelocity();
  const btVector3 spin = bp.body->getAngularVelocity();
  impl_->dynamics.removeRigidBody(bp.body.get());
  EnterBody(bp);
  if (!rb.IsKinematic()) {
    bp.body->setLinearVelocity(velocity);
    bp.body->setAngularVelocity(spin);
  }
  bp.moved = true;
  impl_->dirty = true;
}

void PhysicsScene::RemoveBody(Rigidbody& rb) {
  if (rb.scene_ != this) return;
  auto* bp = static_cast<BodyProxy*>(rb.proxy_);
  // Saved while the Bullet body still exists; AddBody starts from these values.
  rb.velocity_ = FromBt(bp->body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(bp->body->getAngularVelocity()) * kRad2Deg;

  // A copy, because Unplace erases from the very lists it is made from.
  std::vector<ColliderProxy*> orphans = bp->parts;
  orphans.insert(orphans.end(), bp->followers.begin(), bp->followers.end());
  for (ColliderProxy* p : orphans) Unplace(*p);
  std::erase_if(impl_->touching,
                [&](const ContactPair& pair) { return pair.a->part == bp || pair.b->part == bp; });
  impl_->dynamics.removeRigidBody(bp->body.get());

  const std::size_t index = bp->index;
  auto& list = impl_->bodies;
  // Held here so that the list can close the gap while bp stays valid.
  std::unique_ptr<BodyProxy> gone = std::move(list[index]);
  if (index + 1 != list.size()) {
    list[index] = std::move(list.back());
    list[index]->index = index;
  }
  list.pop_back();
  // Cleared before the colliders are placed again, so that Place does not attach them to this body
  // once more.
  rb.scene_ = nullptr;
  rb.proxy_ = nullptr;
  // Members are destroyed in reverse order, so the Bullet body goes before the motion state and
  // the compound it points to.
  gone.reset();

  // Colliders that stay active stand alone (or join a body further up).
  for (ColliderProxy* p : orphans) {
    // A collider on an inactive object stays in the list as an empty record, which RemoveCollider
    // can still take out.
    if (p->collider->Object().ActiveInHierarchy()) Place(*p);
  }
  impl_->dirty = true;
}

// --- Reading transforms ---------------------------------------------------------------

void PhysicsScene::Sync() {
  const std::uint64_t changes = world_->TransformChangeCount();
  if (!impl_->dirty && changes == impl_->syncedChanges) return;
  for (std::size_t i = 0; i < impl_->bodies.size(); ++i) SyncBody(*impl_->bodies[i]);
  for (std::size_t i = 0; i < impl_->colliders.size(); ++i) SyncOwn(*impl_->colliders[i]);
  impl_->syncedChanges = world_->TransformChangeCount();
  // Cleared after the loops, since a rebuild inside them sets it again.
  impl_->dirty = false;
}

void PhysicsScene::SyncBody(BodyProxy& bp) {
  Rigidbody& rb = *bp.rigidbody;
  const Transform& t = rb.GetTransform();
  const Mat4& m = t.LocalToWorld();
  // The stored matrix is the one last read here or written by Simulate, so a difference means that
  // something other than the simulation moved the object.
  if (!(m == bp.lastMatrix)) {
    const btTransform placed = BodyTransform(t);
    btRigidBody& body = *bp.body;
    // Bullet reads a kinematic body's pose from its motion state during the step, so setting only
    // the body's own transform would be undone.
    bp.motion->setWorldTransform(placed);
    body.setWorldTransform(placed);
    if (!rb.IsKinematic()) {
      // For a dynamic body both poses jump together. A kinematic body keeps its old interpolation
      // pose, since Bullet works out its velocity from the difference between the two.
      body.setInterpolationWorldTransform(placed);
      body.activate(true);
    }
    impl_->dynamics.updateSingleAabb(&body);
    bp.lastMatrix = m;
    bp.moved = true;
  }
  if (bp.parts.empty()) return;
  const std::vector<ColliderProxy*> parts = bp.parts;  // a rebuild edits the list
  bool changed = false;
  for (ColliderProxy* p : parts) {
    const Transform& pt = p->collider->GetTransform();
    const Mat4& pm = pt.LocalToWorld();
    if (pm == p->lastMatrix) continue;
    p->lastMatrix = pm;
    const bool stillBelow = pt.Object().IsChildOf(rb.Object());
    // The scale is baked into the shape, and a part moved out from under the body's object belongs
    // elsewhere. Both cases go through a full rebuild, which also searches for the right body.
    if (!stillBelow || !Approximately(pt.LossyScale(), p->builtScale, 1e-5f)) {
      RebuildCollider(*p->collider);
      continue;
    }
    const int i = ChildIndexOf(*bp.compound, p->shape.get());
    if (i < 0) continue;
    const btTransform local = PartTransform(t, pt, p->center);
    // When the body moves, the matrices of its parts change too, but their places within it do
    // not; those parts stop here and the compound is left alone.
    if (!Near(local, bp.compound->getChildTransform(i))) {
      // The last argument puts off recomputing the compound's bounds, which is done once after the
      // loop for all shifted parts.
      bp.compound->updateChildTransform(i, local, false);
      changed = true;
    }
  }
  if (changed) {
    bp.compound->recalculateLocalAabb();
    impl_->dynamics.updateSingleAabb(bp.body.get());
  }
}

void PhysicsScene::SyncOwn(ColliderProxy& p) {
  // Parts have no object of their own and are handled by SyncBody; records without a shape have
  // nothing to move.
  if (!p.object) return;
  const Transform& t = p.collider->GetTransform();
  const Mat4& m = t.LocalToWorld();
  if (m == p.lastMatrix) return;
  if (!Approximately(t.LossyScale(), p.builtScale, 1e-5f)) {
    RebuildCollider(*p.collider);
    // Place has already stored the new matrix and set the moved flag.
    return;
  }
  p.object->setWorldTransform(ColliderTransform(t, p.center));
  impl_->dynamics.updateSingleAabb(p.object.get());
  p.lastMatrix = m;
  p.moved = true;
}

// --- The step ----------------------------------------------------------------------

void PhysicsScene::Simulate(float seconds) {
  // Written this way round so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0)) return;
  Sync();
  for (auto& bp : impl_->bodies) bp->velocityBefore = FromBt(bp->body->getLinearVelocity());
  // Zero substeps tells Bullet to take one step of exactly this length, without saving up time or
  // interpolating, so the poses read below are the simulated ones.
  impl_->dynamics.stepSimulation(seconds, 0, seconds);

  // Dynamic poses back to their transforms.
  for (auto& bp : impl_->bodies) {
    // Kinematic bodies are driven by their transforms, so writing back would turn the direction
    // around. Sleeping bodies have no new pose to write.
    if (bp->rigidbody->IsKinematic() || !bp->body->isActive()) continue;
    const btTransform& w = bp->body->getWorldTransform();
    Transform& t = bp->rigidbody->GetTransform();
    t.SetPositionAndRotation(FromBt(w.getOrigin()), Normalized(FromBt(w.getRotation())));
    // Remembers the pose just written; otherwise the next Sync would take it for a move from
    // outside, place the body again and wake it.
    bp->lastMatrix = t.LocalToWorld();
  }
  GatherContacts();
  // The flags have served this step. They are cleared before the Sync below, because followers
  // carried along there must stay marked for the next step.
  for (auto& bp : impl_->bodies) bp->moved = false;
  for (auto& p : impl_->colliders) p->moved = false;
  // Followers and colliders below the moved bodies take their new places.
  Sync();

  // Delivery comes last and from a local list, so hooks may add or remove colliders and bodies
  // without disturbing a loop of this method.
  std::vector<PhysicsWorld::Event> events;
  events.swap(impl_->events);
  owner_->Deliver(events);
}

namespace {

// The velocity a collider had before the step (so a landing reports its
// impact speed, not the speed left after it).
Vec3 VelocityOf(const ColliderProxy& p) {
  const BodyProxy* body = p.part != nullptr ? p.part : p.follows;
  // A collider without a body counts as standing still, even if its transform was moved.
  return body != nullptr ? body->velocityBefore : Vec3::Zero();
}

// The contact as seen from body 0 of the manifold (fromA) or from body 1:
// the point on the other side's surface, the normal pointing from it.
Collision ContactFrom(const btManifoldPoint& pt, bool fromA) {
  // Bullet's normal points from body 1 to body 0. A box lying on the ground gets (0, 1, 0) from
  // its own side, and the ground gets (0, -1, 0).
  Collision c;
  c.point = FromBt(fromA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
  c.normal = FromBt(fromA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB);
  return c;
}

}  // namespace

// Compares the pairs Bullet has in contact now with those of the last step. New pairs queue an
// entered event for both sides, and trigger pairs that are gone queue a left event. Nothing is
// delivered here; Simulate does that once the scene is settled.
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
    // A manifold without points means only that the bounds overlap.
    if (points == 0) continue;
    int best = 0;
    for (int j = 1; j < points; ++j) {
      // Distances are negative for overlap, so of 0.001 and -0.02 the second, deeper point is
      // chosen.
      if (m->getContactPoint(j).getDistance() < m->getContactPoint(best).getDistance()) best = j;
    }
    const btManifoldPoint& pt = m->getContactPoint(best);
    ColliderProxy* a = ResolveProxy(m->getBody0(), pt.m_index0);
    ColliderProxy* b = ResolveProxy(m->getBody1(), pt.m_index1);
    if (a == nullptr || b == nullptr || a == b) continue;
    // Bullet may list the two bodies in either order; sorting by address gives the same key each
    // time.
    const ContactPair key = a < b ? ContactPair{a, b} : ContactPair{b, a};
    Collision onA;
    const bool was = before.contains(key);
    // Only a new pair has to come within the touch distance. With points 0.01 apart a known pair
    // stays in contact while a new one is not yet counted, so a slight wobble does not cause
    // repeated events.
    if (!was && pt.getDistance() > kTouchDistance) continue;
    // The same two colliders can turn up in more than one manifold; the first one counts.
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
    // After a swap, a is manifold body 1, so the side has to be flipped to match.
    onA = ContactFrom(pt, !swapped);
    Collider& ca = *a->collider;
    Collider& cb = *b->collider;
    if (ca.IsTrigger() || cb.IsTrigger()) {
      events.push_back({Kind::TriggerEntered, &ca, &cb, {}});
      events.push_back({Kind::TriggerEntered, &cb, &ca, {}});
      continue;
    }
    // This side minus the other: a box falling at 5 onto still ground gets (0, -5, 0), and the
    // ground gets (0, 5, 0).
    onA.relativeVelocity = VelocityOf(*a) - VelocityOf(*b);
    Collision onB = ContactFrom(pt, swapped);
    onB.relativeVelocity = -onA.relativeVelocity;
    events.push_back({Kind::CollisionEntered, &ca, &cb, onA});
    events.push_back({Kind::CollisionEntered, &cb, &ca, onB});
  }
  // Walks the ordered list and not the set, whose order depends on addresses. The proxies are
  // still valid, because Unplace drops a collider's pairs. Solid pairs that part are forgotten
  // without an event.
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

// --- Queries ---------------------------------------------------------------------------

namespace {

struct RayHitRecord {
  ColliderProxy* proxy;
  float fraction;
  btVector3 normal;
  int triangle;
};

// Collects accepted ray hits: the closest only, or all of them.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(QueryFilter f, bool all) : filter(f), collectAll(all) {}
  QueryFilter filter;
  bool collectAll;
  std::vector<RayHitRecord> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // This Bullet field has two meanings: the triangle for a mesh, and the child index for a
    // compound. ResolveProxy uses it as the second, and the triangle number is kept further down
    // only for a mesh with its own object.
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* p = ResolveProxy(r.m_collisionObject, child);
    // Returning the fraction unchanged rejects the hit without shortening the ray, so things
    // behind the rejected part can still be found.
    if (p == nullptr || !filter.Accepts(*p)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const int triangle = p->object && p->mesh ? child : -1;
    if (collectAll) {
      hits.push_back({p, static_cast<float>(r.m_hitFraction), normal, triangle});
      // The fraction stays at its start value, so Bullet does not drop hits further along the ray.
      return m_closestHitFraction;
    }
    if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    hits.assign(1, {p, static_cast<float>(r.m_hitFraction), normal, triangle});
    // Shortens the ray to this hit, so Bullet can skip whatever lies beyond it.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }
};

float RayLength(float maxDistance) {
  // Negative lengths and NaN become 0, which callers take as no hit. An infinite length is cut
  // down below, because Bullet needs a finite end point.
  if (!(maxDistance > 0)) return 0;
  return std::min(maxDistance, kMaxRayLength);
}

RaycastHit MakeHit(const RayHitRecord& r, const Ray& ray, float length) {
  RaycastHit hit;
  // Bullet reports hits as a share of the ray: 0.25 on a length of 40 is a distance of 10.
  hit.distance = r.fraction * length;
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = Normalized(FromBt(r.normal));
  hit.collider = r.proxy->collider;
  hit.triangleIndex = r.triangle;
  return hit;
}

}  // namespace

bool PhysicsScene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layers,
                           QueryTriggers triggers) {
  const float length = RayLength(maxDistance);
  if (length == 0 || SqrLength(ray.direction) == 0) return false;
  Sync();
  RayCollector collector({layers, triggers}, false);
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.GetPoint(length));
  impl_->dynamics.rayTest(from, to, collector);
  // On a miss, the caller's hit is left untouched.
  if (collector.hits.empty()) return false;
  hit = MakeHit(collector.hits.front(), ray, length);
  return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Ray& ray, float maxDistance,
                                                 LayerMask layers, QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  const float length = RayLength(maxDistance);
  if (length == 0 || SqrLength(ray.direction) == 0) return out;
  Sync();
  RayCollector collector({layers, triggers}, true);
  impl_->dynamics.rayTest(ToBt(ray.origin), ToBt(ray.GetPoint(length)), collector);
  auto& hits = collector.hits;
  // Nearest first; then keep each collider's first hit only.
  std::stable_sort(hits.begin(), hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    return a.fraction < b.fraction;
  });
  // A ray can cross several triangles of one mesh. Sorted hits A 0.2, A 0.3 and B 0.5 give A at
  // 0.2 and B at 0.5.
  std::unordered_set<const ColliderProxy*> seen;
  for (const RayHitRecord& r : hits) {
    if (seen.insert(r.proxy).second) out.push_back(MakeHit(r, ray, length));
  }
  return out;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  // Rejects negative values and NaN. Zero is allowed and tests a sphere of the smallest dimension,
  // in effect a point.
  if (!(radius >= 0)) return out;
  Sync();
  btSphereShape sphere(std::max(radius, kMinDimension));
  // The probe is never added to the world, so it needs no removal and other queries do not see it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setUserIndex(kQueryObject);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

  struct Collector : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::unordered_set<const ColliderProxy*> seen;
    std::vector<Collider*>* out = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      // Bullet may pass the probe as either object, so the collider is taken from the side that is
      // not the probe.
      const bool firstIsProbe = w0->getCollisionObject() == probe;
      ColliderProxy* p = firstIsProbe ? ResolveProxy(w1->getCollisionObject(), i1)
                                      : ResolveProxy(w0->getCollisionObject(), i0);
      // One collider can give several contact points; seen keeps it from being listed twice.
      if (p != nullptr && filter.Accepts(*p) && seen.insert(p).second) {
        out->push_back(p->collider);
      }
      return 0;
    }
  } collector;
  collector.filter = {layers, triggers};
  collector.probe = &probe;
  collector.out = &out;
  impl_->dynamics.contactTest(&probe, collector);
  return out;
}

// Sweeps a capsule, given by the centres of its two caps, along direction and reports the nearest
// accepted hit. On a miss, hit is left untouched.
bool PhysicsScene::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                               RaycastHit& hit, float maxDistance, LayerMask layers,
                               QueryTriggers triggers, const SceneObject* ignore) {
  const float length = RayLength(maxDistance);
  const Vec3 dir = Normalized(direction);
  if (length == 0 || SqrLength(dir) == 0) return false;
  Sync();
  const Vec3 axis = point2 - point1;
  const float height = Length(axis);
  // Bullet's capsule stands along y and is turned to the given axis. When the two points coincide
  // there is no axis to turn to, and the capsule is a sphere.
  const Quat turn = height > kEpsilon ? Quat::FromToRotation(Vec3::Up(), axis) : Quat::Identity();
  btCapsuleShape capsule(std::max(radius, kMinDimension), height);
  const Vec3 mid = (point1 + point2) * 0.5f;
  const btTransform from(ToBt(turn), ToBt(mid));
  const btTransform to(ToBt(turn), ToBt(mid + dir * length));

  struct Collector : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    ColliderProxy* best = nullptr;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderProxy* p = ResolveProxy(r.m_hitCollisionObject, child);
      if (p == nullptr || !filter.Accepts(*p)) return m_closestHitFraction;
      // Hits can arrive in any order, so a farther one must not replace the nearest so far.
      if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      best = p;
      normal = normalInWorld
                   ? r.m_hitNormalLocal
                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      triangle = p->object && p->mesh ? child : -1;
      return r.m_hitFraction;
    }
  } collector;
  // CharacterMover passes its own object as ignore; otherwise its sweep would hit the capsule it
  // starts in.
  collector.filter = {layers, triggers, ignore};
  impl_->dynamics.convexSweepTest(&capsule, from, to, collector);
  if (collector.best == nullptr) return false;
  hit.distance = collector.m_closestHitFraction * length;
  hit.normal = Normalized(FromBt(collector.normal));
  hit.point = mid + dir * hit.distance - hit.normal * radius;
  hit.collider = collector.best->collider;
  hit.triangleIndex = collector.triangle;
  return true;
}

}  // namespace engine
