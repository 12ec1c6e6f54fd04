// A barrel's blast at level scale: the shot barrel among 50 loose rigid
// bodies and 20 characters (health on the root, a head and a body collider
// below it), all inside its radius. The blast's own work (the query, the
// throws, the damage, the chain of the barrel itself and of two barrels
// beside it), and the blast followed by the first second of the bodies'
// flight.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hazards/ExplosionObjects.h"

namespace {

using namespace engine;

struct BlastYard {
  std::unique_ptr<World> world;
  Behaviours::ExplosionObjects* barrel = nullptr;
};

BlastYard MakeYard() {
  BlastYard yard;
  yard.world = std::make_unique<World>();
  World& world = *yard.world;
  auto& content = world.AddService(
      std::make_unique<ContentService>(world, MakeGameRegistry(), SNIPER_SOURCE_DIR "/content"));
  Physics(world);
  SceneObject* ground = world.CreateObject("Ground");
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});

  Random& random = world.GetRandom();
  for (int i = 0; i < 50; ++i) {
    SceneObject* crate = world.CreateObject("Crate");
    crate->GetTransform().SetPosition(
        {random.Range(-7.0f, 7.0f), random.Range(0.5f, 1.5f), random.Range(-7.0f, 7.0f)});
    crate->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetMass(5);
    body->SetIsKinematic(true);
  }
  for (int i = 0; i < 20; ++i) {
    SceneObject* character = world.CreateObject("Soldier");
    character->SetLayer(kTargetLayer);
    character->GetTransform().SetPosition(
        {random.Range(-6.0f, 6.0f), 0, random.Range(-6.0f, 6.0f)});
    auto* health = character->AddComponent<Controller::DamageManager>();
    health->hp = 70;
    SceneObject* head = world.CreateObject("Head", character);
    head->GetTransform().SetLocalPosition({0, 1.7f, 0});
    head->AddComponent<SphereCollider>()->SetRadius(0.16f);
    SceneObject* torso = world.CreateObject("Body", character);
    torso->GetTransform().SetLocalPosition({0, 0.8f, 0});
    torso->AddComponent<CapsuleCollider>();
  }
  // The shot barrel and two beside it, from the game's template.
  for (Vec3 at : {Vec3{0, 0, 0}, Vec3{2.5f, 0, 1}, Vec3{-2, 0, -2.5f}}) {
    SceneObject* barrel = content.Instantiate("Hazards/FuelBarrel");
    barrel->GetTransform().SetPosition(at);
    if (yard.barrel == nullptr) yard.barrel = barrel->GetComponent<Behaviours::ExplosionObjects>();
  }
  world.StepFrame(1.0 / 60.0);  // everything started
  return yard;
}

void BM_BarrelBlastAmong50BodiesAnd20Characters(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BlastYard yard = MakeYard();
    state.ResumeTiming();
    yard.barrel->Explode();
    benchmark::DoNotOptimize(yard.barrel->Colliders.size());
    state.PauseTiming();
    yard.world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BarrelBlastAmong50BodiesAnd20Characters)->Unit(benchmark::kMicrosecond);

void BM_BarrelBlastAndTheFirstSecondOfFlight(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BlastYard yard = MakeYard();
    state.ResumeTiming();
    yard.barrel->Explode();
    for (int frame = 0; frame < 60; ++frame) yard.world->StepFrame(1.0 / 60.0);
    state.PauseTiming();
    yard.world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BarrelBlastAndTheFirstSecondOfFlight)->Unit(benchmark::kMillisecond);

}  // namespace
