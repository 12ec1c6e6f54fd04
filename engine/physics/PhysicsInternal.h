#pragma once
// Internal to engine/physics: the Bullet-facing records behind colliders and
// bodies, and the state of a PhysicsScene. Not for game code.
//
// Every collider has a ColliderProxy. A solid box, sphere or capsule collider
// attached to a body is a child shape of that body's compound shape; every
// other collider (no body, a trigger, a mesh) has a collision object of its
// own. Collision objects carry their proxy in their user pointer and its
// kind in their user index; compound child shapes carry their ColliderProxy.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
          static_cast<float>(q.w())};
}

// Smallest dimension a shape is built with.
inline constexpr float kMinDimension = 1e-4f;

enum ProxyKind : int { kColliderObject = 1, kBodyObject = 2, kQueryObject = 3 };

struct BodyProxy;

struct ColliderProxy {
  Collider* collider = nullptr;
  std::size_t index = 0;         // in Impl::colliders
  BodyProxy* part = nullptr;     // body whose compound holds this shape
  BodyProxy* follows = nullptr;  // body this separate object rides with
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::shared_ptr<const TriangleMesh> mesh;   // keeps meshData's arrays alive
  std::unique_ptr<btCollisionObject> object;  // own object, when not a part
  Vec3 builtScale{1, 1, 1};
  Vec3 center{};       // the shape's local centre (unscaled)
  Mat4 lastMatrix;     // the object's placement when last read
  bool moved = false;  // since the last step
};

struct BodyProxy {
  Rigidbody* rigidbody = nullptr;
  std::size_t index = 0;  // in Impl::bodies
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> parts;
  std::vector<ColliderProxy*> followers;
  Mat4 lastMatrix;
  Vec3 velocityBefore{};  // linear velocity before the current step
  bool moved = false;
};

// A pair of colliders in contact, ordered by proxy address.
struct ContactPair {
  ColliderProxy* a = nullptr;
  ColliderProxy* b = nullptr;
  friend bool operator==(const ContactPair&, const ContactPair&) = default;
};
struct ContactPairHash {
  std::size_t operator()(const ContactPair& p) const {
    return std::hash<const void*>()(p.a) * 31u ^ std::hash<const void*>()(p.b);
  }
};

struct PhysicsWorld::Event {
  enum class Kind { TriggerEntered, TriggerLeft, CollisionEntered };
  Kind kind;
  Ref<Collider> self;   // receives the hook
  Ref<Collider> other;  // the collider handed to it
  Collision collision;  // CollisionEntered: from self's side (pointers refreshed at delivery)
};

// Decides which broadphase pairs need a narrow-phase test this step: those
// where at least one side has a dynamic body that is awake, or was moved (by
// its transform, a kinematic body's included) since the last step. Pairs of
// colliders standing still keep the contacts they had.
class SceneDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

struct PhysicsScene::Impl {
  Impl();
  btDefaultCollisionConfiguration configuration;
  SceneDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::vector<ContactPair> touching;  // pairs in contact after the last step, in contact order
  std::uint64_t syncedChanges = ~std::uint64_t{0};  // World::TransformChangeCount at the last sync
  bool dirty = true;  // something was added or rebuilt since the last sync
  std::vector<PhysicsWorld::Event> events;
};

// The collider behind a collision object (and, for a body, its child shape).
ColliderProxy* ResolveProxy(const btCollisionObject* object, int childIndex);
// Whether the proxy's collision object counts as awake for contact pairs.
bool ProxyIsLive(const btCollisionObject* object);

}  // namespace engine
