#pragma once
// A physics scene: one simulated world of colliders and bodies.
//
// The PhysicsWorld service owns them: the default scene, which holds the
// colliders of every engine scene and is stepped by the frame's physics steps,
// and local scenes (PhysicsWorld::CreateLocalScene), each holding the colliders
// of one engine scene and stepped only by hand (Simulate), e.g. to preview a
// trajectory without touching the game.
//
// Queries see the scene as it stands now: transforms changed since the last
// step (objects created, moved, re-parented or scaled this frame) are read
// before the query runs. Raw Collider pointers handed out are valid for the
// span of one call; RaycastHit keeps a Ref.
//
// Layers: a query takes a LayerMask; kDefaultQueryLayers ("everything") leaves
// out layer 2, the helper triggers that rays and bullets must not see.
// Rays of unlimited length are cast kMaxRayLength metres.
// Main thread only; never change the scene from inside a contact hook of the
// same scene's Simulate other than through the components' public calls.

#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class Scene;
class SceneObject;
class World;
struct BodyProxy;
struct ColliderProxy;

inline constexpr float kMaxRayLength = 10'000.0f;

class PhysicsScene {
 public:
  // Made by PhysicsWorld. `scene` is the engine scene of a local physics
  // scene, nullptr for the default one.
  PhysicsScene(PhysicsWorld& owner, World& world, Scene* scene);
  // Takes every collider and body still in it out (they stay in no scene).
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  bool IsLocal() const { return scene_ != nullptr; }
  // The engine scene of a local physics scene; nullptr for the default one.
  Scene* GetScene() const { return scene_; }

  // One simulation step of `seconds` game seconds: transforms are read, the
  // bodies move, dynamic poses are written to their transforms, then the
  // trigger and collision hooks are delivered. 0 or less does nothing.
  void Simulate(float seconds);

  // Metres per second²; (0, -9.81, 0) by default.
  Vec3 Gravity() const;
  void SetGravity(Vec3 gravity);

  // --- Queries --------------------------------------------------------------
  // The closest hit within maxDistance, if any. A ray that starts inside a
  // collider does not hit that collider.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               LayerMask layers = kDefaultQueryLayers,
               QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider the ray crosses within maxDistance, each once (its first
  // hit), nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     LayerMask layers = kDefaultQueryLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
  // The colliders touching or inside the sphere, each once, in the scene's
  // order of entry.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                       LayerMask layers = kDefaultQueryLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  // Sweeps a capsule (the segment point1–point2 grown by radius) along
  // `direction` and reports the first collider it would touch; hit.point is on
  // that collider's surface. Colliders of `ignore` and its descendants, if
  // given, are passed through.
  bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit,
                   float maxDistance = kInfinity, LayerMask layers = kDefaultQueryLayers,
                   QueryTriggers triggers = QueryTriggers::Collide,
                   const SceneObject* ignore = nullptr);

  std::size_t ColliderCount() const;
  std::size_t BodyCount() const;

  // Internal state, defined in PhysicsInternal.h (Bullet-facing).
  struct Impl;
  Impl& GetImpl() { return *impl_; }

 private:
  friend class Collider;
  friend class Rigidbody;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebuildCollider(Collider& collider);
  void UpdateTrigger(Collider& collider);
  Bounds BoundsOf(const Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Re-enters the body after a change of kind, mass, drag or gravity.
  void RefreshBody(Rigidbody& body);

  void Place(ColliderProxy& proxy);
  void Unplace(ColliderProxy& proxy);
  void PartsChanged(BodyProxy& body);
  void EnterBody(BodyProxy& body);
  // Reads the transforms that changed since the last sync.
  void Sync();
  void SyncBody(BodyProxy& body);
  void SyncOwn(ColliderProxy& proxy);
  void GatherContacts();

  PhysicsWorld* owner_;
  World* world_;
  Scene* scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
