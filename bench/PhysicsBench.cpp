// Physics and navigation at level scale: the rifle's aim rays, the bullet-time
// kit's all-hits rays, agents walking, and rebuilding the navigation surface.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/reflect/ComponentRegistry.h"

namespace {

using namespace engine;

// A 200 m × 200 m ground of 1 m × 2 m-triangle quads, 2 m apart (20,000 triangles).
std::shared_ptr<TriangleMesh> GroundMesh() {
  auto mesh = std::make_shared<TriangleMesh>();
  constexpr int kQuads = 100;
  constexpr float kStep = 2.0f;
  // Both loops run to kQuads inclusive, since 100 quads in a row need 101 vertices. Coordinates go
  // from -100 to -100 + 100 * 2 = 100, which gives 10,201 vertices in all.
  for (int z = 0; z <= kQuads; ++z) {
    for (int x = 0; x <= kQuads; ++x) {
      mesh->vertices.push_back({-100 + x * kStep, 0, -100 + z * kStep});
    }
  }
  for (int z = 0; z < kQuads; ++z) {
    for (int x = 0; x < kQuads; ++x) {
      // The stride is the 101 vertices of a row, not the 100 quads. For x = 2, z = 1 the corner is
      // 1 * 101 + 2 = 103, its neighbour in x is 104, and the two in the next row are 204 and 205.
      const auto i = static_cast<std::uint32_t>(z * (kQuads + 1) + x);
      const std::uint32_t row = kQuads + 1;
      // The two triangles share the diagonal from i + 1 to i + row. Both list their corners in the
      // same turning sense, so both normals point to +Y; swapping two indices of one would turn
      // that half of the quad over.
      mesh->indices.insert(mesh->indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  return mesh;
}

// The level: ground, 300 buildings and covers, 100 soldiers with a body
// capsule and a head on layer 3, and 50 helper triggers on layer 2.
void BuildLevel(World& world, std::vector<Vec3>* heads = nullptr) {
  // Every draw advances the world's generator, so adding, removing or reordering draws moves
  // whatever is placed later and changes the level being measured.
  Random& random = world.GetRandom();
  world.CreateObject("Ground")->AddComponent<MeshCollider>()->SetMesh(GroundMesh());
  for (int i = 0; i < 300; ++i) {
    SceneObject* o = world.CreateObject("Cover");
    const Vec3 size{random.Range(1.0f, 8.0f), random.Range(1.0f, 6.0f), random.Range(1.0f, 8.0f)};
    // Half the height goes into y so that the base rests on the ground at 0: a cover 4 m high is
    // centred at y = 2.
    o->GetTransform().SetPosition(
        {random.Range(-95.0f, 95.0f), size.y * 0.5f, random.Range(-95.0f, 95.0f)});
    o->GetTransform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
    o->AddComponent<BoxCollider>()->SetSize(size);
  }
  for (int i = 0; i < 100; ++i) {
    SceneObject* soldier = world.CreateObject("Soldier");
    soldier->SetLayer(kTargetLayer);
    const Vec3 at{random.Range(-90.0f, 90.0f), 1, random.Range(-90.0f, 90.0f)};
    soldier->GetTransform().SetPosition(at);
    // Kinematic bodies are not pulled down by gravity, so the head positions collected below still
    // hold after the world has been stepped.
    soldier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    soldier->AddComponent<CapsuleCollider>();
    SceneObject* head = world.CreateObject("Head", soldier);
    head->SetLayer(kTargetLayer);
    head->GetTransform().SetLocalPosition({0, 0.85f, 0});
    head->AddComponent<SphereCollider>()->SetRadius(0.15f);
    // This is the head's world position, y = 1 + 0.85 = 1.85. The plain sum is right only while
    // the soldier is neither rotated nor scaled.
    if (heads != nullptr) heads->push_back(at + Vec3{0, 0.85f, 0});
  }
  for (int i = 0; i < 50; ++i) {
    SceneObject* o = world.CreateObject("Helper");
    o->SetLayer(kIgnoreQueriesLayer);
    o->GetTransform().SetPosition({random.Range(-90.0f, 90.0f), 1, random.Range(-90.0f, 90.0f)});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({6, 4, 6});
    box->SetIsTrigger(true);
  }
}

// 1,000 aim rays (2,000 m, targets only) from a sniper's post at soldiers' heads.
void BM_AimRaycasts1000(benchmark::State& state) {
  World world;
  PhysicsWorld& physics = Physics(world);
  std::vector<Vec3> heads;
  BuildLevel(world, &heads);
  // One frame runs before timing, so first-frame work for the new objects stays out of the figure.
  world.StepFrame(0.02);
  // The post stands 30 m up and outside the covers' ±95 m area, so the rays slant down across the
  // level.
  const Vec3 post{0, 30, -120};
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // With 100 heads, i % 100 aims at each head ten times per pass. The 5 cm shift keeps the ray
      // off the exact centre but well inside the 15 cm head sphere.
      const Vec3 aim = heads[static_cast<std::size_t>(i) % heads.size()] + Vec3{0.05f, 0, 0};
      RaycastHit hit;
      // The mask leaves ground and covers out, so they can't block a shot. The farthest head is
      // about 230 m away, so the 2,000 m limit cuts no ray short.
      hits += physics.Raycast(Ray(post, aim - post), hit, 2000, LayerMask::Of(kTargetLayer));
    }
  }
  // The total must be used somewhere, or the compiler could treat the counting as dead work.
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AimRaycasts1000)->Unit(benchmark::kMicrosecond);

// The same rays against everything but layer 2, every hit sorted by distance.
void BM_RaycastAll1000(benchmark::State& state) {
  World world;
  PhysicsWorld& physics = Physics(world);
  std::vector<Vec3> heads;
  BuildLevel(world, &heads);
  world.StepFrame(0.02);
  const Vec3 post{0, 30, -120};
  std::size_t hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const Vec3 aim = heads[static_cast<std::size_t>(i) % heads.size()];
      // No mask is passed here, so ground and covers along the ray count as well as soldiers, and
      // one ray can add several hits.
      hits += physics.RaycastAll(Ray(post, aim - post), 2000).size();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RaycastAll1000)->Unit(benchmark::kMicrosecond);

// One physics step of the level with 100 falling crates.
void BM_PhysicsStepLevel(benchmark::State& state) {
  World world;
  Physics(world);
  BuildLevel(world);
  for (int i = 0; i < 100; ++i) {
    SceneObject* o = world.CreateObject("Crate");
    // Crates form an upright grid, ten to a row, using the remainder for x and integer division
    // for height. Crate 37 gets x = 7 * 3 - 15 = 6 and y = 5 + 3 * 2 = 11.
    o->GetTransform().SetPosition(
        {static_cast<float>(i % 10) * 3 - 15, 5.0f + static_cast<float>(i / 10) * 2, 0});
    o->AddComponent<BoxCollider>();
    o->AddComponent<Rigidbody>();
  }
  world.StepFrame(0.02);
  PhysicsScene& scene = Physics(world).DefaultScene();
  // Simulate is called on the scene directly, which leaves the rest of a frame out of the timing.
  // The scene is not reset between passes, so the crates keep falling from where the last step
  // left them.
  for (auto _ : state) scene.Simulate(0.02f);
}
BENCHMARK(BM_PhysicsStepLevel)->Unit(benchmark::kMicrosecond);

// Rebuilding the surface of a 200 m × 200 m level with its 300 covers.
// The argument is the tile size in metres: 0 builds the level as one tile on
// one thread, 32 (the default) in tiles on worker threads.
void BM_NavSurfaceRebuild200m(benchmark::State& state) {
  World world;
  BuildLevel(world);
  NavSurface* surface = world.CreateObject("Level")->AddComponent<NavSurface>();
  surface->settings.layers = kDefaultQueryLayers & ~LayerMask::Of(kTargetLayer);
  surface->settings.tileSize = static_cast<float>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
  state.counters["polygons"] = static_cast<double>(surface->PolygonCount());
}
BENCHMARK(BM_NavSurfaceRebuild200m)
    ->ArgName("tileSize")
    ->Arg(0)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A shipped level's surface (180 m × 240 m of height-field ground, its props,
// 0.5 m cells) without the covers the route set-up adds; the argument is the
// tile size as above.
void BM_NavSurfaceBuildShippedLevel(benchmark::State& state) {
  World world;
  auto& content = world.AddService(
      std::make_unique<ContentService>(world, MakeGameRegistry(), SNIPER_SOURCE_DIR "/content"));
  SceneObject* level = content.Instantiate("LevelPrefabs/ForestCamp");
  NavSurface* surface = level != nullptr ? level->GetComponentInChildren<NavSurface>() : nullptr;
  if (surface == nullptr) {
    state.SkipWithError("no level or no navigation surface");
    return;
  }
  surface->settings.tileSize = static_cast<float>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
  state.counters["polygons"] = static_cast<double>(surface->PolygonCount());
}
BENCHMARK(BM_NavSurfaceBuildShippedLevel)
    ->ArgName("tileSize")
    ->Arg(0)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 100 agents walking across the level: one frame of the navigation service.
void BM_Agents100OneFrame(benchmark::State& state) {
  World world;
  BuildLevel(world);
  NavSurface* surface = world.CreateObject("Level")->AddComponent<NavSurface>();
  surface->settings.layers = kDefaultQueryLayers & ~LayerMask::Of(kTargetLayer);
  // The surface has to exist before the loop below, which looks up starting points on it.
  surface->BuildNavMesh();
  // The surface is built; the level's colliders are no longer needed here.
  Random& random = world.GetRandom();
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    SceneObject* o = world.CreateObject("Walker");
    Vec3 at;
    // A random point may fall inside a cover, so each walker starts from a point found on the
    // surface within 10 m of it.
    Navigation(world).SamplePosition({random.Range(-80.0f, 80.0f), 0, random.Range(-80.0f, 80.0f)},
                                     10, at);
    o->GetTransform().SetPosition(at);
    agents.push_back(o->AddComponent<NavAgent>());
  }
  for (NavAgent* a : agents) {
    a->SetDestination({random.Range(-90.0f, 90.0f), 0, random.Range(-90.0f, 90.0f)});
  }
  NavigationWorld& navigation = Navigation(world);
  // Two frames pass before timing, so the agents' start-up is not counted.
  world.StepFrame(1.0 / 60.0);
  world.StepFrame(1.0 / 60.0);
  // Only the navigation service is updated, not the whole world, so other per-frame work is not
  // measured.
  for (auto _ : state) navigation.Update(world);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Agents100OneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
