#include "HeadlessRunner.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "core/AppEnvironment.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/Reachability.h"
#include "persistence/stash/PassPhraseSetting.h"

namespace app {
namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) {
  g_interrupted = true;
}

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int RunHeadless(const Options& options, const engine::DataFolder& folder) {
  // Another phrase than the one the settings were sealed with would make them
  // unreadable and then overwrite them: no start without it.
  const auto passPhrase = Persistence::PassPhraseSetting::Resolve(options.passPhraseFile);
  if (!passPhrase) {
    fmt::print(stderr, "sniper: cannot use the pass phrase file\n");
    return 1;
  }
  std::unique_ptr<engine::Clock> clock;
  if (options.headless) {
    clock = std::make_unique<engine::VirtualClock>();
  } else {
    clock = std::make_unique<engine::SystemClock>();
  }
  const bool realTime = clock->IsRealTime();
  engine::World world(std::move(clock), options.seed.value_or(SeedFromClock()));
  world.CreateScene("GameZudEduvov", true);

  Persistence::StashContext settingsStore(folder.Path(), *passPhrase);
  settingsStore.mainThread = &world.GetMainThreadQueue();
  std::unique_ptr<engine::IReachability> reachability;
  if (options.headless) {
    reachability = std::make_unique<engine::FakeReachability>();
  } else {
    reachability = std::make_unique<engine::Reachability>();
  }
  reachability->SetForcedOffline(options.offline);
  world.AddService(std::make_unique<Managers::AppEnvironment>(std::move(settingsStore),
                                                              std::move(reachability)));

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const double cpuStart = ProcessCpuSeconds();
  const auto framePeriod = std::chrono::duration<double>(1.0 / world.GetTime().TargetFrameRate());
  auto nextFrame = std::chrono::steady_clock::now();
  std::uint64_t frames = 0;
  while (!g_interrupted && (!options.frames || frames < *options.frames)) {
    world.StepFrame();
    ++frames;
    if (realTime) {
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(framePeriod);
      std::this_thread::sleep_until(nextFrame);
      if (frames % static_cast<std::uint64_t>(world.GetTime().TargetFrameRate()) == 0) {
        engine::Log::Infof("[Game]: {} frames, {:.1f} s of game time", frames,
                           world.GetTime().GameTime());
      }
    }
  }
  world.Quit();
  const double cpu = ProcessCpuSeconds() - cpuStart;

  fmt::print("frames: {}\n", frames);
  fmt::print("game time: {:.3f} s\n", world.GetTime().GameTime());
  fmt::print("cpu time per frame: {:.3f} us\n", frames > 0 ? cpu * 1e6 / frames : 0.0);
  return 0;
}

}  // namespace app
