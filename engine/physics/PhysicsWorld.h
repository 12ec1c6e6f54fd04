#pragma once
// PhysicsWorld: the engine service that runs physics (Bullet underneath).
//
// Installing it: the app adds it once when it sets up its world,
//   world.AddService(std::make_unique<PhysicsWorld>(world));
// and Physics(world) finds it (adding one on first use if none was added, so
// tests and tools need no set-up; add it explicitly before the first frame in
// the game, since adding a service while the frame runs its services is not
// allowed).
//
// Each physics step of the frame (World::StepFrame, step 3; none at time scale
// 0) steps the default physics scene by the step's game seconds, so physics
// follows the time scale. After the step the trigger and collision hooks
// (Component::OnTriggerEntered / OnTriggerLeft / OnCollisionEntered) are
// delivered, in contact order, to every active and enabled component of both
// objects (and of an attached body's object). Pairs are reported when at least
// one side has a body or has moved: a collider moved by its transform (code, a
// navigation agent, a character mover) enters triggers like a body does; two
// colliders that both stand still never do. A collider that is disabled or
// destroyed leaves its pairs without OnTriggerLeft.
//
// Local scenes: CreateLocalScene(scene) gives one engine scene its own
// physics scene, stepped only by hand (PhysicsScene::Simulate); it is
// destroyed with DestroyLocalScene or when its engine scene is unloaded. The
// colliders of an object join the physics scene of its engine scene when they
// are enabled.
//
// SetAutoSimulation(false) stops the frame from stepping the default scene;
// code then calls DefaultScene().Simulate itself.
//
// The queries here run on the default scene (see PhysicsScene.h).

#include <memory>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

class SceneObject;

class PhysicsWorld final : public WorldService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  PhysicsScene& DefaultScene() { return *default_; }
  // A physics scene of its own for `scene` (the existing one when it has one).
  // Colliders already enabled in that scene stay where they are until they
  // are enabled again.
  PhysicsScene& CreateLocalScene(Scene& scene);
  // The local physics scene of `scene`, or nullptr.
  PhysicsScene* LocalScene(const Scene& scene) const;
  // Destroys the local physics scene of `scene`; its colliders and bodies
  // stay in no scene until enabled again. Unknown scenes are ignored.
  void DestroyLocalScene(Scene& scene);
  // The physics scene the colliders of `object` belong in.
  PhysicsScene& SceneOf(const SceneObject& object);

  bool AutoSimulation() const { return autoSimulation_; }
  void SetAutoSimulation(bool on) { autoSimulation_ = on; }

  // --- Queries on the default scene -----------------------------------------
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               LayerMask layers = kDefaultQueryLayers,
               QueryTriggers triggers = QueryTriggers::Collide) {
    return default_->Raycast(ray, hit, maxDistance, layers, triggers);
  }
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     LayerMask layers = kDefaultQueryLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide) {
    return default_->RaycastAll(ray, maxDistance, layers, triggers);
  }
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                       LayerMask layers = kDefaultQueryLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) {
    return default_->OverlapSphere(center, radius, layers, triggers);
  }

  // --- WorldService ---------------------------------------------------------
  int Order() const override { return -100; }
  void PhysicsStep(World& world, float step) override;
  void EndFrame(World& world) override;

 private:
  friend class PhysicsScene;
  // A hook to deliver after a step (see PhysicsScene::Simulate).
  struct Event;
  void Deliver(std::vector<Event>& events);

  World* world_;
  std::unique_ptr<PhysicsScene> default_;
  std::vector<std::unique_ptr<PhysicsScene>> locals_;
  bool autoSimulation_ = true;
};

// The world's physics service, added on first use when the world has none.
PhysicsWorld& Physics(World& world);

}  // namespace engine
