/*
 * Steps one world frame by frame until a signal, the world's own quit or the frame limit ends the
 * loop, then quits the world and prints the run's figures. A real-time run sleeps between frames,
 * while a virtual-clock run goes straight on to the next.
 */
#include "HeadlessRunner.h"

#include "GameApp.h"
#include "engine/log/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

namespace app {
namespace {

// Set from the signal handler and polled between frames, so an interrupted run still reaches Quit
// and the printed figures.
std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) { g_interrupted = true; }

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

int RunHeadless(const Options& options, const engine::DataFolder& folder) {
  const bool realTime = !options.headless;
  std::unique_ptr<engine::World> world = CreateGameWorld(options, realTime, folder);
  if (!world) return 1;

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const double cpuStart = ProcessCpuSeconds();
  const auto framePeriod = std::chrono::duration<double>(1.0 / world->GetTime().TargetFrameRate());
  auto nextFrame = std::chrono::steady_clock::now();
  std::uint64_t frames = 0;
  while (!g_interrupted && !world->IsQuitting() &&
         (!options.frames || frames < *options.frames)) {
    world->StepFrame();
    ++frames;
    if (realTime) {
      // Deadlines advance from the previous deadline, not from now, so one slow frame is made up
      // by shorter sleeps instead of delaying all later frames.
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(framePeriod);
      std::this_thread::sleep_until(nextFrame);
      if (frames % static_cast<std::uint64_t>(world->GetTime().TargetFrameRate()) == 0) {
        engine::Log::Infof("[Game]: {} frames, {:.1f} s of game time", frames,
                           world->GetTime().GameTime());
      }
    }
  }
  world->Quit();
  const double cpu = ProcessCpuSeconds() - cpuStart;

  fmt::print("frames: {}\n", frames);
  fmt::print("game time: {:.3f} s\n", world->GetTime().GameTime());
  // CPU time leaves out the sleeps: 0.5 s over 1000 frames prints 500 us. A run of no frames
  // prints 0.
  fmt::print("cpu time per frame: {:.3f} us\n", frames > 0 ? cpu * 1e6 / static_cast<double>(frames) : 0.0);
  return 0;
}

}  // namespace app
