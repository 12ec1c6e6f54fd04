#pragma once
// The outside services the start-up brings up, one object each, so that a
// real service replaces its stand-in without the start-up sequence changing.
//
//   adManager   the "game configs" step: the ad layer is set up (the app's
//               step over the simulated SDK); done as soon as Initialize
//               returns.
//   analytics   the "user data" step, first: initialized, then waited for
//               frame by frame, without a time limit (it may ask for consent).
//   adControls  the "user data" step, second: the ad controls start the
//               SDK; initialized, then waited for
//               every 0.25 s for at most 7 s; the start-up goes on after that
//               whether or not it is ready.
//
// The app installs one StartupServices in the world before the start-up
// scene loads; AppInitializer finds it there. A slot left empty (or no
// StartupServices at all) is a service missing from this build: the step
// logs it and counts it as done, so the start-up never waits for ever.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/WorldService.h"

namespace Startup {

class IStartupService {
 public:
  virtual ~IStartupService() = default;
  // For log lines ("AdControls").
  virtual std::string_view Name() const = 0;
  // Starts bringing the service up; called once.
  virtual void Initialize() = 0;
  // Whether the service has reported that it is up.
  virtual bool Ready() const = 0;
};

// Ready from the moment it is initialized: what stands in for a service this
// build does not have yet. Initialize writes a trace line (`--trace`).
class ReadyAtOnceService final : public IStartupService {
 public:
  explicit ReadyAtOnceService(std::string name) : name_(std::move(name)) {}
  std::string_view Name() const override { return name_; }
  void Initialize() override;
  bool Ready() const override { return initialized_; }

 private:
  std::string name_;
  bool initialized_ = false;
};

class StartupServices final : public engine::WorldService {
 public:
  // Runs without a window to show the start-up (headless runs, tests, the
  // bot): the start-up takes no game time. Its frames run at pause factor 0,
  // every timed poll becomes a next-frame poll (but the ad controls' wait,
  // 28 polls of 0.25 s of real time at most, since the ad layer answers on
  // real time), the first frame is not waited for, and the pause factor
  // returns to 1 as the game scene is requested, so the game scene starts
  // at the same game time and physics phase as if it had been loaded first.
  bool skipWindowWaits = false;

  std::unique_ptr<IStartupService> adManager;
  std::unique_ptr<IStartupService> analytics;
  std::unique_ptr<IStartupService> adControls;

  // Every slot filled with a ReadyAtOnceService named after the service it
  // stands for ("AdManager", "AnalyticControl", "AdControls").
  static std::unique_ptr<StartupServices> StandIns();
};

}  // namespace Startup
