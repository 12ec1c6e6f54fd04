// What sound costs: synthesising the game's sounds at start-up, and mixing
// on the audio thread (one device buffer with many voices playing).

#include "audio/GameSounds.h"
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_MakeGameSounds(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Audio::GameSounds sounds = Audio::GameSounds::Make(rate);
    benchmark::DoNotOptimize(sounds.rifleShot.get());
  }
}
BENCHMARK(BM_MakeGameSounds)->Arg(22050)->Arg(44100)->Unit(benchmark::kMillisecond);

// One 1024-frame buffer at 48 kHz (21 ms of sound) with N resampled voices.
void BM_MixBuffer(benchmark::State& state) {
  const Audio::GameSounds sounds = Audio::GameSounds::Make(44100);
  engine::Mixer mixer(48000);
  for (int i = 0; i < state.range(0); ++i) {
    mixer.Start(sounds.ambience[static_cast<std::size_t>(i) % 2],
                {0.5f, 0.5f, 1.0f + 0.01f * static_cast<float>(i), true});
  }
  std::vector<float> out(1024 * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024 * state.range(0));
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
