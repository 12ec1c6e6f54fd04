/*
 * Checks how soldiers patrol, react to the player's shots and fire back. Each test places
 * soldiers, has them listen to a shot list, raises that list to set off the alarm and steps the
 * world to watch them. After the alarm a soldier holds its ground or runs to a flee point,
 * depending on the spawner's points, then freezes its animation, turns to the player and fires at
 * intervals. Other tests cover the soldier's bullet, the link to the player's weapon holder and
 * the check on animation lists.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SoldierFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Callback.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyBullet.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/GunHanddle.h"

namespace {

using Controller::DamageManager;
using Controller::EnemyAdvanced;
using soldier_testing::SoldierYard;

// The player's shot list, as the rifle's holder raises it.
struct ShotList : engine::Component {
  // Held by a component because ListenForShots takes an owner beside the list; this one stands in
  // for the weapon holder without needing a gun.
  engine::CallbackList<> ShootAction;
};

class Soldiers : public SoldierYard {
 protected:
  void SetUp() override {
    SoldierYard::SetUp();
    shots = world.CreateObject("Rig")->AddComponent<ShotList>();
  }
  void Listen(EnemyAdvanced* soldier) { soldier->ListenForShots(shots->ShootAction, *shots); }
  // Frames until `soldier` fires, up to `limit` seconds; the game time of
  // each shot.
  std::vector<double> ShotsOver(EnemyAdvanced* soldier, double seconds) {
    // Detects a shot by the change of shootStartTime between frames. It starts from the present
    // value, so earlier shots are not counted, and it sees at most one shot per frame.
    std::vector<double> times;
    engine::GameInstant last = soldier->shootStartTime;
    // Converts seconds to frames at 60 per second, with 0.5 added to round: 2.0 s gives 120
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      Step();
      if (soldier->shootStartTime != last) times.push_back(soldier->shootStartTime.seconds);
      last = soldier->shootStartTime;
    }
    return times;
  }

  ShotList* shots = nullptr;
};

TEST_F(Soldiers, PatrolTargetsComeFromTheWalkPointsOnTheFirstFrameThenEvery5Seconds) {
  spawner->enemyWalkPoints = {Point({-4, 0, 10}), Point({4, 0, 10})};
  EnemyAdvanced* walker = Place({0, 0, 10}, 0);
  // State 1 makes this soldier a holder: it draws patrol targets like the walker but does not walk
  // to them.
  EnemyAdvanced* holder = Place({6, 0, 14}, 1);
  Step();
  std::set<float> walkX{-4.0f, 4.0f};
  for (EnemyAdvanced* s : {walker, holder}) {
    EXPECT_EQ(walkX.count(s->targetPosition.x), 1u);
    EXPECT_FLOAT_EQ(s->timethink, 5.0f);
  }
  StepSeconds(2.0);
  const engine::Vec3 holderAt = holder->GetTransform().Position();
  // The walker heads for its point; the holder stands still but still plays
  // its patrol animations.
  EXPECT_EQ(walker->movePosition, walker->targetPosition);
  EXPECT_GT(engine::SqrLength(walker->GetComponent<engine::NavAgent>()->Velocity()), 0.0f);
  // A holder's destination is its own position, although its targetPosition still names a walk
  // point.
  EXPECT_EQ(holder->movePosition, holderAt);
  const std::string played = holder->animController->currentState;
  EXPECT_TRUE(played == "EnemyIdle" || played == "EnemyLookAround" || played == "EnemyWalk" ||
              played == "EnemyPatrol")
      << played;
  EXPECT_FALSE(holder->Target);

  StepSeconds(3.1);  // the next target comes 5 s after the first
  // About 5.1 s have passed. The timer was set back to 5 at the first target's end and has lost
  // only about 0.1 since; without a new target it would be near 0.
  EXPECT_GT(walker->timethink, 4.5f);
}

TEST_F(Soldiers, WithoutFleePointsTheAlarmHoldsThemAndTheyFireAfterHalfASecond) {
  EnemyAdvanced* soldier = Place({0, 0, 12});
  EnemyAdvanced* other = Place({3, 0, 12});
  Listen(soldier);
  Listen(other);
  StepSeconds(1.5);
  ASSERT_EQ(shots->ShootAction.Count(), 2u);

  shots->ShootAction.Invoke();  // the first shot, wherever it went: both react
  // The alarm works once per soldier: each leaves the list as it reacts, so the later Invoke
  // reaches nobody.
  EXPECT_EQ(shots->ShootAction.Count(), 0u);
  for (EnemyAdvanced* s : {soldier, other}) {
    EXPECT_TRUE(s->GetComponent<engine::NavAgent>()->IsStopped());
    EXPECT_FALSE(s->animController->animAll);  // frozen
    EXPECT_EQ(s->currentAnim, "EnemyFire");
  }
  const double alarm = world.GetTime().GameTime();

  // 0.45 s stays just under the half second of delay, so neither a shot nor a target may appear
  // yet.
  EXPECT_TRUE(ShotsOver(soldier, 0.45).empty());
  EXPECT_FALSE(soldier->Target);
  shots->ShootAction.Invoke();  // a second shot changes nothing
  const std::vector<double> times = ShotsOver(soldier, 4.0);
  EXPECT_EQ(soldier->Target.Get(), player);
  // Turned to face the player (at the origin, behind it along -z).
  EXPECT_LT(soldier->GetTransform().Forward().z, -0.99f);
  ASSERT_GE(times.size(), 2u);
  EXPECT_GE(times.front() - alarm, 0.5);
  // Successive shots have to be more than 1.5 s apart, so the 4 s watched above leave room for the
  // two shots asked for.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 1.5);
  const engine::Vec3 at = soldier->GetTransform().Position();
  StepSeconds(2.0);
  EXPECT_LT(engine::Distance(soldier->GetTransform().Position(), at), 0.05f);  // never moves
}

TEST_F(Soldiers, WithOneFleePointTheyRunThereThenStopAndFire) {
  spawner->enemyFleePoints = {Point({8, 0, 20})};
  EnemyAdvanced* soldier = Place({0, 0, 12});
  soldier->timethink = 100;  // keep walking toward its first patrol target
  Listen(soldier);
  StepSeconds(0.5);
  shots->ShootAction.Invoke();
  // Set within the call itself, before any frame runs; the run to the flee point follows in the
  // frames after.
  EXPECT_TRUE(soldier->onShoot);
  // The way to the flee point is roughly 11 units, and the time also has to cover stopping,
  // turning and taking aim.
  StepSeconds(6.0);
  EXPECT_EQ(soldier->targetPosition, (engine::Vec3{8, 0, 20}));
  EXPECT_LT(engine::Distance(soldier->GetTransform().Position(), {8, 0, 20}), 1.0f);
  EXPECT_FALSE(soldier->animController->animAll);
  EXPECT_EQ(soldier->Target.Get(), player);
  EXPECT_FALSE(ShotsOver(soldier, 2.0).empty());
}

TEST_F(Soldiers, WithTwoFleePointsEachSoldierRunsToThePointDrawnAtItsAlarmAndStaysThere) {
  const engine::Vec3 left{-10, 0, 25}, right{10, 0, 25};
  spawner->enemyFleePoints = {Point(left), Point(right)};
  // One walking toward its patrol target, one standing at it.
  EnemyAdvanced* walker = Place({0, 0, 12});
  walker->timethink = 100;
  EnemyAdvanced* stander = Place({4, 0, 12}, 1);
  stander->timethink = 100;
  for (EnemyAdvanced* s : {walker, stander}) Listen(s);
  StepSeconds(0.5);
  shots->ShootAction.Invoke();
  Step();
  // The choice between the two points is random, so the test records what each soldier drew and
  // compares with that. Both may draw the same point.
  std::vector<engine::Vec3> drawn;
  for (EnemyAdvanced* s : {walker, stander}) {
    ASSERT_TRUE(s->targetPosition == left || s->targetPosition == right);
    drawn.push_back(s->targetPosition);
  }
  // Checks every frame for 6 s, not just the end, because a target drawn again on the way could
  // still happen to finish at the first point.
  for (int i = 0; i < 360; ++i) {
    Step();
    EXPECT_EQ(walker->targetPosition, drawn[0]) << "frame " << i;
    EXPECT_EQ(stander->targetPosition, drawn[1]) << "frame " << i;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    EnemyAdvanced* s = k == 0 ? walker : stander;
    EXPECT_LT(engine::Distance(s->GetTransform().Position(), drawn[k]), 1.0f);
    EXPECT_FALSE(s->animController->animAll) << "frozen at the point";
    EXPECT_EQ(s->Target.Get(), player);
  }
  EXPECT_FALSE(ShotsOver(walker, 2.0).empty());
  const engine::Vec3 at = walker->GetTransform().Position();
  StepSeconds(2.0);
  EXPECT_LT(engine::Distance(walker->GetTransform().Position(), at), 0.05f);
}

TEST_F(Soldiers, ABulletCostsEachColliderItStrikes10HealthOnce) {
  struct Case {
    const char* tag;
    bool bulletStays;
  };
  for (Case c : {Case{"Untagged", true}, Case{"Player", false}}) {
    SCOPED_TRACE(c.tag);
    engine::SceneObject* wall = world.CreateObject("Wall");
    wall->SetTag(c.tag);
    wall->GetTransform().SetPosition({0, 1, 30});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.5f});
    auto* health = wall->AddComponent<DamageManager>();
    // Keeps the wall from being treated as a character that dies, so only its health changes.
    health->IsPlayer = true;
    health->hp = 100;
    EnemyAdvanced* soldier = Place({0, 0, 10});
    Step();
    // Fires from z = 12 at the wall at z = 30, and a single frame has to be enough for the hit:
    // 100 - 10 = 90.
    soldier->ShootTarget({0, 1, 12}, {0, 0, 1});
    Step();
    EXPECT_EQ(health->hp, 90);
    const auto bullets = world.FindObjectsOfType<Behaviours::EnemyBullet>();
    // A bullet that strikes an ordinary collider stays in the world for the rest of its time; one
    // that strikes the player is removed at once. The effect differs too, GroundHit against
    // BodyHit.
    EXPECT_EQ(bullets.size(), c.bulletStays ? 1u : 0u);
    EXPECT_NE(world.Find(c.bulletStays ? "GroundHit" : "BodyHit"), nullptr);
    StepSeconds(1.0);  // it looks again every frame: still one hit
    EXPECT_EQ(health->hp, 90);
    StepSeconds(2.5);  // gone after its 3 s
    EXPECT_TRUE(world.FindObjectsOfType<Behaviours::EnemyBullet>().empty());
    // Both objects go before the next case, so the second bullet meets only its own wall; the
    // frame after carries out the removal.
    world.Destroy(wall);
    world.Destroy(&soldier->Object());
    Step();
  }
}

TEST_F(Soldiers, SoldiersHearTheShotsOfTheWeaponHolderOnThePlayersRig) {
  auto* controller = player->AddComponent<Controller::PlayerController>();
  engine::SceneObject* rig = world.CreateObject("Rig", player);
  auto* holder = rig->AddComponent<Weapons::GunHanddle>();
  // This is the link by which a soldier finds the list: from the player's controller to the rig,
  // and from the rig to its weapon holder.
  controller->fpsModObject = rig;
  EnemyAdvanced* soldier = Place({0, 0, 12});
  Step(2);
  EXPECT_EQ(holder->ShootAction.Count(), 1u);
  holder->ShootAction.Invoke();
  EXPECT_EQ(holder->ShootAction.Count(), 0u);
  EXPECT_EQ(soldier->currentAnim, "EnemyFire");  // alarmed, holding its ground

  EnemyAdvanced* another = Place({4, 0, 12});
  Step(2);
  // The count is 1 and not 2: the first soldier has already been alarmed and does not join the
  // list again.
  ASSERT_EQ(holder->ShootAction.Count(), 1u);
  world.Destroy(&another->Object());
  Step();
  EXPECT_EQ(holder->ShootAction.Count(), 0u);  // a destroyed soldier leaves the list
}

TEST_F(Soldiers, OnlyAListOfFourAnimationPairsIsAccepted) {
  engine::LogCapture log;
  engine::SceneObject* object = world.CreateObject("Short");
  object->SetActive(false);
  auto* brain = object->AddComponent<EnemyAdvanced>();
  // One name in each list where four are needed. The lists are set before activation, so the
  // soldier meets them when it starts, and it has to report the error and carry on.
  brain->animString = {"EnemyRun"};
  brain->animString2 = {"EnemySprint"};
  object->SetActive(true);
  Step(3);  // patrols without an agent and without a crash
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at least 4 names"));
}

}  // namespace
