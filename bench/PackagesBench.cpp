// The gameplay packages at level scale: kit bullets flying through a level
// of receivers (two all-hits probes per bullet per physics step), and
// waypoint movers walking their routes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/CameraPreset.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/packages/waypoints/WaypointPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

// 300 covers that show impacts and 100 soldiers on the target layer.
void BuildShootingRange(World& world) {
  Random& random = world.GetRandom();
  for (int i = 0; i < 300; ++i) {
    SceneObject* o = world.CreateObject("Cover");
    const Vec3 size{random.Range(1.0f, 8.0f), random.Range(1.0f, 6.0f), random.Range(1.0f, 8.0f)};
    o->GetTransform().SetPosition(
        {random.Range(-95.0f, 95.0f), size.y * 0.5f, random.Range(-95.0f, 95.0f)});
    o->AddComponent<BoxCollider>()->SetSize(size);
    o->AddComponent<HitReceiver>();
  }
  for (int i = 0; i < 100; ++i) {
    SceneObject* soldier = world.CreateObject("Soldier");
    soldier->SetLayer(kTargetLayer);
    soldier->GetTransform().SetPosition(
        {random.Range(-90.0f, 90.0f), 1, random.Range(-90.0f, 90.0f)});
    soldier->AddComponent<CapsuleCollider>();
    soldier->AddComponent<HitReceiver>();
  }
}

// A volley of 20 bullets from a post across the range, flown until every
// one has struck something or 40 physics steps have passed. Items: bullet
// physics steps.
void BM_BulletVolley20(benchmark::State& state) {
  World world;
  Physics(world);
  BuildShootingRange(world);
  SceneObject* camera = world.CreateObject("ActionCamera");
  camera->AddComponent<Camera>();
  camera->AddComponent<ActionCamera>()->presets.emplace_back(
      world.CreateObject("Preset")->AddComponent<CameraPreset>());
  world.StepFrame(0.02);
  Random& random = world.GetRandom();
  std::int64_t bulletSteps = 0;
  for (auto _ : state) {
    std::vector<Ref<Bullet>> volley;
    for (int i = 0; i < 20; ++i) {
      SceneObject* o = world.CreateObject("Bullet");
      o->GetTransform().SetPosition({random.Range(-50.0f, 50.0f), 1.5f, -120});
      o->GetTransform().SetEulerAngles({0, random.Range(-20.0f, 20.0f), 0});
      volley.emplace_back(o->AddComponent<Bullet>());
    }
    for (int step = 0; step < 40; ++step) {
      int flying = 0;
      for (const Ref<Bullet>& b : volley) flying += (b && !(b->IsFired() && !b->IsFlying()));
      if (flying == 0) break;
      bulletSteps += flying;
      world.StepFrame(0.02);
    }
    for (const Ref<Bullet>& b : volley) {
      if (b) world.Destroy(&b->Object());
    }
    world.StepFrame(0.0);
  }
  state.SetItemsProcessed(bulletSteps);
}
BENCHMARK(BM_BulletVolley20)->Unit(benchmark::kMicrosecond);

// 100 movers on transforms, each going round a route of 20 waypoints and
// pausing briefly at each: one frame.
void BM_WaypointMovers100(benchmark::State& state) {
  World world;
  Random& random = world.GetRandom();
  for (int m = 0; m < 100; ++m) {
    SceneObject* route = world.CreateObject("Route");
    auto* path = route->AddComponent<WaypointPath>();
    for (int w = 0; w < 20; ++w) {
      SceneObject* marker = world.CreateObject("WP" + std::to_string(w), route);
      marker->GetTransform().SetPosition(
          {random.Range(-90.0f, 90.0f), 0, random.Range(-90.0f, 90.0f)});
      path->waypoints.emplace_back(marker);
    }
    auto* mover = world.CreateObject("Runner")->AddComponent<WaypointMover>();
    mover->speed = 5;
    mover->SetPath(path);
    mover->waypointEvents.resize(20);
    for (auto& events : mover->waypointEvents) events.Add([mover] { mover->Pause(0.1f); });
    // Round and round, so every frame measured has them walking.
    mover->waypointEvents.back().Add([mover] { mover->Restart(); });
  }
  world.StepFrame(1.0 / 60.0);
  for (auto _ : state) world.StepFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_WaypointMovers100)->Unit(benchmark::kMicrosecond);

}  // namespace
