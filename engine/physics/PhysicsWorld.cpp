/*
 * Owns the default physics scene and the local ones, decides which of them an object belongs in,
 * and turns contact events into hook calls on components. The frame steps only the default scene,
 * through PhysicsStep. Whichever scene is simulated, its step ends by passing the events it
 * gathered to Deliver. Local scenes last until they are destroyed by hand or EndFrame finds their
 * engine scene no longer loaded.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world)
    : world_(&world), default_(std::make_unique<PhysicsScene>(*this, world, nullptr)) {}

PhysicsWorld::~PhysicsWorld() {
  locals_.clear();
  default_.reset();
}

PhysicsScene& PhysicsWorld::CreateLocalScene(Scene& scene) {
  // Keeps at most one local scene per engine scene, which LocalScene relies on when it returns the
  // first match.
  if (PhysicsScene* existing = LocalScene(scene)) return *existing;
  locals_.push_back(std::make_unique<PhysicsScene>(*this, *world_, &scene));
  return *locals_.back();
}

PhysicsScene* PhysicsWorld::LocalScene(const Scene& scene) const {
  for (const auto& local : locals_) {
    if (local->GetScene() == &scene) return local.get();
  }
  return nullptr;
}

void PhysicsWorld::DestroyLocalScene(Scene& scene) {
  std::erase_if(locals_, [&](const auto& local) { return local->GetScene() == &scene; });
}

PhysicsScene& PhysicsWorld::SceneOf(const SceneObject& object) {
  if (!locals_.empty()) {
    // An object in no engine scene, or in one without a local scene, falls through to the default.
    if (Scene* scene = object.GetScene()) {
      if (PhysicsScene* local = LocalScene(*scene)) return *local;
    }
  }
  return *default_;
}

void PhysicsWorld::PhysicsStep(World& world, float step) {
  (void)world;
  if (autoSimulation_) default_->Simulate(step);
}

void PhysicsWorld::EndFrame(World& world) {
  if (locals_.empty()) return;
  // A local scene goes with its engine scene.
  const std::vector<Scene*> loaded = world.LoadedScenes();
  std::erase_if(locals_, [&](const auto& local) {
    return std::find(loaded.begin(), loaded.end(), local->GetScene()) == loaded.end();
  });
}

void PhysicsWorld::Deliver(std::vector<Event>& events) {
  using Kind = Event::Kind;
  // Hooks may destroy components or change an object's list, so the targets are collected first
  // and held as Refs, which read null once their component is gone.
  std::vector<Ref<Component>> targets;
  for (Event& e : events) {
    Collider* self = e.self.Get();
    // Events whose collider on either side is already gone are dropped.
    if (self == nullptr || !e.other) continue;
    // Components of the collider's object, then of its body's object.
    targets.clear();
    auto add = [&](const SceneObject& object) {
      for (const auto& c : object.Components()) targets.emplace_back(c.get());
    };
    add(self->Object());
    Rigidbody* body = self->AttachedRigidbody();
    // Skipped when the body sits on the collider's own object, whose components would otherwise
    // hear the event twice.
    if (body != nullptr && &body->Object() != &self->Object()) add(body->Object());

    const char* hook = e.kind == Kind::TriggerEntered ? "OnTriggerEntered"
                       : e.kind == Kind::TriggerLeft  ? "OnTriggerLeft"
                                                      : "OnCollisionEntered";
    for (const Ref<Component>& ref : targets) {
      Component* c = ref.Get();
      Collider* other = e.other.Get();
      if (other == nullptr) break;  // an earlier hook destroyed it
      // Checked just before each call, because an earlier hook may have destroyed or disabled this
      // component. Only this target is skipped, whereas a lost other collider ends the event.
      if (c == nullptr || !c->IsActiveAndEnabled()) continue;
      GuardedCall([c] { return c->DisplayName(); }, hook, [&] {
        switch (e.kind) {
          case Kind::TriggerEntered:
            c->OnTriggerEntered(*other);
            break;
          case Kind::TriggerLeft:
            c->OnTriggerLeft(*other);
            break;
          case Kind::CollisionEntered: {
            // Each component gets its own copy, so changes one hook makes do not reach the next.
            // The colliders are looked up again because hooks run in between.
            Collision collision = e.collision;
            collision.collider = other;
            collision.rigidbody = other->AttachedRigidbody();
            collision.thisCollider = e.self.Get();
            c->OnCollisionEntered(collision);
            break;
          }
        }
      });
    }
  }
}

PhysicsWorld& Physics(World& world) {
  if (PhysicsWorld* physics = world.GetService<PhysicsWorld>()) return *physics;
  return world.AddService(std::make_unique<PhysicsWorld>(world));
}

}  // namespace engine
