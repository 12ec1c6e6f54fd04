// The tween runner's cost: advancing 10,000 running tweens by one frame.

#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kTweens = 10'000;
constexpr float kFrame = 1.0f / 120.0f;

// Float values through a getter and setter (interface counters, opacities),
// each on its own ease, looping for ever so every frame does full work.
void BM_Advance10kValueTweens(benchmark::State& state) {
  World world;
  TweenRunner& tweens = Tweens(world);
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    tweens.TweenFloat([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
        .SetEase(static_cast<Ease>(i % (static_cast<int>(Ease::InOutBounce) + 1)))
        .SetLoops(kInfiniteLoops, LoopType::Yoyo);
  }
  for (auto _ : state) {
    tweens.Advance(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance10kValueTweens)->Unit(benchmark::kMicrosecond);

// Local positions of 10,000 scene objects (each a target checked every frame).
void BM_Advance10kPositionTweens(benchmark::State& state) {
  World world;
  TweenRunner& tweens = Tweens(world);
  for (int i = 0; i < kTweens; ++i) {
    SceneObject* o = world.CreateObject("Mover");
    tweens.TweenLocalPosition(o, {0, 1.0f + 0.001f * i, 0}, 1.0f)
        .SetLoops(kInfiniteLoops, LoopType::Yoyo);
  }
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Advance10kPositionTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
