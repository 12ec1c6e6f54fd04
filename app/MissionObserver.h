#pragma once
// MissionObserver: watches the mission loop from outside, the way a referee
// would, and keeps one record per mission (a level played from its load to
// its outcome): the level number and template, the outcome, shots fired,
// kills, head shots, explosions, the coins before and after, the game time
// played and the items loot boxes granted after the outcome.
//
// It also checks the loop's rules while it watches, and reports the first
// one broken (Failure):
// - the level number (PlayerData::LastPlayedLevel) rises by exactly one for
//   each won mission and never otherwise;
// - the rifle's clip never goes below 0;
// - no shot is fired whose bullet would first strike an ally;
// - coins change only by the game's rules: during play only a treasure chest
//   pays (+250 at once); after a win the victory reward is 1000 plus the
//   head-shot and explosion money earned in the mission; after a loss
//   nothing.
//
// A record is complete when the next mission's level has loaded (so the
// victory reward and everything the screens do between missions is in
// `coinsAfter`), or when Close() is called.
//
// What it reads: LevelManager::LevelLoaded / LevelCompleted and
// PlayerData::CoinChanged and LootBoxData::Granted (subscribed for its whole life; it must be made
// before the game manager subscribes, i.e. before the world's first frame,
// so that it hears an outcome before the reward is paid), and, each frame
// (Observe), the current rifle (Weapons::Gun::gun), the enemy manager's live
// list and the victory model's counters. It never creates a manager.
// Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Instant.h"
#include "gameplay/level/LevelFinishedArgs.h"

namespace engine {
class World;
}

namespace app {

struct MissionRecord {
  std::int32_t level = 0;    // PlayerData::LastPlayedLevel when the level loaded
  std::string templateName;  // the level template's name
  std::string weapon = "Rifle";  // what the player fired: the rifle or a mounted gun
  bool won = false;
  std::int32_t shots = 0;      // rounds fired
  std::int32_t kills = 0;      // soldiers taken off the live list while playing
  std::int32_t headShots = 0;  // head hits (the victory model's head money / 100)
  std::int32_t explosions = 0;  // exploded objects (the victory model's explosion money / 200)
  std::int32_t coinsBefore = 0;
  std::int32_t coinsAfter = 0;
  double gameSeconds = 0;  // game time from the level's load to its outcome
  std::string rifle;       // PlayerData::SelectedGun when the level loaded
  std::int32_t shopSpent = 0;  // coins spent in the shop after the outcome
  // Levels with allies or an end line: the allies there at the outcome, and
  // whether an end line was crossed.
  std::optional<int> alliesAlive;
  std::optional<bool> endLineCrossed;
  std::vector<std::string> loot;  // item ids loot boxes granted after the outcome
};

class MissionObserver {
 public:
  enum class Phase {
    WaitingForLevel,  // no mission loaded yet
    Playing,          // a level is loaded and has not reported its outcome
    Finished,         // the outcome is in; waiting for the next level to load
  };

  explicit MissionObserver(engine::World& world);
  ~MissionObserver();
  MissionObserver(const MissionObserver&) = delete;
  MissionObserver& operator=(const MissionObserver&) = delete;

  // Once per frame, at the frame's end.
  void Observe();

  Phase CurrentPhase() const { return phase_; }
  // Missions that have reported an outcome.
  int Outcomes() const { return outcomes_; }
  // Real seconds (the world's real time) since the phase began.
  double PhaseRealSeconds() const;
  // Game seconds since the mission's level loaded (0 while waiting).
  double MissionGameSeconds() const;

  // Complete records, oldest first; each is handed out once.
  std::vector<MissionRecord> TakeRecords();
  // Completes the open record with the coins as they are now (the run ends
  // before the next level loads); TakeRecords hands it out. Nothing when no
  // mission is open.
  void Close();

  // The first rule broken, or empty.
  const std::string& Failure() const { return failure_; }

  // Coins paid by ads so far (the bot's): left out of the level's reward check.
  void CountAdCoins(std::function<std::int32_t()> adCoins) { adCoins_ = std::move(adCoins); }

 private:
  void OnLevelLoaded();
  void OnLevelCompleted(Models::LevelFinishedArgs args);
  void OnCoinChanged(std::int32_t before, std::int32_t after);
  void OnLootGranted(std::string itemId);
  void Fail(std::string message);
  void EnterPhase(Phase phase);
  // Completes the open record, checking the coins paid after its outcome.
  void CompleteRecord(std::int32_t coinsNow);
  // The shop popup is open (its purchases are not a reward).
  bool ShopOpen() const;
  std::int32_t ReadCoins() const;
  std::int32_t ReadLevel() const;
  void ReadVictoryCounters();
  // Soldiers gone from the live list since the last look.
  void CountKills();

  engine::World& world_;
  Phase phase_ = Phase::WaitingForLevel;
  engine::RealInstant phaseStartReal_{};
  double missionStartGame_ = 0;
  int outcomes_ = 0;

  std::optional<MissionRecord> open_;
  std::vector<MissionRecord> done_;

  // Rule state.
  std::int32_t lastLevel_ = 0;
  int unpaidWins_ = 0;          // wins whose level raise has not been seen
  std::int32_t headMoney_ = 0;  // the victory counters last seen during play
  std::int32_t explosionMoney_ = 0;
  std::int64_t coinsAfterOutcome_ = 0;                  // coin changes since the outcome
  std::function<std::int32_t()> adCoins_;               // coins paid by ads so far
  std::int32_t adCoinsAtOutcome_ = 0;
  std::int32_t lastRounds_ = -1;                        // the clip last frame
  std::int32_t lastChambered_ = -1;                     // the chambered round last frame
  std::vector<engine::Ref<engine::SceneObject>> live_;  // the live list last frame
  std::string failure_;
};

}  // namespace app
