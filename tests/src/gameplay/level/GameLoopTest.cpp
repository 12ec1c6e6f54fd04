/*
 * Plays whole levels without a screen and checks what a win, a loss, a retry, a pause and a
 * rewarded-ad request do to the level number, the last level event, the rifle and the clock. The
 * set-up writes two level templates, builds the managers and the player around them and steps
 * until level A is running. A kill empties the open group; the end of the last group raises the
 * stored number, and the next level loads about 2 s later. Tests therefore step the world between
 * an action and the effects that arrive on later frames.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayWorld.h"
#include "engine/log/Log.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/GameStateWhileAd.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/Gun.h"

namespace {

using Managers::GameManager;
using Managers::LevelManager;
using Managers::PlayerData;

// A level template with `groups` groups of one target each.
std::string LevelWithGroups(const std::string& name, int groups) {
  std::string positions, children;
  for (int g = 0; g < groups; ++g) {
    const std::string group = fmt::format("G{}", g);
    // The paths must match the object tree built in the next statement, since the controller's
    // list names its groups by path. For B with two groups the list becomes "B/Enemies/G0",
    // "B/Enemies/G1"; the comma is added from the second group on.
    positions += (g ? ", \"" : "\"") + name + "/Enemies/" + group + "\"";
    children += std::string(g ? ", " : "") + R"({"name": ")" + group + R"(", "position": [0, 0, 30],
        "children": [{"name": "T", "components": [{"type": "DamageManager", "fields": {"hp": 50}},
                                                   {"type": "LiveTarget"}]}]})";
  }
  return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Level"}],
      "children": [{"name": "Enemies", "components": [{"type": "EnemyController",
                     "fields": {"enemyPosList": [)" +
         positions + R"(]}}], "children": [)" + children + "]}]}]}";
}

class GameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteTemplate("LevelPrefabs/A", LevelWithGroups("A", 1));
    w.WriteTemplate("LevelPrefabs/B", LevelWithGroups("B", 2));
    engine::World& world = *w.world;
    levels = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    // Stored level numbers count from 0, so 0 is A and 1 is B, while event names count from 1:
    // number 0 reports level1_start.
    levels->levelNameList = {"A", "B"};
    engine::SceneObject* body = world.CreateObject("Player");
    body->SetTag("Player");
    player = body->AddComponent<Controller::PlayerController>();
    rifle = body->AddComponent<Weapons::Gun>();
    ads = world.CreateObject("Ads")->AddComponent<Miscellaneous::GameStateWhileAd>();
    game = world.CreateObject("GameManager")->AddComponent<GameManager>();
    w.Step(6);  // past the first physics step, where the start-up pause check runs
  }

  std::string Level() const {
    return levels->CurrentLevel ? levels->CurrentLevel->Object().Name() : "";
  }
  // Kills the open group's listed target.
  void KillOpenGroup() {
    // A group holds one target of 50 hp, so a single hit of 100 ends it. The four frames let the
    // group and the level react before a test looks at them. A failed ASSERT here leaves only this
    // helper, not the calling test.
    auto* manager = Managers::EnemyManager::Instance();
    ASSERT_FALSE(manager->enemyList.empty());
    manager->enemyList.front()->GetComponent<Controller::DamageManager>()->ApplyDamage(100, {},
                                                                                       nullptr, 10);
    w.Step(4);
  }

  gameplay_testing::GameplayWorld w;
  LevelManager* levels = nullptr;
  Controller::PlayerController* player = nullptr;
  Weapons::Gun* rifle = nullptr;
  Miscellaneous::GameStateWhileAd* ads = nullptr;
  GameManager* game = nullptr;
};

TEST_F(GameLoop, AWonLevelRaisesTheNumberAndLoadsTheNextWithAFreshClip) {
  EXPECT_EQ(Level(), "A");
  EXPECT_EQ(game->LastLevelEvent(), "level1_start");
  // Set to 2 so that the refill to GunAmmo by the next level shows.
  rifle->Clip = 2;
  KillOpenGroup();
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 1);
  EXPECT_EQ(game->LastLevelEvent(), "level1_complete");
  EXPECT_FALSE(player->isGunControl);
  w.StepSeconds(1.9);
  EXPECT_EQ(Level(), "A");  // the victory moment lasts 2 s of real time
  w.StepSeconds(0.2);
  EXPECT_EQ(Level(), "B");
  EXPECT_EQ(game->LastLevelEvent(), "level2_start");
  EXPECT_EQ(rifle->Clip, PlayerData::GunAmmo());

  // Two groups: the first opens the second, the second wins.
  KillOpenGroup();
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 1);
  // Time for the second group to open, so that the next kill finds its target listed.
  w.StepSeconds(1.1);
  KillOpenGroup();
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 2);
}

TEST_F(GameLoop, ALossKeepsTheNumberAndARetryReplaysWithoutAStartEvent) {
  PlayerData::SetLastPlayedLevel(1);
  game->RetryGame();  // replay level 1 ("B") as a fresh start
  game->OnLevelLoaded();
  ASSERT_EQ(Level(), "B");
  // Ends the level as lost directly, with no kill involved. The stored number stays 1, so the
  // retry plays B again.
  levels->CurrentLevel->LevelCompleteState(false);
  EXPECT_EQ(game->LastLevelEvent(), "level2_fail");
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 1);
  EXPECT_FALSE(player->isGunControl);
  // Kept for its address alone: the replay has the same name, and only a different object shows
  // that the level was built anew. Do not read through it after the retry.
  engine::SceneObject* lost = &levels->CurrentLevel->Object();

  game->RetryGame();
  w.Step();
  EXPECT_EQ(Level(), "B");
  EXPECT_NE(&levels->CurrentLevel->Object(), lost);
  EXPECT_EQ(game->LastLevelEvent(), "level2_restart");  // no "start" for the replay

  KillOpenGroup();
  w.StepSeconds(1.1);
  KillOpenGroup();
  w.StepSeconds(2.1);
  EXPECT_EQ(game->LastLevelEvent(), "level3_start");  // the next level starts normally
}

TEST_F(GameLoop, PauseStopsGameTimeOneFrameLaterAndAdsRestoreIt) {
  engine::Time& time = w.world->GetTime();
  time.SetEffectFactor(0.2f);  // slow motion in progress
  // A popup opens during a frame: that frame still runs, the next is paused.
  w.world->GetMainThreadQueue().Post([&] { game->Paused = true; });
  w.Step();
  EXPECT_FLOAT_EQ(time.PauseFactor(), 1.0f);
  w.Step();
  EXPECT_FLOAT_EQ(time.TimeScale(), 0.0f);

  // The ad pair must bring back the pause it found, here a factor of 0, and not simply set 1. The
  // second pair below starts from 1 and returns to 1.
  ads->PauseGame();
  ads->ResumeGame();  // an ad over a popup: still paused
  EXPECT_FLOAT_EQ(time.PauseFactor(), 0.0f);

  w.world->GetMainThreadQueue().Post([&] { game->Paused = false; });
  // Two frames: the first runs the posted call, the second applies it.
  w.Step(2);
  EXPECT_FLOAT_EQ(time.PauseFactor(), 1.0f);
  EXPECT_FLOAT_EQ(time.EffectFactor(), 0.2f);  // the pause never touches slow motion
  ads->PauseGame();
  EXPECT_FLOAT_EQ(time.TimeScale(), 0.0f);
  ads->ResumeGame();
  EXPECT_FLOAT_EQ(time.PauseFactor(), 1.0f);
}

TEST_F(GameLoop, RewardedRequestsWithoutAReadyAdFailAtOnce) {
  int failures = 0, successes = 0;
  // No step follows before the counts are checked, so the failure callback has to run inside the
  // call itself.
  game->ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; });
  game->ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; });
  game->ShowRewardedVideo();  // no callbacks: nothing to call
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(successes, 0);
}

}  // namespace
