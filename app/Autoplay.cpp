/*
 * Runs the bot through a number of missions, prints a JSON line for each and a summary at the end.
 * BeginFrame lets the bot act, then EndFrame lets the observer look at the result, reports
 * finished missions and decides from the observer's phase whether the run goes on. The run ends
 * through finished_, and a non-empty failure_ is what turns the exit status to 1.
 * RunAutoplayHeadless builds the world, applies the options before the first frame, steps until
 * the end and then prints the summary.
 */
#include "Autoplay.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "BenchLevel.h"
#include "CommandLine.h"
#include "GameApp.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/player/PlayerController.h"
#include "persistence/PlayerData.h"

namespace app {
namespace {

std::atomic<bool> g_interrupted{false};

// The handler only sets the flag. The loop in RunAutoplayHeadless reads it between frames, so the
// frame under way completes and the summary is still printed.
extern "C" void OnAutoplayInterrupt(int) {
  g_interrupted = true;
}

// CPU time of the whole process, all threads together; time spent asleep is not counted. For
// example, tv_sec 2 and tv_nsec 500000000 give 2.5.
double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void PrintLine(const nlohmann::ordered_json& line) {
  fmt::print("{}\n", line.dump());
  // Standard output is buffered when it goes to a pipe or a file; the flush lets a reader see the
  // line at once.
  std::fflush(stdout);
}

}  // namespace

Autoplay::Autoplay(engine::World& world, int missions, std::uint64_t seed,
                   std::chrono::steady_clock::time_point started)
    : world_(world),
      missions_(missions),
      seed_(seed),
      observer_(world),
      bot_(world),
      started_(started) {}

Autoplay::~Autoplay() = default;

// The observer's callback and the bot both use the object ads_ owns through a raw pointer, so ads_
// may be replaced only together with both of them, as here.
void Autoplay::WatchAds() {
  ads_ = std::make_unique<AutoplayAds>(world_);
  bot_.WatchAds(ads_.get());
  observer_.CountAdCoins([ads = ads_.get()] { return ads->TotalCoins(); });
}

void Autoplay::EnableShopping() {
  shopping_ = true;
  bot_.EnableShopping();
}

void Autoplay::UseHand(const AutoplayHand& hand) { bot_.UseHand(hand); }

void Autoplay::BeginFrame(engine::World&) {
  // Release has lifted the finger by now; another step could put it down again.
  if (finished_) return;
  bot_.Step();
}

void Autoplay::EndFrame(engine::World&) {
  if (finished_) return;
  ++frames_;
  observer_.Observe();
  // Wall time from the steady clock, not the world's time, which runs on a virtual clock in a
  // headless run.
  const auto wallNow = [this] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  };
  // A negative value means "not reached yet", so each figure is taken once; one that is never
  // reached stays -1 in the summary.
  if (firstLevelWall_ < 0 && observer_.CurrentPhase() == MissionObserver::Phase::Playing) {
    firstLevelWall_ = wallNow();
  }
  if (firstAimWall_ < 0) {
    const Controller::PlayerController* player = Controller::PlayerController::player.Get();
    if (player != nullptr && player->isGunControl) firstAimWall_ = wallNow();
  }
  // Records go out before the failure check, so a mission that completes in the same frame as a
  // fault still gets its line and its place in the totals.
  for (const MissionRecord& record : observer_.TakeRecords()) Report(record);
  if (!observer_.Failure().empty()) {
    Stop(observer_.Failure());
    return;
  }
  using Phase = MissionObserver::Phase;
  switch (observer_.CurrentPhase()) {
    case Phase::WaitingForLevel:
      if (observer_.PhaseRealSeconds() > kFirstLevelLimit) {
        Stop(fmt::format("no level loaded within {:.0f} s", kFirstLevelLimit));
      }
      break;
    case Phase::Playing:
      // Tested before the limits, so a run that has its missions ends well. With 3 missions asked
      // for, the third record makes reported_ 3, but the run waits through Finished until the next
      // level is in play.
      if (reported_ >= missions_ || (untilWon_ && wins_ > 0)) {
        // The missions asked for are done and the game has gone on.
        finished_ = true;
        bot_.Release();
      } else if (observer_.MissionGameSeconds() > kMissionGameLimit) {
        Stop(fmt::format("stuck: no outcome within {:.0f} s of game time", kMissionGameLimit));
      } else if (observer_.PhaseRealSeconds() > kMissionRealLimit) {
        Stop(fmt::format("stuck: no outcome within {:.0f} s of real time", kMissionRealLimit));
      }
      break;
    case Phase::Finished:
      if (observer_.PhaseRealSeconds() > kBetweenMissionsLimit) {
        Stop(fmt::format("stuck: the next level did not load within {:.0f} s after the outcome",
                         kBetweenMissionsLimit));
      }
      break;
  }
}

void Autoplay::Report(const MissionRecord& record) {
  // The first record alone sets the starting coins, while coinsEnd_ is overwritten by each record,
  // so the summary spans the whole run.
  if (!haveCoinsStart_) {
    coinsStart_ = record.coinsBefore;
    haveCoinsStart_ = true;
  }
  coinsEnd_ = record.coinsAfter;
  ++reported_;
  (record.won ? wins_ : losses_)++;
  shots_ += record.shots;
  kills_ += record.kills;
  headShots_ += record.headShots;
  explosions_ += record.explosions;
  gameSeconds_ += record.gameSeconds;
  // Written by hand so that the game time has three decimals exactly.
  // The story fields only where the level has allies or an end line.
  std::string story;
  if (record.alliesAlive) story += fmt::format(",\"allies_alive\":{}", *record.alliesAlive);
  if (record.endLineCrossed)
    story += fmt::format(",\"end_line_crossed\":{}", *record.endLineCrossed ? "true" : "false");
  // Names pass through the JSON library for their quotes and escapes. Each optional part brings
  // its own leading comma, so leaving it out keeps the line valid. A game time of 41.2 prints as
  // 41.200.
  fmt::print(
      "{{\"level\":{},\"template\":{},\"weapon\":{},\"outcome\":\"{}\",\"shots\":{},\"kills\":{},"
      "\"head_shots\":{},\"explosions\":{},\"coins_before\":{},\"coins_after\":{},\"game_seconds\":"
      "{:.3f}{}{}{}}}\n",
      record.level, nlohmann::json(record.templateName).dump(),
      nlohmann::json(record.weapon).dump(), record.won ? "win" : "loss",
      record.shots, record.kills, record.headShots, record.explosions, record.coinsBefore,
      record.coinsAfter, record.gameSeconds,
      story + (shopping_ ? fmt::format(",\"rifle\":{},\"shop_spent\":{}",
                                       nlohmann::json(record.rifle).dump(), record.shopSpent)
                         : std::string()),
      AdFields(),
      record.loot.empty() ? std::string()
                          : fmt::format(",\"loot\":{}", nlohmann::json(record.loot).dump()));
  std::fflush(stdout);
}

std::string Autoplay::AdFields() {
  if (!ads_) return {};
  // Taking the tally also clears it, so call this once per mission line: a second call would
  // report zeros and the first call's ads would be lost.
  const AutoplayAds::Tally tally = ads_->TakeTally();
  return fmt::format(",\"ads_watched\":{},\"coins_from_ads\":{}", tally.watched, tally.coins);
}

// The first fault wins: once the run is finished, later calls change nothing. An empty failure
// text would leave the exit status at 0.
void Autoplay::Stop(std::string failure) {
  if (finished_) return;
  finished_ = true;
  bot_.Release();
  if (failure_.empty()) failure_ = std::move(failure);
  engine::Log::Errorf("[Autoplay]: {}", failure_);
}

void Autoplay::PrintSummary(double realSeconds, double cpuSeconds) {
  if (summaryPrinted_) return;
  summaryPrinted_ = true;
  // A run cut short by a signal or by the frame limit has not finished, so it counts as failed
  // here. ExitStatus therefore has to be read after this call.
  if (!finished_) Stop("the run was interrupted");
  nlohmann::ordered_json line;
  line["summary"] = true;
  line["seed"] = seed_;
  line["missions"] = reported_;
  line["wins"] = wins_;
  line["losses"] = losses_;
  line["shots"] = shots_;
  line["kills"] = kills_;
  line["head_shots"] = headShots_;
  line["explosions"] = explosions_;
  line["coins_start"] = coinsStart_;
  line["coins_end"] = coinsEnd_;
  // Rounds to milliseconds: 41.23456 becomes 41234.56, then 41235, then 41.235.
  line["game_seconds"] = std::round(gameSeconds_ * 1000.0) / 1000.0;
  line["frames"] = frames_;
  line["bot_taps"] = bot_.ButtonTaps();
  line["status"] = failure_.empty() ? "ok" : "failed";
  if (!failure_.empty()) line["failure"] = failure_;
  PrintLine(line);
  // Timings vary from run to run: standard error, not the report.
  const double n = static_cast<double>(std::max<std::uint64_t>(frames_, 1));
  // Example: 3600 frames covering 60 s, simulated in 2 s of CPU time, give 0.556 ms per frame and
  // 30.0 times real time.
  if (cpuSeconds >= 0) {
    fmt::print(stderr,
               "autoplay: {} frames, {:.1f} s of real time simulated in {:.2f} s of CPU time "
               "({:.3f} ms per frame, {:.1f} times faster than real time)\n",
               frames_, realSeconds, cpuSeconds, cpuSeconds * 1e3 / n,
               cpuSeconds > 0 ? realSeconds / cpuSeconds : 0.0);
  } else {
    fmt::print(stderr, "autoplay: {} frames in {:.1f} s of real time\n", frames_, realSeconds);
  }
  fmt::print(stderr,
             "autoplay: start-up: the first level in play {:.2f} s and the first cover reached "
             "{:.2f} s of wall time after the program started\n",
             firstLevelWall_, firstAimWall_);
  if (!failure_.empty()) fmt::print(stderr, "sniper: autoplay failed: {}\n", failure_);
}

int RunAutoplayHeadless(const Options& options, const engine::DataFolder& folder) {
  std::unique_ptr<engine::World> world = CreateGameWorld(options, /*realTime=*/false, folder);
  if (!world) return 1;
  // A returned value means the program is to leave with that status, before any frame has run.
  if (std::optional<int> status = StoreBenchLevel(ContentDir(options), options.benchLevel))
    return *status;
  const std::uint64_t seed = options.seed.value_or(1);
  // With tries set, it replaces the number of levels as the mission limit, and StopAtFirstWin may
  // end the run sooner. The world owns the service; the reference is only borrowed.
  auto& autoplay = world->AddService(std::make_unique<Autoplay>(
      *world, options.tries.value_or(options.levels), seed, options.started));
  if (options.tries) autoplay.StopAtFirstWin();
  if (options.autoplayAds) autoplay.WatchAds();
  if (options.autoplayShop) autoplay.EnableShopping();
  if (const auto hand = AutoplayHand::Named(options.autoplayHand)) autoplay.UseHand(AutoplayHand(*hand, seed));

  std::signal(SIGINT, OnAutoplayInterrupt);
  std::signal(SIGTERM, OnAutoplayInterrupt);
  const double cpuStart = ProcessCpuSeconds();
  while (!autoplay.Finished() && !g_interrupted) {
    world->StepFrame();
    // Checked after the step, so at least one frame runs even with a limit of 0.
    if (options.frames && world->GetTime().FrameCount() >= *options.frames) break;
  }
  const double cpu = ProcessCpuSeconds() - cpuStart;
  autoplay.PrintSummary(world->GetTime().RealTime(), cpu);
  // Read before Quit, while the world that owns the service is still running.
  const int status = autoplay.ExitStatus();
  world->Quit();
  return status;
}

}  // namespace app
