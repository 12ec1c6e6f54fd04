#pragma once
// Builds the game's world: the clock, the engine services (input, audio,
// haptics, tweens, content, physics, navigation), the application environment
// and the game scene, the same for the headless and the windowed runner.

#include "CommandLine.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

#include <memory>
#include <string_view>

namespace app {

// `realTime`: the operating system's clocks; otherwise the virtual clock
// (1/120 s a frame), as tests, screenshots and headless runs use.
//
// The application environment: the settings store in `folder`, sealed with
// the pass phrase setting, and the reachability (the system's in real time, a
// hand-set one reporting online otherwise; --offline forces either offline).
// Null, with a message printed, when the pass phrase file cannot be used: the
// settings would not open and the next save would overwrite them.
std::unique_ptr<engine::World> CreateGameWorld(const Options& options, bool realTime,
                                               const engine::DataFolder& folder);

// Frame-time figures over a run.
struct FrameStats {
  double averageMs = 0, p90Ms = 0, p99Ms = 0, worstMs = 0;
};
FrameStats ComputeFrameStats(std::vector<double> frameMs);

}  // namespace app
