/*
 * Checks how the enemy manager opens groups of targets one after another and how the last one
 * decides the level. Build assembles a level in which only the open group is active, and the tests
 * then empty groups by damage, by destruction or by both. The manager's spawnOpenCounter is the
 * index of the open group, while currentLevel_enemyCounter is the number of groups still to clear.
 * Results reach the outcomes list through the level manager, so its length also shows whether a
 * level was reported more than once. Further tests cover damage bookkeeping, outlines and the
 * player's look target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameplayWorld.h"
#include "engine/log/Log.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/LiveTarget.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/Gun.h"

namespace {

using Controller::DamageManager;
using Managers::EnemyManager;
using Managers::LevelManager;

// A level built by hand: groups of targets under an enemy container, the
// level manager with it as the current level, and the player with a rifle.
class EnemyGroups : public ::testing::Test {
 protected:
  // Has to run first in each test, since the pointers below are null until then. One number per
  // group gives its target count: {2, 1, 1} makes three groups and four targets. A clip of 0 sets
  // up the losing case.
  void Build(std::vector<int> targetsPerGroup, int clip = 5) {
    engine::World& world = *w.world;
    levels = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    engine::SceneObject* root = world.CreateObject("Level");
    level = root->AddComponent<Behaviours::LevelBehaviour>();
    levels->SetCurrentLevel(level);
    level->Completed.Add(
        engine::Callback<bool>::Bind(levels, &LevelManager::CurrentLevelOnCompleted));
    // Records every reported result, including repeats. The callback is tied to the level manager
    // as its owner and captures the fixture, so both have to be alive when it is called.
    LevelManager::LevelCompleted.Add(engine::Callback<Models::LevelFinishedArgs>::Owned(
        levels, [this](Models::LevelFinishedArgs args) { outcomes.push_back(args.success); }));

    engine::SceneObject* container = world.CreateObject("Enemies", root);
    // The container stays inactive until its group list and targets are complete, so that its
    // components do not start on a half-built level.
    container->SetActive(false);
    auto* controller = container->AddComponent<Controller::EnemyController>();
    for (std::size_t g = 0; g < targetsPerGroup.size(); ++g) {
      engine::SceneObject* group = world.CreateObject("Group" + std::to_string(g), container);
      group->GetTransform().SetPosition({static_cast<float>(g) * 10.0f, 0, 20});
      groups.push_back(group);
      controller->enemyPosList.emplace_back(group);
      targets.emplace_back();
      for (int t = 0; t < targetsPerGroup[g]; ++t) {
        engine::SceneObject* target = world.CreateObject("Target" + std::to_string(t), group);
        targets.back().push_back(target->AddComponent<DamageManager>());
        target->AddComponent<Behaviours::LiveTarget>();
      }
    }
    engine::SceneObject* body = world.CreateObject("Player");
    player = body->AddComponent<Controller::PlayerController>();
    rifle = body->AddComponent<Weapons::Gun>();
    container->SetActive(true);
    w.Step();
    // Written after the first frame, so nothing the components do on starting can replace the
    // count the test asked for.
    rifle->Clip = clip;
    manager = EnemyManager::Instance();
  }

  // Deals far more damage than a target's health. ApplyDamage alone does not finish the death, so
  // a test that calls it directly has to step the world itself.
  void Kill(DamageManager* target) {
    target->ApplyDamage(1000, {}, nullptr, 50.0f);
    w.Step(4);  // a physics step runs the death sequence
  }

  // Reads raw group pointers, so it may be called only while the level still exists.
  std::vector<bool> ActiveGroups() const {
    std::vector<bool> out;
    for (auto* g : groups) out.push_back(g->ActiveSelf());
    return out;
  }

  gameplay_testing::GameplayWorld w;
  LevelManager* levels = nullptr;
  Behaviours::LevelBehaviour* level = nullptr;
  Controller::PlayerController* player = nullptr;
  Weapons::Gun* rifle = nullptr;
  EnemyManager* manager = nullptr;
  std::vector<engine::SceneObject*> groups;
  std::vector<std::vector<DamageManager*>> targets;
  std::vector<bool> outcomes;
};

TEST_F(EnemyGroups, ClearingEachGroupOpensTheNextAndTheLastWinsOnce) {
  // Three groups with four targets: the counters below start at 3 because they count groups, not
  // soldiers.
  Build({2, 1, 1});
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(manager->enemyCounter, 3);
  EXPECT_EQ(manager->currentLevel_enemyCounter, 3);
  // Only the open group's two targets are listed; those in the inactive groups join when their
  // group opens.
  EXPECT_EQ(manager->LiveEnemyCount(), 2u);

  Kill(targets[0][0]);
  EXPECT_EQ(manager->spawnOpenCounter, 0);  // one left in the group
  EXPECT_EQ(manager->LiveEnemyCount(), 1u);
  EXPECT_FALSE(targets[0][0]->Object().ActiveSelf());

  Kill(targets[0][1]);
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(manager->spawnOpenCounter, 1);
  EXPECT_EQ(manager->currentLevel_enemyCounter, 2);
  EXPECT_EQ(manager->LiveEnemyCount(), 1u);  // group 1's target listed itself
  w.StepSeconds(1.1);                        // OpenTps(1): the player runs on, facing group 1
  EXPECT_FALSE(player->isGunControl);
  EXPECT_EQ(player->lookTarget.Get(), groups[1]);
  EXPECT_TRUE(outcomes.empty());

  Kill(targets[1][0]);
  EXPECT_EQ(manager->spawnOpenCounter, 2);
  Kill(targets[2][0]);
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{false, false, false}));
  // After the last group the index goes back to 0 instead of on to 3, so 0 alone does not mean
  // that the first group is open.
  EXPECT_EQ(manager->spawnOpenCounter, 0);
  EXPECT_EQ(manager->currentLevel_enemyCounter, 0);
  EXPECT_EQ(manager->enemyCounter, 0);
  w.StepSeconds(1.5);  // the third-person move also ends the level: still one outcome
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
}

TEST_F(EnemyGroups, AGroupClearedWithAnEmptyClipLosesTheLevel) {
  // The second group is still waiting, yet the level is lost: without rounds left, clearing the
  // first group does not lead on to the next.
  Build({1, 1}, /*clip=*/0);
  Kill(targets[0][0]);
  // The empty rifle may report the loss first; the level reports it once.
  w.StepSeconds(1.1);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
}

TEST_F(EnemyGroups, TargetsAndThePlayersBodyNeverDie) {
  Build({2});
  struct Case {
    const char* tag;
    bool isPlayer;
  };
  // Each case carries one protection only: the "Target" tag without the player flag, then the
  // player flag without the tag. Either one alone has to keep the object alive and listed.
  for (Case c : {Case{"Target", false}, Case{"Untagged", true}}) {
    SCOPED_TRACE(c.tag);
    DamageManager* t = targets[0][0];
    t->Object().SetTag(c.tag);
    t->IsPlayer = c.isPlayer;
    Kill(t);
    EXPECT_TRUE(t->Object().ActiveSelf());
    EXPECT_EQ(manager->LiveEnemyCount(), 2u);
    // Both cases use the same target. Without a refill the second would begin with whatever health
    // the first left, and a hit on zero health is absorbed, which would prove nothing about the
    // flag.
    t->hp = 100;
  }
}

// The result of ApplyDamage tells whether health is gone: 25 - 10 leaves 15 and gives false, 15 -
// 15 leaves 0 and gives true. No frame is stepped in between, so the fields are read before any
// death sequence runs.
TEST_F(EnemyGroups, DamageIsRecordedUntilHealthIsGoneThenAbsorbed) {
  Build({1});
  DamageManager* t = targets[0][0];
  t->hp = 25;
  EXPECT_FALSE(t->ApplyDamage(10, {0, 0, 5}, groups[0], 40.0f, 3));
  EXPECT_EQ(t->hp, 15);
  EXPECT_EQ(t->deadsuffix, 3);
  EXPECT_EQ(t->hitobject.Get(), groups[0]);
  EXPECT_FLOAT_EQ(t->distancedamage, 40.0f);
  EXPECT_TRUE(t->ApplyDamage(15, {}, nullptr, 12.0f, 1));
  EXPECT_EQ(t->hp, 0);
  EXPECT_TRUE(t->ApplyDamage(10, {}, nullptr, 99.0f, 7));  // absorbed
  EXPECT_EQ(t->hp, 0);
  // The suffix 1 and distance 12 of the hit that emptied the health remain; the 7 and 99 of the
  // later hit are dropped, so the death is described by the shot that caused it.
  EXPECT_EQ(t->deadsuffix, 1);
  EXPECT_FLOAT_EQ(t->distancedamage, 12.0f);
}

TEST_F(EnemyGroups, OpeningAGroupThatDoesNotExistIsLoggedAndChangesNothing) {
  Build({1});
  engine::LogCapture log;
  // Only index 0 exists here, so 4 lies beyond the list. The call has to log and return without
  // closing the group that is open.
  manager->spawnOpenCounter = 4;
  manager->EnemyCreate();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no enemy group 4"));
  EXPECT_TRUE(groups[0]->ActiveSelf());
}

TEST_F(EnemyGroups, OutlinesFollowTheScopeAndTheLevelsVision) {
  Build({2});
  // The outlines start switched off, so finding them on below is the work of EnemyOutlineState.
  for (auto* t : targets[0]) t->Object().AddComponent<engine::Outline>()->SetEnabled(false);
  using Enumerations::Visions;
  struct Case {
    Visions vision;
    engine::Color color;
  };
  for (Case c :
       {Case{Visions::Default, {1, 0, 0, 1}}, Case{Visions::NightDefaultMode, {1, 0, 0, 1}},
        Case{Visions::TrijiconThermal, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        Case{Visions::VulcanMGNight, {1, 1, 1, 1}}}) {
    level->levelVision = c.vision;
    // Called again for each vision without switching off in between, so the colour has to be
    // applied on every call and not just when an outline first comes on.
    manager->EnemyOutlineState(true);
    for (auto* t : targets[0]) {
      auto* outline = t->Object().GetComponent<engine::Outline>();
      EXPECT_TRUE(outline->Enabled());
      // Red is 1 in all four cases, so green and blue are enough to tell the colours apart.
      EXPECT_FLOAT_EQ(outline->color.g, c.color.g);
      EXPECT_FLOAT_EQ(outline->color.b, c.color.b);
    }
  }
  manager->EnemyOutlineState(false);
  for (auto* t : targets[0]) EXPECT_FALSE(t->Object().GetComponent<engine::Outline>()->Enabled());
}

}  // namespace

namespace {

// Soldiers that leave without their death sequence: destroyed outright or on
// a timer. Each emptying of the live list clears the group exactly once.
TEST_F(EnemyGroups, ASoldierDestroyedOutrightClearsItsGroupWhenItWasTheLast) {
  Build({2, 1});
  w.world->Destroy(&targets[0][0]->Object());
  w.Step(2);
  EXPECT_EQ(manager->spawnOpenCounter, 0);  // one left
  EXPECT_EQ(manager->LiveEnemyCount(), 1u);
  w.world->Destroy(&targets[0][1]->Object());
  w.Step(2);
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{false, true}));
  EXPECT_EQ(manager->spawnOpenCounter, 1);
  EXPECT_EQ(manager->currentLevel_enemyCounter, 1);
  // Extra frames give a second clearing time to show itself; it would move the index past 1.
  w.Step(10);
  EXPECT_EQ(manager->spawnOpenCounter, 1);  // once
}

TEST_F(EnemyGroups, ASoldierRemovedOnATimerClearsItsGroupWhenItGoes) {
  Build({1, 1});
  // Scheduling the removal must not count as a loss. The group is still open at 4.9 s and has
  // moved on by 5.1 s, either side of the 5 s delay.
  w.world->Destroy(&targets[0][0]->Object(), 5.0f);
  w.StepSeconds(4.9);
  EXPECT_EQ(manager->spawnOpenCounter, 0);
  w.StepSeconds(0.2);
  EXPECT_EQ(manager->spawnOpenCounter, 1);
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{false, true}));
}

TEST_F(EnemyGroups, ABlastTakingTheWholeGroupAtOnceClearsItOnce) {
  Build({3, 1, 1});
  // All three go in one frame, so the list drops from 3 to 0 at once. Clearing once per soldier
  // would use up all three groups; the remaining count has to go from 3 to 2.
  for (DamageManager* t : targets[0]) w.world->Destroy(&t->Object());
  w.Step(3);
  EXPECT_EQ(manager->spawnOpenCounter, 1);
  EXPECT_EQ(manager->currentLevel_enemyCounter, 2);
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{false, true, false}));
}

TEST_F(EnemyGroups, OneKilledAndTheOtherDestroyedInTheSameFrameClearOnce) {
  Build({2, 1, 1});
  // The two soldiers leave by different routes in the same frame, one through its death sequence
  // and one through destruction. Both may find the list empty, but the group may be cleared only
  // once.
  targets[0][0]->ApplyDamage(1000, {}, nullptr, 10.0f);
  w.world->Destroy(&targets[0][1]->Object());
  w.Step(4);
  EXPECT_EQ(manager->spawnOpenCounter, 1);
  EXPECT_EQ(manager->currentLevel_enemyCounter, 2);
}

TEST_F(EnemyGroups, TheLevelGoingAwayClearsNothing) {
  Build({1, 1});
  // Destroying the level's root takes the container, groups and targets with it. The targets
  // vanish as in the tests above, but this must neither open a group nor report a result.
  w.world->Destroy(&level->Object());
  w.Step(3);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(manager->currentLevel_enemyCounter, 2);
}

// Any character's death while the live list is already empty clears the
// open group as well.
TEST_F(EnemyGroups, ADeathWhileTheListIsEmptyClearsTheOpenGroup) {
  Build({1, 1});
  // Empties the list by hand while the group's own target is still alive, so the bystander's death
  // is the only event that can clear the group.
  manager->enemyList.clear();
  engine::SceneObject* bystander = w.world->CreateObject("Bystander");
  bystander->AddComponent<DamageManager>()->ApplyDamage(1000, {}, nullptr, 5.0f);
  w.Step(4);
  EXPECT_EQ(manager->spawnOpenCounter, 1);
  EXPECT_EQ(ActiveGroups(), (std::vector<bool>{false, true}));
}

// Where the player's target stays when the open group cannot be named.
TEST_F(EnemyGroups, AnEmptyGroupListLeavesThePlayersTargetWhereItWas) {
  Build({1});
  // The first call gives the player a known target, so the second can show that it is kept and not
  // set to null once the group list is empty.
  player->TargetPathChange();
  ASSERT_EQ(player->lookTarget.Get(), groups[0]);
  manager->Reset();  // clears the shared group list
  player->TargetPathChange();
  EXPECT_EQ(player->lookTarget.Get(), groups[0]);
}

}  // namespace
