// The per-frame cost of the animation and particle services: many soldiers'
// state machines, and the particles of a busy firefight.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticlePresets.h"

namespace {

using namespace engine;

// State alone moves a soldier between Idle and Walk: 1 leads to Walk, any other value back to
// Idle. Transitions and conditions refer to states and parameters by name, so a renamed one must
// change everywhere in here.
std::shared_ptr<AnimatorController> SoldierController() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {AnimatorParameter::Int("State"), AnimatorParameter::Trigger("Dead")};
  AnimatorLayer& base = c->layers.emplace_back();
  using Mode = AnimatorConditionMode;
  base.states.push_back(
      {.name = "Idle",
       .length = 2.0f,
       .loop = true,
       .pose = PoseKind::Idle,
       .transitions = {{.destination = "Walk", .conditions = {{Mode::Equals, "State", 1}}}}});
  // The two step events make a walking soldier pay for event delivery too, which an idle one does
  // not.
  base.states.push_back(
      {.name = "Walk",
       .length = 1.0f,
       .loop = true,
       .pose = PoseKind::Walk,
       .events = {{0.25f, "StepLeft"}, {0.75f, "StepRight"}},
       .transitions = {{.destination = "Idle", .conditions = {{Mode::NotEqual, "State", 1}}}}});
  base.states.push_back({.name = "Dead", .pose = PoseKind::Dead});
  // Applies from whichever state is current, so Idle and Walk need no transition to Dead of their
  // own.
  base.anyStateTransitions.push_back({.destination = "Dead", .conditions = {{Mode::If, "Dead"}}});
  return c;
}

// 500 animators, half walking (with step events), on 1/120 s frames.
void BM_FrameOf500Animators(benchmark::State& state) {
  World world;
  const auto controller = SoldierController();
  int steps = 0;
  for (int i = 0; i < 500; ++i) {
    auto* a = world.CreateObject("Soldier")->AddComponent<Animator>(controller);
    // Odd soldiers get 1 and walk, even ones get 0 and stay idle: 250 of each.
    a->SetInteger("State", i % 2);
    a->StateEvents.Add([&steps](const AnimatorEvent&) { ++steps; });
  }
  // One untimed step keeps work done only on the first frame out of the measurement.
  world.StepFrame();
  for (auto _ : state) world.StepFrame();
  // Keeps the counter in use, so the compiler cannot discard the handlers' work.
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FrameOf500Animators)->Unit(benchmark::kMicrosecond);

// 20 looping fires and 10 smoke plumes kept going: about 1,100 live particles.
void BM_FrameOfParticles(benchmark::State& state) {
  World world;
  for (int i = 0; i < 20; ++i)
    world.CreateObject("Fire")->AddComponent<ParticleEffect>(ParticlePresets::Fire());
  for (int i = 0; i < 10; ++i) {
    ParticleEffectSettings smoke = ParticlePresets::Smoke();
    // Without looping, the plumes could run out during the warm-up and leave only the fires to
    // measure.
    smoke.looping = true;
    world.CreateObject("Smoke")->AddComponent<ParticleEffect>(smoke);
  }
  for (int i = 0; i < 600; ++i) world.StepFrame();  // 5 s: steady state
  std::size_t live = 0;
  // Counted once, before timing starts. The items per second below assume that the number stays
  // near this value, which is why the warm-up comes first.
  for (const ParticleEffect* fx : world.FindObjectsOfType<ParticleEffect>())
    live += fx->ParticleCount();
  state.counters["particles"] = static_cast<double>(live);
  for (auto _ : state) world.StepFrame();
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(live));
}
BENCHMARK(BM_FrameOfParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
