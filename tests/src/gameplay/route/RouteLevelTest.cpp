/*
 * Plays two levels from content without a screen, with a player assembled by hand from a
 * controller, a gun and a waypoint mover. The mover carries the player to a cover and stops, which
 * gives gun control; killing the open group opens the next one and sends the player on, and
 * clearing the last group wins and loads the next level. The test follows that chain in one run,
 * so each step relies on the state the previous one left. Soldiers are killed by direct damage,
 * not by shots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/GameStateWhileAd.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/route/PathController.h"
#include "gameplay/route/WPController.h"
#include "gameplay/weapon/Gun.h"
#include "persistence/PlayerData.h"

namespace {

using engine::WaypointMoverState;
using Managers::PlayerData;

// The shipped first levels, played headless: route to a cover, clear the
// open group, run on, clear the last group, win, and the next level.
class ShippedLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    auto registry = std::make_unique<engine::ComponentRegistry>();
    // Both sets of component types are registered before the registry is moved into the content
    // service, which builds the levels from it.
    engine::RegisterEngineComponents(*registry);
    RegisterGameComponents(*registry);
    world.AddService(std::make_unique<engine::ContentService>(world, std::move(registry),
                                                              SNIPER_SOURCE_DIR "/content"));
    PlayerData::Install(store);
    levels = world.CreateObject("LevelManager")->AddComponent<Managers::LevelManager>();
    // The order is the order of play: winning the first entry leads to the second.
    levels->levelNameList = {"Fixtures/Level1", "Fixtures/Level2"};
    engine::SceneObject* body = world.CreateObject("Player");
    body->SetTag("Player");
    player = body->AddComponent<Controller::PlayerController>();
    body->AddComponent<Weapons::Gun>();
    mover = body->AddComponent<engine::WaypointMover>();
    world.CreateObject("Ads")->AddComponent<Miscellaneous::GameStateWhileAd>();
    world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
    // A full second of frames, after which the first level is loaded and its route hooked to the
    // mover.
    Step(1);
  }
  void TearDown() override { PlayerData::Uninstall(); }

  void Step(double seconds) {
    // Rounds to whole frames of 1/120 s, so 0.05 s is 6 frames.
    for (int i = 0; i < static_cast<int>(seconds * 120 + 0.5); ++i) world.StepFrame(1.0 / 120.0);
  }
  std::string Level() const {
    // Gives an empty name while no level is loaded, so comparing names fails cleanly instead of
    // reading through a null pointer.
    return levels->CurrentLevel ? levels->CurrentLevel->Object().Name() : "";
  }
  engine::SceneObject* Find(const std::string& path) const {
    // Paths start at the current level's object, so the same path finds a different object after
    // the level changes. A level must be loaded.
    return levels->CurrentLevel->Object().FindChild(path);
  }
  // Kills the first soldier on the open group's live list.
  void KillOne() {
    // Taken anew on each call, so a second call finds the next soldier at the front once the first
    // has left the list.
    auto& live = Managers::EnemyManager::Instance()->enemyList;
    ASSERT_FALSE(live.empty());
    live.front()->GetComponent<Controller::DamageManager>()->ApplyDamage(100, {}, nullptr, 40);
    // A few frames for the death to reach the group and, after its last soldier, for the next
    // group to open.
    Step(0.05);
  }
  float DistanceTo(const std::string& waypoint) const {
    return engine::Distance(player->GetTransform().Position(),
                            Find(waypoint)->GetTransform().Position());
  }

  engine::World world;
  engine::MemoryPreferenceStore store;
  Managers::LevelManager* levels = nullptr;
  Controller::PlayerController* player = nullptr;
  engine::WaypointMover* mover = nullptr;
};

TEST_F(ShippedLevels, RunToACoverClearEachGroupRunOnAndWin) {
  ASSERT_EQ(Level(), "Level1");
  EXPECT_EQ(mover->waypointEvents.size(), 3u);
  EXPECT_EQ(player->paths.Get(), levels->CurrentLevel->GetComponent<Controller::PathController>());
  Step(2.0);  // 4 m at 3.5 m/s
  // The index names the next waypoint, so it is 1 while the player stands at WP0 and 2 at WP1.
  EXPECT_EQ(mover->CurrentWaypointIndex(), 1);
  EXPECT_EQ(mover->State(), WaypointMoverState::Stopped);
  EXPECT_LT(DistanceTo("Route/WP0"), 0.6f);
  EXPECT_TRUE(player->isGunControl);
  EXPECT_EQ(player->lookTarget.Get(), Find("Enemies/Group0"));

  // The open group's spawner has made its two soldiers.
  EXPECT_EQ(Managers::EnemyManager::Instance()->LiveEnemyCount(), 2u);
  KillOne();
  EXPECT_TRUE(Find("Enemies/Group0")->ActiveSelf());  // one left
  KillOne();
  EXPECT_FALSE(Find("Enemies/Group0")->ActiveSelf());
  EXPECT_TRUE(Find("Enemies/Group1")->ActiveSelf());
  // Two again, although two have just been killed: the newly opened group has already spawned its
  // own soldiers.
  EXPECT_EQ(Managers::EnemyManager::Instance()->LiveEnemyCount(), 2u);
  EXPECT_FALSE(player->isGunControl);
  Step(1.0 + 0.5 + 1.5);  // the third-person move, the cover's pause, ~9 m at 15 m/s
  EXPECT_EQ(mover->CurrentWaypointIndex(), 2);
  EXPECT_EQ(mover->State(), WaypointMoverState::Stopped);
  EXPECT_LT(DistanceTo("Route/WP1"), 0.6f);
  EXPECT_TRUE(player->isGunControl);
  EXPECT_EQ(player->lookTarget.Get(), Find("Enemies/Group1"));

  KillOne();
  KillOne();
  // Checked before the longer wait below: the win is saved at once, while the next level loads
  // later.
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 1);  // won
  Step(2.2);
  ASSERT_EQ(Level(), "Level2");
  // The new route replaces the old one's hooks, and the player takes the new
  // level's path controller.
  EXPECT_EQ(mover->waypointEvents.size(), 3u);
  EXPECT_EQ(mover->path.Get(), Find("Route")->GetComponent<engine::WaypointPath>());
  EXPECT_EQ(player->paths.Get(), levels->CurrentLevel->GetComponent<Controller::PathController>());
  // The second level's route has to work like the first one's, with the index starting over for
  // the new path.
  Step(3.0);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 1);
  EXPECT_LT(DistanceTo("Route/WP0"), 0.6f);
}

}  // namespace
