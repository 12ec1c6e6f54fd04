#pragma once
// Builds the game's world: the clock, the engine services (input, audio,
// haptics, tweens) and the game scene, the same for the headless and the windowed
// runner.

#include "CommandLine.h"
#include "engine/core/World.h"

#include <memory>

namespace app {

// `realTime`: the operating system's clocks; otherwise the virtual clock
// (1/120 s a frame), as tests, screenshots and headless runs use.
std::unique_ptr<engine::World> CreateGameWorld(const Options& options, bool realTime);

// Frame-time figures over a run.
struct FrameStats {
  double averageMs = 0, p90Ms = 0, p99Ms = 0, worstMs = 0;
};
FrameStats ComputeFrameStats(std::vector<double> frameMs);

}  // namespace app
