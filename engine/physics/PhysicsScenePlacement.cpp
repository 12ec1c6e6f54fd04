// A physics scene on Bullet: shapes and placements, colliders and bodies in
// and out, reading transforms (Sync). See PhysicsScene.cpp.

#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bodies slower than this (m/s, rad/s) for a while fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// --- Shapes and placements ---------------------------------------------------

Vec3 AbsScale(Vec3 s) {
  // Sizes must be positive even on a mirrored object: a scale of (-2, 1, 1) builds the same box as
  // (2, 1, 1).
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
      // A size or scale of zero on one axis would give a shape with no thickness, so each half
      // extent is kept at kMinDimension or more.
      half = Max(half, Vec3::One() * kMinDimension);
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps its margin inside the box; small boxes need a small one.
      const float smallest = std::min({half.x, half.y, half.z});
      // With a smallest half extent of 0.1 the margin is 0.02; from 0.2 upwards it stays at 0.04.
      box->setMargin(std::min(0.04f, smallest * 0.2f));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      // A Bullet sphere has one radius, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
      // becomes 1.5.
      const float r = std::max(shape.radius * std::max({a.x, a.y, a.z}), kMinDimension);
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int d = shape.direction;
      // The two axes across the capsule; for direction 1 (y) they are 2 (z) and 0 (x). The larger
      // of their scales widens the radius, while the scale along the axis stretches the height.
      const int o1 = (d + 1) % 3;
      const int o2 = (d + 2) % 3;
      const float r = std::max(shape.radius * std::max(Axis(a, o1), Axis(a, o2)), kMinDimension);
      const float h = shape.height * Axis(a, d);
      // Bullet wants the height without the round ends, while ColliderShape gives the full one.
      // Radius 0.5 and height 2 at scale (1, 2, 1) give a full height of 4 and a cylinder of 3. A
      // capsule shorter than its diameter gets 0, which is a sphere.
      const float cylinder = std::max(0.0f, h - 2.0f * r);
      if (d == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (d == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ColliderShape::Kind::Mesh: {
      const TriangleMesh* mesh = shape.mesh.get();
      if (mesh == nullptr || mesh->TriangleCount() == 0) return nullptr;
      // Bullet follows the indices without checking them, so one index past the vertices would
      // read foreign memory. The whole mesh is refused here, before the proxy keeps anything of
      // it.
      for (std::uint32_t i : mesh->indices) {
        if (i >= mesh->vertices.size()) {
          Log::Warningf("[{}]: mesh index {} is past its {} vertices; the mesh is left out",
                        p.collider->DisplayName(), i, mesh->vertices.size());
          return nullptr;
        }
      }
      // The vertex array below only points into the mesh's own arrays. This reference keeps them
      // alive even if the collider is given another mesh before the proxy is rebuilt.
      p.mesh = shape.mesh;
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(mesh->TriangleCount());
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
      part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::uint32_t));
      part.m_numVertices = static_cast<int>(mesh->vertices.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
      part.m_vertexStride = static_cast<int>(sizeof(Vec3));
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      p.meshData = std::make_unique<btTriangleIndexVertexArray>();
      p.meshData->addIndexedMesh(part, PHY_INTEGER);
      auto shapePtr = std::make_unique<btBvhTriangleMeshShape>(p.meshData.get(), true);
      // The shape applies the scale while the arrays stay as they are, so objects of different
      // scale can share one TriangleMesh.
      if (!(a == Vec3::One())) shapePtr->setLocalScaling(ToBt(a));
      return shapePtr;
    }
  }
  return nullptr;
}

// Carries no scale, since a Bullet transform is rigid; scale goes into the shapes and their
// offsets instead.
btTransform BodyTransform(const Transform& t) {
  return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

// Where a collider's own collision object stands: its object's placement with
// the shape's (scaled) centre offset.
btTransform ColliderTransform(const Transform& t, Vec3 center) {
  const Quat rot = t.Rotation();
  // The offset uses the signed scale, unlike the sizes, so a mirrored object also mirrors its
  // centre. A centre of (0, 1, 0) at scale 2 lies 2 units along the object's own up axis.
  const Vec3 pos = t.Position() + rot * Scale(center, t.LossyScale());
  return btTransform(ToBt(rot), ToBt(pos));
}

// A part's placement relative to its body's object.
btTransform PartTransform(const Transform& body, const Transform& part, Vec3 center) {
  const Quat inv = Inverse(body.Rotation());
  const Quat partRot = part.Rotation();
  const Vec3 partPos = part.Position() + partRot * Scale(center, part.LossyScale());
  // The offset is in world units, because the body's transform has no scale to apply to it.
  // Without rotation, a body at (10, 0, 0) and a part at (12, 0, 0) give (2, 0, 0).
  return btTransform(ToBt(Normalized(inv * partRot)), ToBt(inv * (partPos - body.Position())));
}

// Tells a real change from rounding noise: origins within 1e-5 count as equal. The rotation test
// takes the absolute dot product because q and -q are the same rotation.
bool Near(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

// The index is looked up each time rather than stored, because Bullet fills the gap of a removed
// child with the last one. Returns -1 if the shape is not in the compound.
int ChildIndexOf(const btCompoundShape& compound, const btCollisionShape* shape) {
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    if (compound.getChildShape(i) == shape) return i;
  }
  return -1;
}

}  // namespace

// --- Colliders in and out --------------------------------------------------------

namespace {

// Brings Bullet's mass, inertia and kinematic flag in line with the Rigidbody. It runs when the
// body enters the world and again whenever its parts change, as inertia depends on the compound.
void ApplyMass(BodyProxy& bp) {
  Rigidbody& rb = *bp.rigidbody;
  btRigidBody& body = *bp.body;
  const bool kinematic = rb.IsKinematic();
  // Both flags are cleared first, so a body that was kinematic does not stay unmovable once it
  // becomes dynamic.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  const float mass = kinematic ? 0.0f : rb.Mass();
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (bp.compound->getNumChildShapes() > 0) {
      bp.compound->calculateLocalInertia(mass, inertia);
    } else {
      // Without parts there is no extent to work from. The factor is 2/5 · r² with r = 0.5, so a
      // mass of 10 gets an inertia of 1 on each axis.
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid sphere of radius 0.5
    }
  }
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
}

}  // namespace

// A collider is in one scene at most; one that already has a scene is left there. Even a collider
// with nothing to collide with gets a proxy, so a later rebuild can place it.
void PhysicsScene::AddCollider(Collider& c) {
  if (c.scene_ != nullptr) return;
  auto proxy = std::make_unique<ColliderProxy>();
  ColliderProxy& p = *proxy;
  p.collider = &c;
  p.index = impl_->colliders.size();
  // Proxies are held by pointer so their addresses stay fixed while the list grows or is
  // reordered; Bullet's user pointers and the contact pairs rely on that.
  impl_->colliders.push_back(std::move(proxy));
  c.scene_ = this;
  c.proxy_ = &p;
  Place(p);
}

void PhysicsScene::RemoveCollider(Collider& c) {
  if (c.scene_ != this) return;
  auto* p = static_cast<ColliderProxy*>(c.proxy_);
  Unplace(*p);
  const std::size_t index = p->index;
  auto& list = impl_->colliders;
  // The last proxy takes the freed slot and its index is corrected: removing slot 1 of 4 moves
  // slot 3 to slot 1. Every index must match its slot for this to work.
  if (index + 1 != list.size()) {
    std::swap(list[index], list.back());
    list[index]->index = index;
  }
  list.pop_back();
  c.scene_ = nullptr;
  c.proxy_ = nullptr;
}

// Keeps the proxy and its slot and renews only what Place builds, so it can be called while Sync
// walks the lists by index.
void PhysicsScene::RebuildCollider(Collider& c) {
  if (c.scene_ != this) return;
  auto* p = static_cast<ColliderProxy*>(c.proxy_);
  Unplace(*p);
  Place(*p);
}

// Turning the trigger flag on or off can move the collider between a body's compound and an object
// of its own, so changing a flag would not be enough.
void PhysicsScene::UpdateTrigger(Collider& c) {
  RebuildCollider(c);
}

// Builds the shape and decides where it lives: in a body's compound or in a collision object of
// its own. The proxy must be unplaced or new, as nothing here releases an earlier placement.
void PhysicsScene::Place(ColliderProxy& p) {
  Collider& c = *p.collider;
  const Transform& t = c.GetTransform();
  const ColliderShape shape = c.Shape();
  p.builtScale = t.LossyScale();
  p.center = shape.center;
  p.shape = BuildShape(p, shape, p.builtScale);
  p.lastMatrix = t.LocalToWorld();
  impl_->dirty = true;
  // The proxy stays listed without shape or object; Sync and BoundsOf both allow for that.
  if (!p.shape) return;
  p.shape->setUserPointer(&p);

  // The nearest body in this scene on the collider's object or an ancestor.
  BodyProxy* body = nullptr;
  for (const SceneObject* o = &c.Object(); o != nullptr && body == nullptr; o = o->Parent()) {
    for (Rigidbody* rb : o->GetComponents<Rigidbody>()) {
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
  // Triggers stay out of the compound because the no-response flag belongs to a whole collision
  // object, not to one child shape. A mesh under a kinematic body also goes the separate way,
  // without the warning.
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
  impl_->dynamics.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
  impl_->dynamics.updateSingleAabb(&o);
  // The object is asleep from the start, so this mark is what gets its pairs tested in the next
  // step.
  p.moved = true;
  if (body != nullptr) {
    // Through this link the dispatcher skips pairs between the body and its follower, and treats
    // the follower as live while the body is awake.
    p.follows = body;
    body->followers.push_back(&p);
  }
}

// Undoes either kind of placement and does nothing to a proxy that has none. Raw pointers to the
// shape are withdrawn from the compound and the world before the shape is destroyed.
void PhysicsScene::Unplace(ColliderProxy& p) {
  if (p.part != nullptr) {
    BodyProxy& body = *p.part;
    body.compound->removeChildShape(p.shape.get());
    std::erase(body.parts, &p);
    p.part = nullptr;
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
  std::erase_if(impl_->touching,
                [&](const ContactPair& pair) { return pair.a == &p || pair.b == &p; });
  // The order matters: the shape refers to meshData, which in turn points into the mesh's arrays.
  p.shape.reset();
  p.meshData.reset();
  p.mesh.reset();
  p.moved = false;
}

void PhysicsScene::PartsChanged(BodyProxy& body) {
  // Comes before ApplyMass because the compound's inertia is computed from its local bounds.
  body.compound->recalculateLocalAabb();
  ApplyMass(body);
  btRigidBody& rb = *body.body;
  if (rb.getBroadphaseHandle() != nullptr) {
    // Cached contacts may name parts by their old child indices.
    impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rb.getBroadphaseHandle(),
                                                                     &impl_->dispatcher);
    impl_->dynamics.updateSingleAabb(&rb);
    // A part being removed has already lost its link to the body here, so Unplace erases that
    // part's pairs itself.
    std::erase_if(impl_->touching, [&](const ContactPair& pair) {
      return pair.a->part == &body || pair.b->part == &body;
    });
  }
  rb.activate(true);
  body.moved = true;
  impl_->dirty = true;
}

Bounds PhysicsScene::BoundsOf(const Collider& c) {
  Sync();
  const auto* p = static_cast<const ColliderProxy*>(c.proxy_);
  if (p == nullptr || !p->shape) return {};
  btVector3 lo, hi;
  // A proxy with a shape but no object is always a part, so p->part can be followed in the other
  // branch.
  if (p->object) {
    p->shape->getAabb(p->object->getWorldTransform(), lo, hi);
  } else {
    const BodyProxy& body = *p->part;
    const int i = ChildIndexOf(*body.compound, p->shape.get());
    if (i < 0) return {};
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
  // Set before the colliders are rebuilt below, since Place recognises a body by its scene_ and
  // reaches it through proxy_.
  rb.scene_ = this;
  rb.proxy_ = &bp;

  const Transform& t = rb.GetTransform();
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
  // The component keeps spin in degrees per second and Bullet in radians: 180 becomes about 3.14.
  bp.body->setAngularVelocity(ToBt(rb.angularVelocity_ * kDeg2Rad));

  // Colliders already in the scene on this object or below now belong to it.
  std::vector<Collider*> below;
  rb.Object().GetComponentsInChildren<Collider>(below);
  for (Collider* c : below) {
    // Place looks for the nearest body again, so a collider under a nested Rigidbody stays with
    // that one.
    if (c->scene_ == this) RebuildCollider(*c);
  }
  impl_->dirty = true;
}

void PhysicsScene::EnterBody(BodyProxy& bp) {
  Rigidbody& rb = *bp.rigidbody;
  btRigidBody& body = *bp.body;
  // Mass has to be set before the body is added, because the world turns its gravity into a force
  // using the mass at that moment.
  ApplyMass(bp);
  // Bullet keeps a share (1 - damping)^t of the velocity after t seconds, so this form yields
  // exp(-drag · t) whatever the step length. Drag 1 gives a damping of about 0.63 and leaves about
  // 61% after half a second.
  const float linear = Clamp01(1.0f - std::exp(-rb.Drag()));
  const float angular = Clamp01(1.0f - std::exp(-rb.AngularDrag()));
  body.setDamping(linear, angular);
  int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!rb.UseGravity()) flags |= BT_DISABLE_WORLD_GRAVITY;
  body.setFlags(flags);
  impl_->dynamics.addRigidBody(&body, btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
  // The flag only stops the world from assigning gravity; a body that had gravity before would
  // keep the old value without this.
  if (!rb.UseGravity()) body.setGravity(btVector3(0, 0, 0));
  // Forced, because Bullet ignores an ordinary state change on a body in DISABLE_DEACTIVATION, and
  // a formerly kinematic body could then never fall asleep.
  body.forceActivationState(rb.IsKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  if (rb.IsKinematic()) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
}

void PhysicsScene::RefreshBody(Rigidbody& rb) {
  if (rb.scene_ != this) return;
  auto& bp = *static_cast<BodyProxy*>(rb.proxy_);
  // Saved because EnterBody zeroes the velocities of a kinematic body; a dynamic one gets them
  // back and keeps its motion through a change of mass or drag.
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
  // Handed back to the component, so AddBody can resume the motion if the body enters a scene
  // again.
  rb.velocity_ = FromBt(bp->body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(bp->body->getAngularVelocity()) * kRad2Deg;

  // A copy, because Unplace erases entries from both lists while the loop runs.
  std::vector<ColliderProxy*> orphans = bp->parts;
  orphans.insert(orphans.end(), bp->followers.begin(), bp->followers.end());
  for (ColliderProxy* p : orphans) Unplace(*p);
  std::erase_if(impl_->touching,
                [&](const ContactPair& pair) { return pair.a->part == bp || pair.b->part == bp; });
  impl_->dynamics.removeRigidBody(bp->body.get());

  const std::size_t index = bp->index;
  auto& list = impl_->bodies;
  std::unique_ptr<BodyProxy> gone = std::move(list[index]);
  if (index + 1 != list.size()) {
    list[index] = std::move(list.back());
    list[index]->index = index;
  }
  list.pop_back();
  // Cleared before the orphans are placed, so their search for a body passes over this one.
  rb.scene_ = nullptr;
  rb.proxy_ = nullptr;
  gone.reset();

  // Colliders that stay active stand alone (or join a body further up).
  for (ColliderProxy* p : orphans) {
    if (p->collider->Object().ActiveInHierarchy()) Place(*p);
  }
  impl_->dirty = true;
}

// --- Reading transforms ---------------------------------------------------------------

void PhysicsScene::Sync() {
  const std::uint64_t changes = world_->TransformChangeCount();
  if (!impl_->dirty && changes == impl_->syncedChanges) return;
  // Bodies go first and handle their own parts; SyncOwn then takes the colliders with an object.
  // Rebuilds on the way keep the length and order of both lists.
  for (std::size_t i = 0; i < impl_->bodies.size(); ++i) SyncBody(*impl_->bodies[i]);
  for (std::size_t i = 0; i < impl_->colliders.size(); ++i) SyncOwn(*impl_->colliders[i]);
  impl_->syncedChanges = world_->TransformChangeCount();
  // Cleared last, because rebuilds during the two loops set it again.
  impl_->dirty = false;
}

void PhysicsScene::SyncBody(BodyProxy& bp) {
  Rigidbody& rb = *bp.rigidbody;
  const Transform& t = rb.GetTransform();
  const Mat4& m = t.LocalToWorld();
  if (!(m == bp.lastMatrix)) {
    const btTransform placed = BodyTransform(t);
    btRigidBody& body = *bp.body;
    // The motion state and the body both get the new pose, so neither can bring back the old one.
    bp.motion->setWorldTransform(placed);
    body.setWorldTransform(placed);
    if (!rb.IsKinematic()) {
      // A dynamic body jumps without blending from its old place. For a kinematic body the old
      // pose is left, as Bullet derives its velocity from the distance between the two.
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
    // Scale is built into the shape, and a part moved out from under the body no longer belongs to
    // its compound; both need a rebuild rather than a new offset.
    if (!stillBelow || !Approximately(pt.LossyScale(), p->builtScale, 1e-5f)) {
      RebuildCollider(*p->collider);
      continue;
    }
    const int i = ChildIndexOf(*bp.compound, p->shape.get());
    if (i < 0) continue;
    const btTransform local = PartTransform(t, pt, p->center);
    // When the body itself moves, its parts' world matrices change too, but their local placement
    // does not, so usually nothing is updated here.
    if (!Near(local, bp.compound->getChildTransform(i))) {
      // The false puts off the bounds update, which is done once after the loop however many parts
      // moved.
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
  // Parts are read by SyncBody, and a collider with an empty shape has nothing to move.
  if (!p.object) return;
  const Transform& t = p.collider->GetTransform();
  const Mat4& m = t.LocalToWorld();
  if (m == p.lastMatrix) return;
  // A scale going from 1 to 2 rebuilds the shape; a difference below the tolerance, such as
  // 1.000001, only moves the object.
  if (!Approximately(t.LossyScale(), p.builtScale, 1e-5f)) {
    RebuildCollider(*p.collider);
    return;
  }
  p.object->setWorldTransform(ColliderTransform(t, p.center));
  impl_->dynamics.updateSingleAabb(p.object.get());
  p.lastMatrix = m;
  p.moved = true;
}

}  // namespace engine
