/*
 * Checks when an enemy spawner starts, how many objects it makes, where it puts them, which
 * template it takes and which bullet camera preset it picks. Make builds a spawner while inactive,
 * fills in its fields and then activates it; spawning happens as frames are stepped, one object
 * per frame. Clearing PlayerEnter lets a spawner work without the player in reach, which the tests
 * of position and bounds use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameplayWorld.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/EnemySpawner.h"

namespace {

using Controller::EnemySpawner;

// Spawners over plain templates "A" and "B" (an object with nothing on it).
class Spawners : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteTemplate("Spawn/A", R"({"objects": [{"name": "A"}]})");
    w.WriteTemplate("Spawn/B", R"({"objects": [{"name": "B"}]})");
    player = w.world->CreateObject("Player");
    player->SetTag("Player");
  }
  engine::TemplateRef Template(const std::string& name) {
    return engine::TemplateRef(w.content->Library().LoadTemplate("Spawn/" + name));
  }
  // A spawner at `at` of `scale`, with the ground under it unless `floating`.
  EnemySpawner* Make(engine::Vec3 at, engine::Vec3 scale, int maxObject,
                     std::vector<std::string> templates = {"A"}, bool ground = true) {
    engine::World& world = *w.world;
    if (ground) {
      engine::SceneObject* floor = world.CreateObject("Ground");
      // The box is 1 high and centred at y = -0.5, so its top is at y = 0 whatever height the
      // spawner has.
      floor->GetTransform().SetPosition({at.x, -0.5f, at.z});
      floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    }
    engine::SceneObject* object = world.CreateObject("Spawner");
    // Kept inactive until position, scale, limit and templates are set, so that the spawner starts
    // with its final values.
    object->SetActive(false);
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetLocalScale(scale);
    auto* spawner = object->AddComponent<EnemySpawner>();
    spawner->MaxObject = maxObject;
    for (const std::string& t : templates) spawner->Objectman.push_back(Template(t));
    object->SetActive(true);
    return spawner;
  }
  // Counts the shared manager's list, which holds the soldiers of every spawner in the world and
  // not of one alone.
  std::size_t Listed() { return Managers::EnemyManager::Instance()->enemyList.size(); }

  gameplay_testing::GameplayWorld w;
  engine::SceneObject* player = nullptr;
};

TEST_F(Spawners, NothingSpawnsUntilThePlayerIsWithinReachThenOnePerFrame) {
  EnemySpawner* spawner = Make({0, 1, 0}, {10, 1, 10}, 3);
  // Reach follows the spawner's scale: with 10 along x, a player at x = 11 is outside and one at x
  // = 9 is inside.
  player->GetTransform().SetPosition({11, 0, 0});  // 1 unit beyond the x scale
  w.Step(5);
  EXPECT_FALSE(spawner->OnActive);
  EXPECT_EQ(spawner->ObjectsNumber, 0);
  player->GetTransform().SetPosition({9, 1, 0});
  for (int frame = 1; frame <= 3; ++frame) {
    w.Step();
    EXPECT_EQ(spawner->ObjectsNumber, frame);
  }
  w.Step(5);
  EXPECT_EQ(spawner->ObjectsNumber, 3);  // MaxObject
  EXPECT_EQ(spawner->spawnList.size(), 3u);
  EXPECT_EQ(Listed(), 3u);
  for (auto& soldier : spawner->spawnList) {
    EXPECT_EQ(soldier->Parent(), spawner->enemyParent.Get());
    EXPECT_EQ(spawner->enemyParent->Name(), "EnemyParent");
  }
}

TEST_F(Spawners, OffsetsAreWholeUnitsWithinTheScaleOverTheDivisor) {
  EnemySpawner* spawner = Make({0, 1, 0}, {4, 1, 4}, EnemySpawner::kMaxSpawned);
  spawner->PlayerEnter = false;
  // The exact sets below need each of the four offsets to turn up at least once on both axes, so
  // many soldiers have to be drawn; a handful could miss one.
  w.Step(200);
  std::set<float> xs, zs;
  for (auto& soldier : spawner->spawnList) {
    const engine::Vec3 at = soldier->GetTransform().Position();
    xs.insert(at.x);
    zs.insert(at.z);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);  // dropped onto the ground
  }
  // A scale of 4 halves to 2, which gives the whole offsets from -2 up to but not including 2.
  EXPECT_EQ(xs, (std::set<float>{-2, -1, 0, 1}));
  EXPECT_EQ(zs, (std::set<float>{-2, -1, 0, 1}));
}

TEST_F(Spawners, WithoutGroundASoldierStaysAtTheSpawnersHeight) {
  EnemySpawner* spawner = Make({0, 7, 0}, {1, 1, 1}, 1, {"A"}, /*ground=*/false);
  spawner->PlayerEnter = false;
  w.Step(2);
  ASSERT_EQ(spawner->spawnList.size(), 1u);
  // Over ground the height would have become 0, as in the test above; with nothing below to land
  // on, the spawner's own 7 is kept.
  EXPECT_FLOAT_EQ(spawner->spawnList[0]->GetTransform().Position().y, 7.0f);
}

TEST_F(Spawners, TwoTemplatesGiveTheFirstThenTheSecondAndAnEmptySlotStops) {
  EnemySpawner* two = Make({0, 1, 0}, {5, 1, 5}, 4, {"A", "B"});
  w.Step(6);
  ASSERT_EQ(two->spawnList.size(), 4u);
  EXPECT_EQ(two->spawnList[0]->Name(), "A");
  // The first template is used once, for the first object, and the second for all that follow: A,
  // B, B, B.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(two->spawnList[i]->Name(), "B");

  EnemySpawner* empty = Make({0, 1, 0}, {5, 1, 5}, 4, {"A"});
  // Emptied after activation but before the first frame, so nothing has been made yet. The count
  // has to stay at 0 and not go up for objects that were never created.
  empty->Objectman[0] = engine::TemplateRef();
  w.Step(4);
  EXPECT_EQ(empty->ObjectsNumber, 0);
}

// A MaxObject beyond the bound (once a file with a million spawned without
// end) stops at kMaxSpawned.
TEST_F(Spawners, AHugeMaxObjectStopsAtTheBound) {
  EnemySpawner* spawner = Make({0, 1, 0}, {4, 1, 4}, 1000000);
  spawner->PlayerEnter = false;
  // At one object per frame the bound is reached with 20 frames to spare, enough to show that
  // spawning has stopped.
  w.Step(EnemySpawner::kMaxSpawned + 20);
  EXPECT_EQ(spawner->ObjectsNumber, EnemySpawner::kMaxSpawned);
  EXPECT_EQ(spawner->spawnList.size(), static_cast<std::size_t>(EnemySpawner::kMaxSpawned));
}

TEST_F(Spawners, TheFollowEffectPicksTheUpperPresetRange) {
  auto* camera = w.world->CreateObject("BulletCamera")->AddComponent<engine::ActionCamera>();
  for (bool follow : {false, true}) {
    std::set<int> seen;
    // The preset is drawn at random from two values, so one spawner shows only one of them. Thirty
    // draws make it all but certain that both are seen.
    for (int i = 0; i < 30; ++i) {
      engine::SceneObject* object = w.world->CreateObject("Spawner");
      object->SetActive(false);
      // Set before activation, because the choice of preset depends on the flag and is made when
      // the spawner starts.
      object->AddComponent<EnemySpawner>()->followCamEffect = follow;
      object->SetActive(true);
      w.Step();
      seen.insert(camera->presetIndex);
      w.world->Destroy(object);
    }
    EXPECT_EQ(seen, follow ? (std::set<int>{2, 3}) : (std::set<int>{0, 1}));
  }
}

}  // namespace
