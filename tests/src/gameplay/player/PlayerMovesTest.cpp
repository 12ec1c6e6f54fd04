/*
 * Checks how the player controller switches between third person and scope, and how the follow
 * camera eases to its place. SetUp leaves the player in control, facing the first of two
 * one-soldier groups. The tests then either tap through the input service or start the
 * controller's routines directly, step time to either side of a delay, and compare the follow
 * offset, the control flags and which of rig, character and crosshair is active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerBlockWorld.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/render/Outline.h"

namespace {

// The player's camera moves on the shipped player block, with a level of
// enemy groups built by hand.
class PlayerMoves : public player_testing::PlayerBlockWorld {
 protected:
  void SetUp() override {
    BuildLevel(2);
    // Added switched off, so finding it enabled later proves that opening the scope switched it
    // on.
    targets[0]->Object().AddComponent<engine::Outline>()->SetEnabled(false);
    player->TargetPathChange();  // facing the open group, as a cover does
    player->isGunControl = true;
  }
  engine::SceneObject* Character() const { return player->tpsCharacter.Get(); }
  // Costs two frames, one for the press and one for the release, and these count toward any delay
  // the tap starts.
  void Tap(engine::Vec2 at = kScreenCentre) {
    Press(at);
    Step();
    Release(at);
    Step();
  }
};

TEST_F(PlayerMoves, ATouchOpensTheScopeNearTheGroupAfterTheShoulderMove) {
  Tap();
  EXPECT_EQ(follow->Offset, Controller::PlayerController::kShoulderOffset);
  EXPECT_FLOAT_EQ(follow->SmoothTime, 0.25f);
  EXPECT_FALSE(rig->ActiveSelf()) << "the camera moves first";
  // 31 frames, about 0.258 s, just past the 0.25 s of the shoulder move.
  StepSeconds(0.26);
  EXPECT_TRUE(rig->ActiveSelf());
  EXPECT_FALSE(Character()->ActiveSelf());
  EXPECT_TRUE(crossHair->ActiveSelf());
  EXPECT_FALSE(player->lookControl);
  EXPECT_TRUE(targets[0]->Object().GetComponent<engine::Outline>()->Enabled());
  // Turned toward the group, a few units off it (at most 5 across, 5 up, 3 down at 40).
  const engine::Transform& view = rig->GetTransform();
  const engine::Vec3 toGroup = targets[0]->GetTransform().Position() - view.Position();
  const engine::Vec3 off = view.InverseTransformDirection(toGroup);
  // The rotation into view space keeps lengths: at a distance of 40, offsets of 5 across and 5 up
  // leave sqrt(1600 - 50), about 39.4, straight ahead. The 5.5 limits below allow half a unit of
  // slack.
  EXPECT_GT(off.z, 39.0f);
  EXPECT_LE(std::abs(off.x), 5.5f);
  EXPECT_LE(std::abs(off.y), 5.5f);
}

TEST_F(PlayerMoves, TouchesThatDoNotOpenTheScope) {
  player_testing::LeftHalfInterface interface;
  struct Case {
    const char* what;
    engine::Vec2 at;
    bool control;
    bool soldiers;
  };
  // Each case breaks a single condition. The last two touch at x = 960, just outside the
  // interface's half, so the interface can't be what stops them.
  for (Case c : {Case{"a touch over the interface", {300, 540}, true, true},
                 Case{"without gun control", kScreenCentre, false, true},
                 Case{"with no soldier alive", kScreenCentre, true, false}}) {
    SCOPED_TRACE(c.what);
    input->SetInterfaceQuery(&interface);
    player->isGunControl = c.control;
    targets[0]->Object().SetActive(c.soldiers);
    Tap(c.at);
    // Longer than the 0.25 s shoulder move, so a scope that had wrongly begun to open would be
    // visible by now.
    StepSeconds(0.3);
    EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_TRUE(Character()->ActiveSelf());
    EXPECT_FALSE(crossHair->ActiveSelf());
  }
  // The query object is local to this test while the input service lives on with the world, so it
  // is taken out before it goes out of scope.
  input->ClearInterfaceQuery(&interface);
}

TEST_F(PlayerMoves, LeavingTheScopeAfterAClearedGroupRunsOnOrOnABonusLevelKeepsTheState) {
  struct Case {
    bool bonus;
  };
  for (Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.bonus ? "bonus level" : "plain level");
    level->isBonus = c.bonus;
    // The previous round ended with the scope closed and control off, so each round sets the whole
    // starting state again.
    player->isGunControl = true;
    player->lookControl = true;
    rig->SetActive(true);
    crossHair->SetActive(true);
    world.GetTime().SetEffectFactor(0.1f);
    // The routine runs up to its first wait inside StartRoutine, which is why the next checks need
    // no frame in between.
    player->StartRoutine(player->OpenTps(0.5f));
    EXPECT_EQ(follow->Offset, player->saveCamPos);
    EXPECT_FLOAT_EQ(world.GetTime().EffectFactor(), c.bonus ? 0.1f : 1.0f);
    EXPECT_EQ(player->isGunControl, c.bonus);
    EXPECT_EQ(player->lookControl, c.bonus);
    // The bonus round still has 0.1 here; putting it back makes both rounds wait under the same
    // factor. The 66 frames that follow outlast the routine's 0.5 s, which is 60.
    world.GetTime().SetEffectFactor(1.0f);
    StepSeconds(0.55);
    EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_TRUE(Character()->ActiveSelf());
    EXPECT_FALSE(crossHair->ActiveSelf());
    EXPECT_FALSE(player->isGunControl) << "running on to the next cover";
  }
  EXPECT_TRUE(outcomes.empty()) << "shots and groups left";
}

TEST_F(PlayerMoves, TheDefeatAndBonusViewsReturnToTheThirdPerson) {
  rig->SetActive(true);
  crossHair->SetActive(true);
  player->StartRoutine(player->bonusShowTps(0.5f));
  // 48 frames, short of the 60 in 0.5 s; the further 24 below bring the total to 72 and past the
  // wait.
  StepSeconds(0.4);
  EXPECT_TRUE(player->isGunControl) << "the bonus view waits first";
  StepSeconds(0.2);
  EXPECT_FALSE(player->isGunControl);
  EXPECT_FALSE(rig->ActiveSelf());
  EXPECT_FALSE(crossHair->ActiveSelf());
  EXPECT_TRUE(Character()->ActiveSelf());
  EXPECT_EQ(follow->Offset, player->saveCamPos);

  // The bonus view has just turned these off, so they are switched on again for the defeat view to
  // have something to undo.
  player->isGunControl = true;
  rig->SetActive(true);
  player->StartRoutine(player->DeadTps(0.0f));
  EXPECT_FALSE(player->isGunControl) << "at once";
  Step();
  EXPECT_EQ(follow->Offset, Controller::PlayerController::kDefeatOffset);
  EXPECT_FALSE(rig->ActiveSelf());
}

TEST_F(PlayerMoves, TheFollowCameraEasesToItsTargetAndLooksAtIt) {
  engine::Transform& camera = follow->GetTransform();
  const engine::Vec3 goal = follow->Target->GetTransform().Position() + follow->Offset;
  camera.SetPosition(goal + engine::Vec3{5, 0, 0});
  // After 12 frames the camera must be between its start, 5 units off, and the goal: it has moved
  // but hasn't jumped.
  StepSeconds(0.1);
  const float partWay = engine::Distance(camera.Position(), goal);
  EXPECT_GT(partWay, 0.5f);
  EXPECT_LT(partWay, 5.0f);
  StepSeconds(2.0);
  EXPECT_LT(engine::Distance(camera.Position(), goal), 0.01f);
  const engine::Vec3 toLook =
      engine::Normalized(follow->LookAt->GetTransform().Position() - camera.Position());
  // A dot product of 0.999 between unit vectors allows about 2.6 degrees between the view and the
  // look target.
  EXPECT_GT(engine::Dot(camera.Forward(), toLook), 0.999f);

  engine::SceneObject* end = world.CreateObject("End");
  end->GetTransform().SetPosition({10, 5, 10});
  follow->endTarget = end;
  // From here the camera makes for endTarget itself; an added follow offset longer than 0.01 would
  // fail the check below.
  follow->FrontCamMove(true);
  StepSeconds(3.0);
  EXPECT_LT(engine::Distance(camera.Position(), {10, 5, 10}), 0.01f) << "no offset at the end";
}

}  // namespace
