// A physics scene on Bullet: queries. See PhysicsScene.cpp.

#include "engine/physics/PhysicsScene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Layer, trigger and ignore filter shared by the queries.
struct QueryFilter {
  LayerMask layers;
  QueryTriggers triggers;
  const SceneObject* ignore = nullptr;

  // The layer is read from the collider's object at query time. A null ignore switches that test
  // off; otherwise colliders on objects below the ignored one are passed over.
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
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kColliderObject) {
      return Accepts(*static_cast<const ColliderProxy*>(o->getUserPointer()));
    }
    // A body can carry colliders with different layers and trigger flags, so refusing it here
    // could lose a part that qualifies. It passes, and addSingleResult filters the part that was
    // really hit. Objects of neither kind are refused.
    return o->getUserIndex() == kBodyObject;
  }
};

}  // namespace

// --- Queries ---------------------------------------------------------------------------

namespace {

// One hit in Bullet's terms. The fraction runs from 0 at the ray's start to 1 at its end, so it
// means a distance only together with the length of that cast.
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
    // Bullet uses this one field for a triangle of a mesh and for a child of a compound shape.
    // ResolveProxy needs it to tell which collider of a body was hit; -1 stands for no index.
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* p = ResolveProxy(r.m_collisionObject, child);
    // Returning the fraction unchanged leaves the ray at its present length, so a refused collider
    // does not hide an accepted one behind it.
    if (p == nullptr || !filter.Accepts(*p)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The index is a triangle only for a mesh collider with a collision object of its own. For a
    // part of a body it may be a child number, so -1 is reported instead.
    const int triangle = p->object && p->mesh ? child : -1;
    // m_closestHitFraction stays at its initial 1 in this mode. Lowering it would make Bullet drop
    // the hits farther along the ray.
    if (collectAll) {
      hits.push_back({p, static_cast<float>(r.m_hitFraction), normal, triangle});
      return m_closestHitFraction;
    }
    if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    // Closest mode keeps a single record, replaced by each nearer or equally near hit. The lowered
    // fraction then lets Bullet skip whatever lies beyond it.
    hits.assign(1, {p, static_cast<float>(r.m_hitFraction), normal, triangle});
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }
};

float RayLength(float maxDistance) {
  // Written as a negation so that NaN gives 0 too, which callers take as "no query". An infinite
  // distance is cut to kMaxRayLength, because Bullet needs a finite end point.
  if (!(maxDistance > 0)) return 0;
  return std::min(maxDistance, kMaxRayLength);
}

// The length must be the one the ray was cast with: a fraction of 0.25 on a ray of 40 gives a
// distance of 10.
RaycastHit MakeHit(const RayHitRecord& r, const Ray& ray, float length) {
  RaycastHit hit;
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
  // A ray without length or direction hits nothing. On this and every other false return, hit is
  // left as the caller passed it.
  if (length == 0 || SqrLength(ray.direction) == 0) return false;
  // Brings the physics side up to date with the transforms, so that objects moved since the last
  // step are found in their present places.
  Sync();
  RayCollector collector({layers, triggers}, false);
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.GetPoint(length));
  impl_->dynamics.rayTest(from, to, collector);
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
  // Bullet reports hits in the order it visits objects, not by distance. Hits A 0.5, B 0.2, A 0.3
  // sort to B 0.2, A 0.3, A 0.5, and the result is B, then A at 0.3.
  auto& hits = collector.hits;
  // Nearest first; then keep each collider's first hit only.
  std::stable_sort(hits.begin(), hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    return a.fraction < b.fraction;
  });
  std::unordered_set<const ColliderProxy*> seen;
  for (const RayHitRecord& r : hits) {
    if (seen.insert(r.proxy).second) out.push_back(MakeHit(r, ray, length));
  }
  return out;
}

// Returns each touched collider once, in the order Bullet reports them, which is not by distance.
std::vector<Collider*> PhysicsScene::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  // Refuses negative and NaN radii. Zero is allowed and becomes a sphere of kMinDimension, in
  // effect a point test.
  if (!(radius >= 0)) return out;
  Sync();
  btSphereShape sphere(std::max(radius, kMinDimension));
  // The probe and its shape live on the stack and are never added to the world; contactTest needs
  // them only during the call.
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
      // Bullet may put the probe on either side of a contact, so the other side, with its own
      // index, has to be picked out before resolving.
      const bool firstIsProbe = w0->getCollisionObject() == probe;
      ColliderProxy* p = firstIsProbe ? ResolveProxy(w1->getCollisionObject(), i1)
                                      : ResolveProxy(w0->getCollisionObject(), i0);
      // One pair can give several contact points, and a body several parts. The set lets each
      // collider through once, and only after the filter has accepted it.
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

// Sweeps a capsule, whose end spheres are centred on point1 and point2, along direction without
// turning it, and reports the first accepted collider.
bool PhysicsScene::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                               RaycastHit& hit, float maxDistance, LayerMask layers,
                               QueryTriggers triggers, const SceneObject* ignore) {
  const float length = RayLength(maxDistance);
  // Made unit length so that the sweep below covers exactly length; a zero direction is caught by
  // the next check.
  const Vec3 dir = Normalized(direction);
  if (length == 0 || SqrLength(dir) == 0) return false;
  Sync();
  const Vec3 axis = point2 - point1;
  const float height = Length(axis);
  // Bullet's capsule stands along its local up axis and is turned onto the line between the
  // points. Points that almost coincide give no direction to turn to, so it stays upright.
  const Quat turn = height > kEpsilon ? Quat::FromToRotation(Vec3::Up(), axis) : Quat::Identity();
  // Bullet counts the height between the sphere centres, without the caps: points 1.2 apart with
  // radius 0.4 make a capsule 2.0 long.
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
      // As with rays, a refused hit leaves the sweep at its present length, so colliders behind it
      // are still found.
      if (p == nullptr || !filter.Accepts(*p)) return m_closestHitFraction;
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
  collector.filter = {layers, triggers, ignore};
  impl_->dynamics.convexSweepTest(&capsule, from, to, collector);
  if (collector.best == nullptr) return false;
  // How far the capsule travels before touching, not the distance from either point to the
  // surface.
  hit.distance = collector.m_closestHitFraction * length;
  hit.normal = Normalized(FromBt(collector.normal));
  hit.point = mid + dir * hit.distance - hit.normal * radius;
  hit.collider = collector.best->collider;
  hit.triangleIndex = collector.triangle;
  return true;
}

}  // namespace engine
