/*
 * Drives an AnimationController against an Animator whose states exist only by name, and compares
 * what the driver recorded with what the animator really plays. The two can differ: AnimeStart
 * changes the record alone, and a driver whose animAll is null changes neither. Each test sets up
 * its own world and character, and that character has run one frame before the first check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "gameplay/enemies/AnimationController.h"

namespace Controller {
namespace {

// The names must match the enumerators and strings used below, since the driver asks the animator
// for a state by name. The states loop, so none of them runs out while a test is looking.
std::shared_ptr<engine::AnimatorController> States() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer& base = c->layers.emplace_back();
  for (const char* name : {"Idle", "RifleSprintStart", "Run", "Walk", "VaultPB"}) {
    base.states.push_back({.name = name, .length = 1, .loop = true});
  }
  return c;
}

// The animator is added before the driver, and one frame is stepped so that the components'
// start-up has happened when the constructor returns. The pointers belong to the world, which must
// outlive this struct.
struct Character {
  explicit Character(engine::World& world) {
    object = world.CreateObject("Soldier");
    animator = object->AddComponent<engine::Animator>(States());
    driver = object->AddComponent<AnimationController>();
    world.StepFrame(1.0 / 120.0);
  }
  engine::SceneObject* object;
  engine::Animator* animator;
  AnimationController* driver;
};

TEST(AnimationController, PlaysEnumStatesByTheirNamesAndRecordsThem) {
  engine::World world;
  Character c(world);
  EXPECT_EQ(AnimationController::animationController.Get(), c.driver);
  EXPECT_EQ(c.driver->currAnimState, Enumerations::AnimState::Idle);
  c.driver->ChangeAnimState(Enumerations::AnimState::VaultPB);
  EXPECT_EQ(c.driver->currAnimState, Enumerations::AnimState::VaultPB);
  EXPECT_EQ(c.animator->GetCurrentStateName(), "VaultPB");
  c.driver->AnimeStart();
  EXPECT_EQ(c.driver->currAnimState, Enumerations::AnimState::RifleSprintStart);
  EXPECT_EQ(c.animator->GetCurrentStateName(), "VaultPB");  // AnimeStart plays nothing
}

// Run is played first so that there is something to keep. Clearing animAll then blocks both the
// plain and the random change, and the recorded state stays at Run as well.
TEST(AnimationController, FrozenDriverPlaysNothing) {
  engine::World world;
  Character c(world);
  c.driver->ChangeAnimStateString("Run");
  c.driver->animAll = nullptr;
  c.driver->ChangeAnimStateString("Walk");
  c.driver->ChangeAnimStateStringRandom("Walk", "Idle");
  EXPECT_EQ(c.driver->currentState, "Run");
  EXPECT_EQ(c.animator->GetCurrentStateName(), "Run");
}

// Run is already playing and belongs to the first pair, so no draw takes place and it simply goes
// on.
TEST(AnimationController, RandomPairKeepsACurrentMemberAndOtherwisePicksOne) {
  engine::World world;
  Character c(world);
  c.driver->ChangeAnimStateString("Run");
  c.driver->ChangeAnimStateStringRandom("Run", "Walk");
  EXPECT_EQ(c.animator->GetCurrentStateName(), "Run");
  bool sawWalk = false, sawIdle = false;
  for (int i = 0; i < 40; ++i) {
    // Back to a state outside the pair before each draw; otherwise the first pick would be kept
    // for the remaining rounds and the other one never seen.
    c.driver->ChangeAnimStateString("VaultPB");
    c.driver->ChangeAnimStateStringRandom("Walk", "Idle");
    const std::string played(c.animator->GetCurrentStateName());
    ASSERT_TRUE(played == "Walk" || played == "Idle");
    EXPECT_EQ(c.driver->currentState, played);
    sawWalk |= played == "Walk";
    sawIdle |= played == "Idle";
  }
  // With even odds, 40 draws that all give the same state are about a 1 in 550 billion event.
  EXPECT_TRUE(sawWalk && sawIdle);
}

}  // namespace
}  // namespace Controller
