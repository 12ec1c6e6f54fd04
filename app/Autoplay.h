#pragma once
// Autoplay: the world service that lets the bot play a number of missions
// and reports them. At the start of every frame (before the input service
// applies its queue) the bot pushes its touches; at the end of every frame
// the observer checks the loop's rules and the service prints each
// completed mission as one JSON line on standard output:
//   {"level":0,"template":"Level1","outcome":"win","shots":3,"kills":3,
//    "head_shots":3,"coins_before":1000,"coins_after":2300,"game_seconds":41.2}
// and, when the run ends, one summary line ({"summary":true,...}). Log lines
// go to standard error.
//
// The run ends (Finished) when the missions asked for have all reached an
// outcome and the game has gone on to the next level (so the last mission's
// coins include what the screens paid), or on the first fault: a broken
// rule (see MissionObserver), a mission with no outcome within
// kMissionGameLimit game seconds or kMissionRealLimit real seconds, or a
// flow that does not reach the next level within kBetweenMissionsLimit real
// seconds after an outcome. ExitStatus is 0 only when every mission ran to
// an outcome and no rule was broken.
//
// Add it to the world before the first frame, so that its observer hears
// outcomes before the game manager pays for them. Main thread only.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "AutoplayAds.h"
#include "AutoplayBot.h"
#include "MissionObserver.h"
#include "engine/core/WorldService.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"

namespace app {

struct Options;

class Autoplay final : public engine::WorldService {
 public:
  static constexpr double kMissionGameLimit = 600.0;      // game seconds to an outcome
  static constexpr double kMissionRealLimit = 1800.0;     // real seconds to an outcome
  static constexpr double kBetweenMissionsLimit = 180.0;  // real seconds to the next level
  static constexpr double kFirstLevelLimit = 60.0;        // real seconds to the first level

  // `started`: when the program started (steady clock), for the start-up
  // figures printed with the summary.
  Autoplay(engine::World& world, int missions, std::uint64_t seed,
           std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());
  ~Autoplay() override;

  int Order() const override { return engine::Input::kOrder - 2; }
  void BeginFrame(engine::World& world) override;
  void EndFrame(engine::World& world) override;

  // With --autoplay-ads: the bot watches the screens' rewarded ads and closes
  // interstitials; the mission lines add ads_watched and coins_from_ads.
  void WatchAds();

  // The run ends at the first won mission (once the game has gone on to the
  // next level), or when the missions asked for are done: a level played
  // until it is won, within that many tries.
  void StopAtFirstWin() { untilWon_ = true; }

  // The bot visits the shop between missions and each mission line names
  // the rifle it was played with ("rifle") and what the shop took after it
  // ("shop_spent").
  void EnableShopping();

  // The bot plays with `hand` (AutoplayHand.h: --autoplay-hand person).
  void UseHand(const AutoplayHand& hand);

  bool Finished() const { return finished_; }
  int ExitStatus() const { return failure_.empty() ? 0 : 1; }
  const std::string& Failure() const { return failure_; }

  // Prints the summary line (once), and to standard error the run's figures
  // (`cpuSeconds` < 0: not measured, as in the window) and the fault, if any.
  void PrintSummary(double realSeconds, double cpuSeconds);

 private:
  void Report(const MissionRecord& record);
  void Stop(std::string failure);
  // The ad fields of a mission line (empty without WatchAds).
  std::string AdFields();

  engine::World& world_;
  int missions_;
  std::uint64_t seed_;
  MissionObserver observer_;
  AutoplayBot bot_;
  std::unique_ptr<AutoplayAds> ads_;
  bool finished_ = false;
  bool shopping_ = false;
  bool untilWon_ = false;
  bool summaryPrinted_ = false;
  std::string failure_;

  // Totals for the summary.
  int reported_ = 0, wins_ = 0, losses_ = 0;
  std::int64_t shots_ = 0, kills_ = 0, headShots_ = 0, explosions_ = 0;
  std::int32_t coinsStart_ = 0, coinsEnd_ = 0;
  bool haveCoinsStart_ = false;
  double gameSeconds_ = 0;
  std::uint64_t frames_ = 0;
  // Start-up figures: wall seconds from the program's start to the first
  // frame with a level in play, and to the first frame the rifle can be aimed.
  std::chrono::steady_clock::time_point started_;
  double firstLevelWall_ = -1, firstAimWall_ = -1;
};

// `sniper --headless --autoplay`: the game's world on the virtual clock with
// the bot, stepped as fast as the CPU allows until the run ends. Returns the
// process exit status. The figures of the run (frames, CPU time per frame,
// times faster than real time) go to standard error.
int RunAutoplayHeadless(const Options& options, const engine::DataFolder& folder);

}  // namespace app
