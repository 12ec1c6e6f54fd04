// The frame loop's own cost: components called every frame, and routines
// resumed by the scheduler.

#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// A little per-frame work, as a gameplay component would do.
struct Spinner : Component {
  float angle = 0;
  void EachFrame() override {
    angle += 90.0f * GetWorld().GetTime().DeltaTime();
    GetTransform().SetLocalRotation(Quat::Euler(0, angle, 0));
  }
};

void BM_FrameOf10kComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10'000; ++i) world.CreateObject("Spinner")->AddComponent<Spinner>();
  world.StepFrame();  // starts them
  for (auto _ : state) world.StepFrame();
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_FrameOf10kComponents)->Unit(benchmark::kMicrosecond);

struct Host : Component {};

Routine Ticker() {
  for (;;) co_await NextFrame{};
}

Routine Waiter() {
  for (;;) co_await WaitGameSeconds{0.0f};
}

// 10,000 routines each resumed once a frame: half on NextFrame, half on a
// game-time wait that is due every frame.
void BM_Resume10kRoutines(benchmark::State& state) {
  World world;
  Host* host = world.CreateObject("Host")->AddComponent<Host>();
  for (int i = 0; i < 5'000; ++i) {
    host->StartRoutine(Ticker());
    host->StartRoutine(Waiter());
  }
  world.StepFrame();
  for (auto _ : state) world.StepFrame();
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_Resume10kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Destroying a level: 10,000 objects under one root and 2,000 roots, freed at
// the end of one frame.
void BM_DestroyLevelOf12kObjects(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    engine::SceneObject* level = world->CreateObject("Level");
    for (int i = 0; i < 10'000; ++i) world->CreateObject("Prop", level)->AddComponent<Spinner>();
    std::vector<engine::SceneObject*> roots;
    for (int i = 0; i < 2'000; ++i) roots.push_back(world->CreateObject("Root"));
    state.ResumeTiming();
    world->Destroy(level);
    for (engine::SceneObject* r : roots) world->Destroy(r);
    world->StepFrame();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DestroyLevelOf12kObjects)->Unit(benchmark::kMillisecond);

}  // namespace
