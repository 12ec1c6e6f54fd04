/*
 * Checks the switches between the third-person view and the scope, and the follow camera that
 * carries them. Most tests start a move by a tap or by starting one of the player's routines, step
 * part of its duration, and compare the rig, the character, the crosshair and the control flags
 * before and after the wait. The opening offset is tested apart from the world, by calling its
 * bounding function with chosen positions and projecting the result into the lens.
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
    // Added switched off, so that finding it enabled later shows that opening the scope lit the
    // group.
    targets[0]->Object().AddComponent<engine::Outline>()->SetEnabled(false);
    player->TargetPathChange();  // facing the open group, as a cover does
    player->isGunControl = true;
  }
  engine::SceneObject* Character() const { return player->tpsCharacter.Get(); }
  // Steps a frame after each event, so press and release arrive in different frames.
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
  // 31 frames, just past the 0.25 s smooth time (30 frames), after which the rig replaces the
  // character.
  StepSeconds(0.26);
  EXPECT_TRUE(rig->ActiveSelf());
  EXPECT_FALSE(Character()->ActiveSelf());
  EXPECT_TRUE(crossHair->ActiveSelf());
  EXPECT_FALSE(player->lookControl);
  EXPECT_TRUE(targets[0]->Object().GetComponent<engine::Outline>()->Enabled());
  // Turned toward the group, a little off it: within the scope's lens and
  // clear of the top bar (see the next test); the view itself looks where
  // the rig looks.
  const engine::Transform& view = rig->GetTransform();
  const engine::Vec3 toGroup = targets[0]->GetTransform().Position() - view.Position();
  // In the view's own axes z is the distance ahead and x and y are the sideways miss, so hypot(x,
  // y) / z is the tangent of the angle off the centre.
  const engine::Vec3 off = view.InverseTransformDirection(toGroup);
  EXPECT_GT(off.z, 39.0f);
  const float lens = std::tan(7.0f * 3.14159265f / 180.0f);  // half of the view angle 14
  // tan 7° is about 0.123, so the limit is about 0.058, or some 2.3 units off the centre at 40
  // units.
  EXPECT_LE(std::hypot(off.x, off.y) / off.z, 0.47f * lens);
  EXPECT_EQ(aim->FPSmain->GetTransform().LocalRotation(), engine::Quat{});
}

TEST_F(PlayerMoves, TheOpeningOffsetKeepsTheGroupInTheLensAndBelowTheTopBar) {
  using Controller::PlayerController;
  const float halfTan = std::tan(7.0f * 3.14159265f / 180.0f);  // view angle 14
  const engine::Vec3 eye{0, 1.6f, 0};
  // The corners of the random offset (across −5..4, up −3..4) at near and
  // far groups, straight ahead and off to a side.
  for (float distance : {30.0f, 50.0f, 120.0f, 400.0f}) {
    for (engine::Vec3 direction :
         {engine::Vec3{0, 0, 1}, engine::Normalized(engine::Vec3{1, 0.1f, 1})}) {
      for (engine::Vec3 offset : {engine::Vec3{-5, -3, 0}, engine::Vec3{4, 4, 0},
                                  engine::Vec3{-5, 4, 0}, engine::Vec3{4, -3, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << distance << " m, offset " << offset.x << ", " << offset.y);
        const engine::Vec3 group = eye + direction * distance;
        const engine::Vec3 bounded = PlayerController::BoundOpeningOffset(eye, group, offset, 14);
        // The view is aimed at half the standing height above the group's origin, plus the offset,
        // so feet and head lie on either side of that point.
        const engine::Vec3 middle =
            group + engine::Vec3{0, 0.5f * PlayerController::kStandingHeadHeight, 0};
        const engine::Quat look = engine::Quat::LookRotation(middle + bounded - eye);
        for (float height : {0.0f, PlayerController::kStandingHeadHeight}) {
          // Undoing the look rotation puts the point into view axes, once for the feet (height 0)
          // and once for the head.
          const engine::Vec3 seen =
              engine::Inverse(look) * (group + engine::Vec3{0, height, 0} - eye);
          // Dividing by depth and then by halfTan makes 1 the edge of the lens. A point 1 unit
          // aside at depth 30 gives 1 / 30 / 0.123, about 0.27.
          const float across = seen.x / seen.z / halfTan;  // fractions of half the height
          const float up = seen.y / seen.z / halfTan;
          EXPECT_LE(std::hypot(across, up), PlayerController::kOpenGroupRadius + 1e-3f) << height;
          EXPECT_LE(up, PlayerController::kOpenGroupAbove + 1e-3f) << height;
        }
        EXPECT_GT(engine::Length(bounded), 0.0f) << "still near the group, not on it";
        // Only made smaller, in the same direction.
        EXPECT_LE(engine::Length(bounded), engine::Length(offset) + 1e-4f);
        EXPECT_GT(engine::Dot(bounded, offset), 0.0f);
      }
    }
  }
  // Far enough that the offset fits: kept as drawn.
  const engine::Vec3 far = eye + engine::Vec3{0, 0, 2000};
  // The offset is 5 units long, which at 2000 units is about 0.02 of the lens. The comparison is
  // exact, so an offset that fits must come back without any scaling.
  EXPECT_EQ(PlayerController::BoundOpeningOffset(eye, far, {4, -3, 0}, 14),
            (engine::Vec3{4, -3, 0}));
}

TEST_F(PlayerMoves, TouchesThatDoNotOpenTheScope) {
  player_testing::LeftHalfInterface interface;
  struct Case {
    const char* what;
    engine::Vec2 at;
    bool control;
    bool soldiers;
  };
  // Each case breaks one condition and keeps the others. The screen centre is outside the covered
  // half, so the last two cases do not fail because of the interface.
  for (Case c : {Case{"a touch over the interface", {300, 540}, true, true},
                 Case{"without gun control", kScreenCentre, false, true},
                 Case{"with no soldier alive", kScreenCentre, true, false}}) {
    SCOPED_TRACE(c.what);
    input->SetInterfaceQuery(&interface);
    player->isGunControl = c.control;
    targets[0]->Object().SetActive(c.soldiers);
    Tap(c.at);
    StepSeconds(0.3);
    EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_TRUE(Character()->ActiveSelf());
    EXPECT_FALSE(crossHair->ActiveSelf());
  }
  // The query is a local object and the input service outlives it, so it has to be withdrawn
  // before the test returns.
  input->ClearInterfaceQuery(&interface);
}

TEST_F(PlayerMoves, LeavingTheScopeAfterAClearedGroupRunsOnOrOnABonusLevelKeepsTheState) {
  struct Case {
    bool bonus;
  };
  for (Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.bonus ? "bonus level" : "plain level");
    level->isBonus = c.bonus;
    player->isGunControl = true;
    player->lookControl = true;
    rig->SetActive(true);
    crossHair->SetActive(true);
    world.GetTime().SetEffectFactor(0.1f);
    // The checks that follow come before any frame is stepped: the routine runs up to its first
    // wait as soon as it is started.
    player->StartRoutine(player->OpenTps(0.5f));
    EXPECT_EQ(follow->Offset, player->saveCamPos);
    EXPECT_FLOAT_EQ(world.GetTime().EffectFactor(), c.bonus ? 0.1f : 1.0f);
    EXPECT_EQ(player->isGunControl, c.bonus);
    EXPECT_EQ(player->lookControl, c.bonus);
    // The bonus case has kept 0.1, so full speed is restored by hand before the half-second wait
    // is stepped.
    world.GetTime().SetEffectFactor(1.0f);
    StepSeconds(0.55);
    EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_TRUE(Character()->ActiveSelf());
    EXPECT_FALSE(crossHair->ActiveSelf());
    // Holds for the bonus case too: it keeps control when the move starts but has lost it by the
    // end.
    EXPECT_FALSE(player->isGunControl) << "running on to the next cover";
  }
  EXPECT_TRUE(outcomes.empty()) << "shots and groups left";
}

TEST_F(PlayerMoves, TheDefeatAndBonusViewsReturnToTheThirdPerson) {
  rig->SetActive(true);
  crossHair->SetActive(true);
  player->StartRoutine(player->bonusShowTps(0.5f));
  // 0.4 s and then 0.2 s lie on either side of the 0.5 s wait, so control must be dropped between
  // the two checks.
  StepSeconds(0.4);
  EXPECT_TRUE(player->isGunControl) << "the bonus view waits first";
  StepSeconds(0.2);
  EXPECT_FALSE(player->isGunControl);
  EXPECT_FALSE(rig->ActiveSelf());
  EXPECT_FALSE(crossHair->ActiveSelf());
  EXPECT_TRUE(Character()->ActiveSelf());
  EXPECT_EQ(follow->Offset, player->saveCamPos);

  player->isGunControl = true;
  rig->SetActive(true);
  // With no delay, control goes before the first frame; the offset and the rig are checked one
  // frame later.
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
  // After 12 frames the camera must be strictly between start and goal: a jump would leave less
  // than 0.5 units, standing still the full 5.
  StepSeconds(0.1);
  const float partWay = engine::Distance(camera.Position(), goal);
  EXPECT_GT(partWay, 0.5f);
  EXPECT_LT(partWay, 5.0f);
  StepSeconds(2.0);
  EXPECT_LT(engine::Distance(camera.Position(), goal), 0.01f);
  const engine::Vec3 toLook =
      engine::Normalized(follow->LookAt->GetTransform().Position() - camera.Position());
  // A dot product of 0.999 allows about 2.6 degrees between the camera's forward axis and the look
  // target.
  EXPECT_GT(engine::Dot(camera.Forward(), toLook), 0.999f);

  engine::SceneObject* end = world.CreateObject("End");
  end->GetTransform().SetPosition({10, 5, 10});
  // The end target is set before the move is switched on, so the camera has a place to go to.
  follow->endTarget = end;
  follow->FrontCamMove(true);
  StepSeconds(3.0);
  EXPECT_LT(engine::Distance(camera.Position(), {10, 5, 10}), 0.01f) << "no offset at the end";
}

}  // namespace
