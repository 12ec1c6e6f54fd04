/*
 * Runs the path follower, the end line with its vehicle, and the ally through scripted scenes
 * stepped at 120 frames a second. Scenes are written as JSON templates and instantiated, and their
 * components refer to each other by object path, such as "Road/Spline". The tests then start a
 * behaviour, let simulated time pass and read back positions, animation states and reported
 * outcomes. The level and the mission outcome sit in the static Mission::Record, so a test that
 * changes the outcome has to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameplayWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/waypoints/SplineMover.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/allies/AllyControl.h"
#include "gameplay/allies/EndOfLine.h"
#include "gameplay/allies/FollowThePath.h"
#include "gameplay/allies/VehicleBehaviour.h"
#include "gameplay/enemies/AnimState.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/Level.h"
#include "gameplay/mission/MissionRecord.h"

namespace {

using Controller::AllyControl;
using Enumerations::AnimState;
using gameplay_testing::GameplayWorld;

// --- The 2D path follower ----------------------------------------------------------

TEST(FollowThePath, ReachesWaypointsOffTheZPlaneAndStopsOnTheLast) {
  // The waypoints sit at z = 3, -5 and 7 while the slider must stay at z = 0, so arrival can't
  // depend on z. In x and y the route is 2 + 3 = 5 units, which at 4 units a second takes 1.25 s,
  // about 150 of the 300 frames. Once finished, waypointIndex is 3, one past the last of the three
  // entries.
  GameplayWorld w;
  w.WriteTemplate("Rail", R"({"objects": [{"name": "Rail", "children": [
      {"name": "Slider", "components": [{"type": "FollowThePath", "fields": {"moveSpeed": 4,
        "waypoints": ["Rail/A", "Rail/B", "Rail/C"]}}]},
      {"name": "A", "position": [0, 0, 3]},
      {"name": "B", "position": [2, 0, -5]},
      {"name": "C", "position": [2, 3, 7]}]}]})");
  engine::SceneObject* rail = w.content->Instantiate("Rail");
  ASSERT_NE(rail, nullptr);
  auto* follower = rail->GetComponentInChildren<Behaviours::FollowThePath>();
  engine::SceneObject& slider = follower->Object();
  for (int i = 0; i < 300; ++i) {
    w.Step();
    EXPECT_EQ(slider.GetTransform().Position().z, 0.0f) << "frame " << i;
  }
  EXPECT_TRUE(follower->Finished());
  EXPECT_EQ(follower->waypointIndex, 3);
  const engine::Vec3 at = slider.GetTransform().Position();
  EXPECT_NEAR(at.x, 2.0f, 1e-4f);
  EXPECT_NEAR(at.y, 3.0f, 1e-4f);
}

// --- The end line and vehicles ---------------------------------------------------

// A level with an end line across a road at z = 20 and a vehicle on a
// straight spline toward it from z = 0.
constexpr const char* kRoad = R"({"objects": [{"name": "Road", "components": [{"type": "Level"}],
  "children": [
    {"name": "Line", "position": [0, 1, 20], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [20, 4, 1]}},
      {"type": "EndOfLine"}]},
    {"name": "Spline", "components": [{"type": "Spline", "fields": {"points": [[0, 1, 0], [0, 1, 40]]}}]},
    {"name": "Truck", "components": [
      {"type": "BoxCollider", "fields": {"size": [2, 2, 4]}},
      {"type": "Rigidbody", "fields": {"isKinematic": true}},
      {"type": "SplineMover", "fields": {"spline": "Road/Spline"}},
      {"type": "VehicleController"}],
     "children": [{"name": "Model", "children": [{"name": "WheelFrontLeft"}]}, {"name": "Body"}]}]}]})";

// Sets up the road scene, makes its level the recorded one and collects each value that Completed
// reports. The contents of outcomes thus tell both how often the level ended and how: an empty
// list means it did not end, and a single false means it was lost once.
class Road : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteTemplate("Road", kRoad);
    root = w.content->Instantiate("Road");
    ASSERT_NE(root, nullptr);
    level = root->GetComponent<Behaviours::Level>();
    Mission::Record::SetLevel(level);
    level->Completed.Add(engine::Callback<bool>([this](bool won) { outcomes.push_back(won); }));
    vehicle = root->GetComponentInChildren<Behaviours::VehicleController>();
    line = root->GetComponentInChildren<Behaviours::EndOfLine>();
    w.Step();
  }
  GameplayWorld w;
  engine::SceneObject* root = nullptr;
  Behaviours::Level* level = nullptr;
  Behaviours::VehicleController* vehicle = nullptr;
  Behaviours::EndOfLine* line = nullptr;
  std::vector<bool> outcomes;
};

// The truck needs to cover about 20 of the spline's 40 units to reach the line, and the 20 s in
// total leave time to run on to the end. Setting distance to 0 afterwards returns it to the start
// for a second pass, and the list must still hold just one false.
TEST_F(Road, ADrivingConvoyCrossesTheLineAndLosesTheLevelOnce) {
  engine::SceneObject* wheel = vehicle->Object().FindChild("Model/WheelFrontLeft");
  engine::SceneObject* body = vehicle->Object().FindChild("Body");
  vehicle->StartStop(true);
  EXPECT_EQ(vehicle->vehicleMove->Speed(), Behaviours::VehicleBehaviour::kDriveSpeed);
  w.StepSeconds(2);
  EXPECT_NE(wheel->GetTransform().LocalRotation(), engine::Quat::Identity()) << "wheels turn";
  EXPECT_EQ(body->GetTransform().LocalRotation(), engine::Quat::Identity()) << "only wheels turn";
  w.StepSeconds(18);  // past z = 20, and on to the spline's end
  EXPECT_TRUE(line->Crossed());
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  // Back across the line: nothing more.
  vehicle->vehicleMove->distance = 0;
  w.StepSeconds(20);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(Road, AConvoyStoppedBeforeTheLineDoesNotLose) {
  vehicle->StartStop(true);
  w.StepSeconds(3);
  vehicle->StartStop(false);
  EXPECT_EQ(vehicle->vehicleMove->Speed(), 0.0f);
  EXPECT_FALSE(vehicle->Driving());
  w.StepSeconds(20);
  // With both boxes centred on their objects, the truck reaches 2 units ahead of its position and
  // the line's trigger begins at 20 - 0.5 = 19.5. Below z = 10 the truck's front is therefore at
  // most at 12, well short of the trigger.
  EXPECT_LT(vehicle->Object().GetTransform().Position().z, 10.0f);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(Road, ACrossingAfterTheMissionEndedDoesNothing) {
  Mission::Record::SetOutcome(Mission::Outcome::Won);
  vehicle->StartStop(true);
  w.StepSeconds(20);
  // The outcome is checked before the crossing is recorded, so Crossed() stays false even though
  // the truck drove through the trigger.
  EXPECT_FALSE(line->Crossed());
  EXPECT_TRUE(outcomes.empty());
  // The outcome is static and would otherwise carry over into later tests. The checks above are
  // EXPECTs, which don't leave the test on failure, so this reset still runs.
  Mission::Record::SetOutcome(Mission::Outcome::InPlay);
}

// --- The ally ------------------------------------------------------------------------

TEST(AllyFacing, TurnsTowardTheTargetFromItsOwnPositionWithTheHeightDropped) {
  struct Case {
    engine::Vec3 self, target, expected;
  };
  // The expected value is target minus self with y set to 0, and it isn't normalized: (10, 5, 10)
  // - (10, 0, 0) = (0, 5, 10) becomes (0, 0, 10), of length 10. A target straight above gives the
  // zero vector, so a caller must not turn toward the result without checking for that. Whole
  // numbers this small are exact in a float, hence the exact comparisons.
  const Case cases[] = {
      {{10, 0, 0},
       {10, 5, 10},
       {0, 0, 10}},  // straight ahead of the ally, not toward the origin's view
      {{-3, 2, 4}, {1, -6, 4}, {4, 0, 0}},
      {{1, 0, 1}, {1, 9, 1}, {0, 0, 0}},  // straight above: no direction
  };
  for (const Case& c : cases) {
    const engine::Vec3 d = AllyControl::FacingDirection(c.self, c.target);
    EXPECT_EQ(d.x, c.expected.x);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_EQ(d.z, c.expected.z);
  }
}

// An ally beside two enemy groups: one straight ahead (+z) of the ally,
// the other to its right (+x).
class Ally : public ::testing::Test {
 protected:
  // The ally starts exactly on C0, so its first waypoint event comes almost at once. Its -90
  // degree yaw makes it face -x, away from both groups, so a turn toward either one shows up in
  // Forward(). The entries of waypointEvents go by waypoint: Sprint2Stop at C0 and Sprint2Cover at
  // C1.
  void SetUp() override {
    w.WriteTemplate("Field", R"({"objects": [{"name": "Field", "children": [
      {"name": "Enemies", "components": [{"type": "EnemyController",
        "fields": {"enemyPosList": ["Field/Enemies/G0", "Field/Enemies/G1"]}}],
       "children": [{"name": "G0", "position": [10, 3, 30]}, {"name": "G1", "position": [40, 0, 0]}]},
      {"name": "Route", "components": [{"type": "WaypointPath", "fields": {"waypoints": ["Field/Route/C0", "Field/Route/C1"]}}],
       "children": [{"name": "C0", "position": [10, 0, 0]}, {"name": "C1", "position": [10, 0, 8]}]},
      {"name": "Ally", "position": [10, 0, 0], "rotation": [0, -90, 0], "components": [
        {"type": "AnimationController"},
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "WaypointMover", "fields": {"path": "Field/Route", "moveOnStart": false, "speed": 4,
          "waypointEvents": [[{"target": "Field/Ally", "operation": "Sprint2Stop"}],
                             [{"target": "Field/Ally", "operation": "Sprint2Cover"}]]}},
        {"type": "AllyControl"}]}]}]})");
    root = w.content->Instantiate("Field");
    ASSERT_NE(root, nullptr);
    ally = root->GetComponentInChildren<AllyControl>();
    animation = ally->Object().GetComponent<Controller::AnimationController>();
    mover = ally->Object().GetComponent<engine::WaypointMover>();
    enemies = Managers::EnemyManager::Instance();
    w.Step();
  }
  engine::Vec3 Forward() const { return ally->Object().GetTransform().Forward(); }
  GameplayWorld w;
  engine::SceneObject* root = nullptr;
  AllyControl* ally = nullptr;
  Controller::AnimationController* animation = nullptr;
  engine::WaypointMover* mover = nullptr;
  Managers::EnemyManager* enemies = nullptr;
};

TEST_F(Ally, StopsAtItsCoverAndTurnsToTheOpenGroupAfterASecond) {
  ASSERT_NE(enemies, nullptr);
  ally->StartAni();
  EXPECT_EQ(animation->currAnimState, AnimState::RifleSprintStart);
  w.Step(2);  // reaches C0 at once: Sprint2Stop
  EXPECT_EQ(animation->currAnimState, AnimState::SprintStopPB);
  EXPECT_TRUE(ally->isGunControl);
  EXPECT_EQ(mover->State(), engine::WaypointMoverState::Stopped);
  auto* body = ally->Object().GetComponent<engine::Rigidbody>();
  // Two frames plus 0.9 s is still under the one-second wait, so the ally must not have begun to
  // turn. The next 1.2 s cover the rest of the wait and the whole turn, after which the body is
  // kinematic.
  w.StepSeconds(0.9);
  EXPECT_NEAR(Forward().x, -1.0f, 1e-3f) << "still waiting";
  EXPECT_FALSE(body->IsKinematic());
  w.StepSeconds(1.2);
  EXPECT_NEAR(Forward().x, 0.0f, 1e-3f);
  EXPECT_NEAR(Forward().z, 1.0f, 1e-3f) << "faces group 0 from where it stands";
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(ally->Turning());
}

TEST_F(Ally, LeavesItsCoverWhenTheGroupIsClearedAndFacesTheNextOne) {
  ally->StartAni();
  w.StepSeconds(2.5);
  ASSERT_NEAR(Forward().z, 1.0f, 1e-3f);
  // Writing the counter stands in for killing group 0. It works as an index into enemyPosList, so
  // 1 selects G1.
  enemies->spawnOpenCounter = 1;  // group 0 cleared, group 1 open
  w.Step();
  EXPECT_FALSE(ally->isGunControl);
  EXPECT_EQ(ally->targetPath.Get(), root->FindChild("Enemies/G1"));
  EXPECT_EQ(animation->currAnimState, AnimState::CrouchtoFire);
  // The run from C0 to C1 is 8 units at speed 4, about 2 s. Adding the one-second wait and the
  // turn still fits in 5 s.
  w.StepSeconds(5);  // runs to C1: Sprint2Cover, then the turn
  const engine::Vec3 at = ally->Object().GetTransform().Position();
  EXPECT_NEAR(at.z, 8.0f, 0.6f);
  EXPECT_TRUE(ally->isGunControl);
  // The stopping point may be off by up to 0.6, so the direction is taken from where the ally
  // really stands. At exactly (10, 0, 8) it would be (30, 0, -8) normalized, about (0.966, 0,
  // -0.258).
  const engine::Vec3 toGroup = engine::Normalized(engine::Vec3{40 - at.x, 0, 0 - at.z});
  EXPECT_NEAR(Forward().x, toGroup.x, 1e-3f) << "faces group 1 from where it stands";
  EXPECT_NEAR(Forward().z, toGroup.z, 1e-3f);
}

TEST_F(Ally, HowItLeavesACoverFollowsMoveForwardInt) {
  struct Case {
    int moveInt;
    AnimState expected;
  };
  const Case cases[] = {{0, AnimState::CrouchtoFire},
                        {1, AnimState::VaultPB},
                        {2, AnimState::RifleSprintStart},
                        {5, AnimState::Jump}};  // any other value: no change
  // Each pass restores the same start: group 0 open, no target, and the Jump state, which no
  // handled value leads to. For 5, finding Jump afterwards thus means the animation was left
  // alone. The target and the mover state come out the same for all four values.
  for (const Case& c : cases) {
    animation->ChangeAnimState(AnimState::Jump);
    enemies->spawnOpenCounter = 0;
    ally->targetPath = nullptr;
    ally->MoveForwardIntClass(c.moveInt);
    ally->MoveForwardFront();
    EXPECT_EQ(animation->currAnimState, c.expected) << c.moveInt;
    EXPECT_EQ(mover->State(), engine::WaypointMoverState::Paused) << c.moveInt;
    EXPECT_EQ(ally->targetPath.Get(), root->FindChild("Enemies/G0")) << c.moveInt;
  }
}

}  // namespace
