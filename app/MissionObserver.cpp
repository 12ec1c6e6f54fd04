#include "MissionObserver.h"

#include <fmt/core.h>

#include <algorithm>

#include "AutoplayAllies.h"
#include "AutoplayMounted.h"
#include "engine/core/Callback.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/weapon/Gun.h"
#include "ui/screens/lootbox/LootBoxData.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace app {
namespace {

constexpr std::int32_t kChestCoins = 250;
constexpr std::int32_t kLevelReward = 1000;
constexpr std::int32_t kHeadMoneyPerHit = 100;
constexpr std::int32_t kMoneyPerExplosion = 200;

// The enemy manager the game uses (the recorded one), never made here.
Managers::EnemyManager* LiveEnemies() {
  return Managers::EnemyManager::FindInstance();
}

}  // namespace

MissionObserver::MissionObserver(engine::World& world) : world_(world) {
  Managers::LevelManager::LevelLoaded.Add(
      engine::Callback<>::Bind(this, &MissionObserver::OnLevelLoaded));
  Managers::LevelManager::LevelCompleted.Add(
      engine::Callback<Models::LevelFinishedArgs>::Bind(this, &MissionObserver::OnLevelCompleted));
  Managers::PlayerData::CoinChanged().Add(
      engine::Callback<std::int32_t, std::int32_t>::Bind(this, &MissionObserver::OnCoinChanged));
  Models::LootBoxData::Granted.Add(
      engine::Callback<std::string>::Bind(this, &MissionObserver::OnLootGranted));
  lastLevel_ = ReadLevel();
}

MissionObserver::~MissionObserver() {
  Managers::LevelManager::LevelLoaded.Remove(
      engine::Callback<>::Bind(this, &MissionObserver::OnLevelLoaded));
  Managers::LevelManager::LevelCompleted.Remove(
      engine::Callback<Models::LevelFinishedArgs>::Bind(this, &MissionObserver::OnLevelCompleted));
  Managers::PlayerData::CoinChanged().Remove(
      engine::Callback<std::int32_t, std::int32_t>::Bind(this, &MissionObserver::OnCoinChanged));
  Models::LootBoxData::Granted.Remove(
      engine::Callback<std::string>::Bind(this, &MissionObserver::OnLootGranted));
}

// --- Events ------------------------------------------------------------------

void MissionObserver::OnLevelLoaded() {
  if (open_) CompleteRecord(ReadCoins());
  if (unpaidWins_ > 0) Fail("a mission was won but the level number did not rise");
  MissionRecord record;
  record.level = ReadLevel();
  if (auto* levels = world_.FindFirstObjectOfType<Managers::LevelManager>()) {
    record.templateName = levels->LevelName(record.level);
  }
  record.coinsBefore = ReadCoins();
  record.rifle = Managers::PlayerData::SelectedGun();
  open_ = record;
  headMoney_ = 0;
  explosionMoney_ = 0;
  lastRounds_ = -1;
  live_.clear();
  missionStartGame_ = world_.GetTime().GameTime();
  EnterPhase(Phase::Playing);
  engine::Log::Infof("[Autoplay]: level {} ('{}') loaded with {} coins", record.level,
                     record.templateName, record.coinsBefore);
}

void MissionObserver::OnLevelCompleted(Models::LevelFinishedArgs args) {
  if (phase_ != Phase::Playing || !open_) {
    Fail("a level reported an outcome while no mission was being played");
    return;
  }
  // The counters as they stand when the outcome is reported, before the
  // victory popup sums and clears them, and the kill that ended the level.
  ReadVictoryCounters();
  CountKills();
  open_->won = args.success;
  // A mounted gun, made with the level, counts its own shots.
  open_->weapon = MountedGunner::WeaponName(world_);
  open_->shots += MountedGunner::ShotsFired(world_);
  open_->gameSeconds = world_.GetTime().GameTime() - missionStartGame_;
  open_->headShots = headMoney_ / kHeadMoneyPerHit;
  open_->explosions = explosionMoney_ / kMoneyPerExplosion;
  const StoryState story = ReadStory(world_);
  open_->alliesAlive = story.alliesAlive;
  open_->endLineCrossed = story.endLineCrossed;
  if (args.success) ++unpaidWins_;
  coinsAfterOutcome_ = 0;
  adCoinsAtOutcome_ = adCoins_ ? adCoins_() : 0;
  ++outcomes_;
  EnterPhase(Phase::Finished);
  engine::Log::Infof("[Autoplay]: level {} {} after {:.1f} s of game time ({} shots, {} kills)",
                     open_->level, args.success ? "won" : "lost", open_->gameSeconds, open_->shots,
                     open_->kills);
}

void MissionObserver::OnLootGranted(std::string itemId) {
  // A box is collected as the win is reported and on the loot-box screen
  // after it: both belong to the mission just finished.
  if (open_) open_->loot.push_back(std::move(itemId));
}

void MissionObserver::OnCoinChanged(std::int32_t before, std::int32_t after) {
  const std::int64_t change = static_cast<std::int64_t>(after) - before;
  if (change == 0) return;
  switch (phase_) {
    case Phase::Playing:
      if (change != kChestCoins) {
        Fail(fmt::format("coins changed by {} during play (only a chest pays, {})", change,
                         kChestCoins));
      }
      break;
    case Phase::Finished:
      // Between missions the shop may take coins for what it sells; every
      // other change is the outcome's reward.
      if (change < 0 && ShopOpen()) {
        if (open_)
          open_->shopSpent =
              engine::SaturatingAdd(open_->shopSpent, static_cast<std::int32_t>(-change));
      } else {
        coinsAfterOutcome_ += change;
      }
      break;
    case Phase::WaitingForLevel:
      Fail(fmt::format("coins changed by {} before any mission", change));
      break;
  }
}

// --- Each frame --------------------------------------------------------------

void MissionObserver::Observe() {
  const std::int32_t level = ReadLevel();
  if (level != lastLevel_) {
    if (level == lastLevel_ + 1 && unpaidWins_ > 0) {
      --unpaidWins_;
    } else {
      Fail(fmt::format("the level number went from {} to {} without a win", lastLevel_, level));
    }
    lastLevel_ = level;
  }

  Weapons::Gun* gun = Weapons::Gun::gun.Get();
  if (gun != nullptr) {
    if (gun->Clip < 0) Fail(fmt::format("the rifle's clip went below 0 ({})", gun->Clip));
    // A shot of a bolt-action rifle fires the chambered round (the bolt
    // then moves one from the clip to the chamber); a self-loading rifle
    // keeps a round chambered and takes one from the clip. A clip that
    // grows is the rifle being reset for a level.
    const std::int32_t rounds = std::max(0, gun->Clip);
    const bool fired = (lastChambered_ == 1 && gun->AmmoIn == 0) ||
                       (lastChambered_ == 1 && gun->AmmoIn == 1 && rounds == lastRounds_ - 1);
    if (phase_ == Phase::Playing && open_ && lastRounds_ >= 0 && fired) {
      ++open_->shots;
      if (ShotMeetsAlly(world_))
        Fail(fmt::format("level {}: a shot was fired at an ally", open_->level));
    }
    lastChambered_ = gun->AmmoIn;
    lastRounds_ = rounds;
  }

  if (phase_ != Phase::Playing || !open_) return;
  ReadVictoryCounters();
  CountKills();
}

void MissionObserver::CountKills() {
  if (!open_) return;
  // Kills: soldiers that were on the live list when last looked at and are
  // gone from it now (only the death sequence takes one off while a group is
  // open; the last one's death ends the level in the same call).
  auto* enemies = LiveEnemies();
  std::vector<engine::Ref<engine::SceneObject>> now;
  if (enemies != nullptr) {
    for (const auto& entry : enemies->enemyList) {
      // An entry whose object is gone is left out, so it counts as a kill if it was on the list
      // before.
      if (entry.Get() != nullptr) now.push_back(entry);
    }
  }
  for (const auto& before : live_) {
    // Compared by handle: with A, B and C before and A, C and D now, only B adds a kill, and D is
    // simply watched from here on.
    const bool still = std::any_of(
        now.begin(), now.end(), [&](const auto& e) { return e.GetHandle() == before.GetHandle(); });
    if (!still) ++open_->kills;
  }
  // Replacing the list at each look keeps a kill from being counted twice when OnLevelCompleted
  // and Observe both run in a frame.
  live_ = std::move(now);
}

// --- Records -----------------------------------------------------------------

std::vector<MissionRecord> MissionObserver::TakeRecords() {
  std::vector<MissionRecord> out;
  out.swap(done_);
  return out;
}

// Returning to WaitingForLevel means that a coin change after this, before another level loads, is
// reported as a failure.
void MissionObserver::Close() {
  if (!open_) return;
  CompleteRecord(ReadCoins());
  EnterPhase(Phase::WaitingForLevel);
}

bool MissionObserver::ShopOpen() const {
  const auto* ui = world_.FindFirstObjectOfType<Managers::UIManager>();
  return ui != nullptr && ui->IsPopupActive<ViewModels::ShopViewModel>();
}

void MissionObserver::CompleteRecord(std::int32_t coinsNow) {
  MissionRecord record = *open_;
  open_.reset();
  record.coinsAfter = coinsNow;
  if (phase_ == Phase::Finished) {
    const std::int64_t expected =
        record.won ? std::int64_t{kLevelReward} + headMoney_ + explosionMoney_ : 0;
    // Coins that rewarded ads paid (a doubled reward) are the ads', not the level's.
    if (adCoins_) coinsAfterOutcome_ -= adCoins_() - adCoinsAtOutcome_;
    if (coinsAfterOutcome_ != expected) {
      Fail(fmt::format("level {}: {} coins were paid after the {}, {} expected", record.level,
                       coinsAfterOutcome_, record.won ? "win" : "loss", expected));
    }
  }
  done_.push_back(std::move(record));
}

double MissionObserver::PhaseRealSeconds() const {
  return world_.GetTime().RealNow() - phaseStartReal_;
}

double MissionObserver::MissionGameSeconds() const {
  return open_ ? world_.GetTime().GameTime() - missionStartGame_ : 0.0;
}

void MissionObserver::EnterPhase(Phase phase) {
  phase_ = phase;
  phaseStartReal_ = world_.GetTime().RealNow();
}

// Each failure is logged, but only the first is kept, as later ones may just follow from it.
void MissionObserver::Fail(std::string message) {
  engine::Log::Errorf("[Autoplay]: {}", message);
  if (failure_.empty()) failure_ = std::move(message);
}

std::int32_t MissionObserver::ReadCoins() const {
  return Managers::PlayerData::Coin();
}

std::int32_t MissionObserver::ReadLevel() const {
  return Managers::PlayerData::LastPlayedLevel();
}

// When the module or the model is not found, the counters keep their last values instead of
// dropping to 0.
void MissionObserver::ReadVictoryCounters() {
  auto* module = world_.FindFirstObjectOfType<Veldmark::Core::UIModule>();
  if (module == nullptr) return;
  if (auto* victory = module->GetModel<Models::VictoryModel>()) {
    headMoney_ = victory->HeadMoney.Value();
    explosionMoney_ = victory->ExMoney.Value();
  }
}

}  // namespace app
