#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerBlockWorld.h"
#include "engine/math/Quat.h"

namespace {

using Managers::PlayerData;

// The shipped rig's aim controller, driven by touches as a person gives them.
class Aim : public player_testing::PlayerBlockWorld {
 protected:
  void SetUp() override {
    OpenScope();
    aim->Noise = false;
  }
  engine::Transform& Main() const { return aim->FPSmain->GetTransform(); }
  // Puts a finger down at `at` and holds it until a physics step has seen it.
  void Touch(engine::Vec2 at) {
    Press(at);
    Step(3);
    // The names run across the axes: vertical keeps the screen x of the touch-down point and
    // horizontal its y.
    ASSERT_FLOAT_EQ(aim->vertical, at.x);
    ASSERT_FLOAT_EQ(aim->horizontal, at.y);
    finger = at;
  }
  // Moves the held finger by `delta`, one frame.
  void Drag(engine::Vec2 delta) {
    finger = finger + delta;
    MoveTo(finger);
    Step();
  }
  engine::Vec2 finger{};
};

TEST_F(Aim, ATapOrAMoveInsideTheDeadZoneLeavesTheView) {
  const engine::Quat before = Main().LocalRotation();
  Touch(kScreenCentre);
  for (int i = 0; i < 8; ++i) Drag({1, 1});  // 8 pixels on both axes
  Release(finger);
  Step(3);
  EXPECT_EQ(Main().LocalRotation(), before);
  EXPECT_FLOAT_EQ(aim->rotationXtemp, 0.0f);
  EXPECT_FLOAT_EQ(aim->rotationYtemp, 0.0f);
}

TEST_F(Aim, ADragTurnsTheViewByTheDocumentedDegreesPerPixel) {
  // 0.1 axis units per pixel × sensitivity 0.5 × the rifle's MouseSensitive 1:
  // 0.05 degrees per pixel, right and up positive; the first 10 pixels, made
  // inside the dead zone, count once the finger leaves it.
  Touch(kScreenCentre);
  for (int i = 0; i < 20; ++i) Drag({10, 0});
  for (int i = 0; i < 10; ++i) Drag({0, 10});
  StepSeconds(1.0);  // held still outside the dead zone: the view settles
  EXPECT_NEAR(aim->rotationXtemp, 200 * 0.05f, 1e-3f);
  EXPECT_NEAR(aim->rotationYtemp, 100 * 0.05f, 1e-3f);
  const engine::Vec3 forward = Main().LocalRotation() * engine::Vec3::Forward();
  EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180 / 3.14159265f, 10.0f, 0.1f) << "turned right";
  EXPECT_NEAR(std::asin(forward.y) * 180 / 3.14159265f, 5.0f, 0.1f) << "pitched up";
}

TEST_F(Aim, SwayReachesTheAimOnlyWhileTheRifleIsUnsteady) {
  struct Case {
    bool noise;
    float stability;
    bool sways;
  };
  for (Case c : {Case{false, 2.0f, false}, Case{true, 0.0f, false}, Case{true, 2.0f, true}}) {
    SCOPED_TRACE(testing::Message() << "noise " << c.noise << ", stability " << c.stability);
    aim->Noise = c.noise;
    aim->noiseX = aim->noiseY = 1.0f;  // strong enough to see in one frame
    PlayerData::SetGunStability(c.stability);
    aim->rotationX = aim->rotationXtemp = 0;
    Touch({300, 540});
    for (int i = 0; i < 200; ++i) Drag({2, 0});  // steadiness settles meanwhile
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
      const float before = aim->rotationXtemp;
      Drag({2, 0});
      largest = std::max(largest, std::abs(aim->rotationXtemp - before - 2 * 0.05f));
    }
    if (c.sways) {
      EXPECT_GT(largest, 1e-3f);
    } else {
      EXPECT_LT(largest, 1e-4f);
    }
    Release(finger);
    Step(3);
  }
}

// Degrees the view has turned right and up from looking along the rig.
engine::Vec2 TurnOf(const engine::Transform& main) {
  const engine::Vec3 forward = main.LocalRotation() * engine::Vec3::Forward();
  constexpr float kDegrees = 180.0f / 3.14159265f;
  return {std::atan2(forward.x, forward.z) * kDegrees, std::asin(forward.y) * kDegrees};
}

TEST_F(Aim, ASteadySlowDragTurnsTheViewSteadilyOnBothAxes) {
  // With the shipped sway and steadiness: 2 pixels a frame right and up for
  // 100 frames. The view starts turning within the first few pixels, never
  // turns back or jumps, and ends 200 pixels × 0.05 degrees on each axis.
  aim->Noise = true;
  Touch(kScreenCentre);
  engine::Vec2 last = TurnOf(Main());
  int firstTurn = -1;
  for (int i = 0; i < 100; ++i) {
    Drag({2, 2});
    const engine::Vec2 now = TurnOf(Main());
    if (firstTurn < 0 && now.x > 1e-3f) firstTurn = i;
    EXPECT_GE(now.x, last.x - 1e-3f) << "frame " << i;
    EXPECT_GE(now.y, last.y - 1e-3f) << "frame " << i;
    EXPECT_LT(now.x - last.x, 0.5f) << "frame " << i;
    EXPECT_LT(now.y - last.y, 0.5f) << "frame " << i;
    last = now;
  }
  EXPECT_GE(firstTurn, 0);
  EXPECT_LE(firstTurn, 6) << "no dead stretch: the drag counts from its first pixel";
  StepSeconds(0.5);
  EXPECT_NEAR(TurnOf(Main()).x, 10.0f, 0.2f);
  EXPECT_NEAR(TurnOf(Main()).y, 10.0f, 0.2f);
}

TEST_F(Aim, TheAimSettingsScaleTheDragAndFlipItsVerticalSign) {
  struct Case {
    float sensitivity;
    bool invert;
    engine::Vec2 turn;  // degrees for 100 pixels right and 100 up
  };
  for (Case c :
       {Case{1.0f, false, {5, 5}}, Case{2.0f, false, {10, 10}}, Case{0.5f, true, {2.5f, -2.5f}}}) {
    SCOPED_TRACE(testing::Message()
                 << "sensitivity " << c.sensitivity << ", inverted " << c.invert);
    PlayerData::SetAimSensitivity(c.sensitivity);
    PlayerData::SetAimInvertY(c.invert);
    aim->AimFromRig();
    Touch(kScreenCentre);
    for (int i = 0; i < 10; ++i) Drag({10, 10});
    StepSeconds(0.5);
    EXPECT_NEAR(TurnOf(Main()).x, c.turn.x, 0.05f);
    EXPECT_NEAR(TurnOf(Main()).y, c.turn.y, 0.05f);
    Release(finger);
    Step(3);
  }
}

TEST_F(Aim, AfterTheScopeTurnsTheFirstDragGoesOnFromTheViewShown) {
  // Aimed away before (a drag, as at an earlier cover), then the rig turns
  // toward a new group: the view looks where the rig looks, and a drag of
  // 100 pixels right turns it 5 degrees right of there.
  Touch(kScreenCentre);
  for (int i = 0; i < 20; ++i) Drag({-20, -10});
  Release(finger);
  Step(3);
  ASSERT_LT(TurnOf(Main()).x, -10.0f);
  rig->GetTransform().SetRotation(engine::Quat::AngleAxis(30.0f, engine::Vec3::Up()));
  aim->AimFromRig();
  Step();
  EXPECT_NEAR(TurnOf(Main()).x, 0.0f, 1e-3f);
  EXPECT_NEAR(TurnOf(Main()).y, 0.0f, 1e-3f);
  Touch(kScreenCentre);
  for (int i = 0; i < 10; ++i) Drag({10, 0});
  StepSeconds(0.5);
  EXPECT_NEAR(TurnOf(Main()).x, 5.0f, 0.05f);
  EXPECT_NEAR(TurnOf(Main()).y, 0.0f, 0.05f);
}

TEST_F(Aim, AStillFingerAfterADragMovesTheViewLessThanAHeadsWidthAt50mASecond) {
  // The shipped sway at full unsteadiness (stability 2), at several frame
  // rates: a head (0.25 m) at 50 m is 0.29 degrees wide.
  aim->Noise = true;
  for (double frame : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
    SCOPED_TRACE(testing::Message() << 1.0 / frame << " frames a second");
    aim->AimFromRig();
    Touch(kScreenCentre);
    for (int i = 0; i < 3; ++i) Drag({10, 0});  // a drag: the sway now reaches the aim
    const auto frames = static_cast<int>(1.0 / frame + 0.5);
    std::vector<engine::Vec2> turns;
    for (int i = 0; i < 6 * frames; ++i) {
      world.StepFrame(frame);
      turns.push_back(TurnOf(Main()));
    }
    float worst = 0;  // from the second second on, once the drag has shown
    for (std::size_t i = 2 * static_cast<std::size_t>(frames); i < turns.size(); ++i) {
      const engine::Vec2 d = turns[i] - turns[i - static_cast<std::size_t>(frames)];
      worst = std::max(worst, std::sqrt(d.x * d.x + d.y * d.y));
    }
    EXPECT_LT(worst, 0.29f);
    EXPECT_GT(worst, 0.0f) << "it still sways";
    Release(finger);
    Step(3);
  }
}

TEST_F(Aim, AKickRaisesTheLowestPitchAndFallsBackByATwentiethEachFrame) {
  Touch(kScreenCentre);
  for (int i = 0; i < 60; ++i) Drag({0, -10});  // far below the lowest pitch
  EXPECT_FLOAT_EQ(aim->rotationYtemp, aim->minimumY);
  aim->Stun(10.0f);
  float previous = 10.0f;
  for (int i = 0; i < 30; ++i) {
    Drag({0, -10});
    // A kick of 10 shrinks to 9.5, then 9.025, and so on.
    EXPECT_NEAR(aim->stunY, previous * 19.0f / 20.0f, 1e-4f);
    // The drag keeps pushing below the limit, so the pitch rests on the limit itself and shows how
    // far the kick has raised it.
    EXPECT_NEAR(aim->rotationYtemp, aim->minimumY + aim->stunY, 1e-4f) << "the aim climbs with it";
    previous = aim->stunY;
  }
}

TEST_F(Aim, HoldingNearAnEdgeSwingsTowardThatSideUntilTheFingerLifts) {
  struct Case {
    float x;
    bool left;
  };
  for (Case c : {Case{50.0f, true}, Case{1920.0f - 50.0f, false}}) {
    SCOPED_TRACE(c.left ? "left edge" : "right edge");
    // The first case leaves the view swung to the left, so both rotations are put back before the
    // right edge is tried.
    Main().SetLocalRotation({});
    aim->originalRotation = {};
    haptics->Clear();
    Touch({960, 540});
    Drag({c.x - 960, 0});
    EXPECT_EQ(topBar->Model().LeftTouchLine.Value(), c.left);
    EXPECT_EQ(topBar->Model().RightTouchLine.Value(), !c.left);
    StepSeconds(0.5);
    const float sideways = (Main().LocalRotation() * engine::Vec3::Forward()).x;
    // A sideways part of 0.3 in a level forward direction is a yaw of about 17 degrees.
    EXPECT_GT(c.left ? -sideways : sideways, 0.3f) << "toward the limit of that side";
    EXPECT_GT(haptics->Count(engine::HapticKind::LightImpact), 30u);
    EXPECT_FLOAT_EQ(aim->breathHolderValtarget, 0.0f);
    Release(finger);
    Step(2);
    const engine::Quat stopped = Main().LocalRotation();
    StepSeconds(0.3);
    EXPECT_EQ(Main().LocalRotation(), stopped) << "no swing once the finger is off";
  }
}

TEST_F(Aim, ADragBackFromAnEdgeGoesOnFromTheSwungView) {
  Touch({960, 540});
  Drag({-910, 0});  // 50 pixels from the left edge
  StepSeconds(0.5);
  const engine::Vec2 swung = TurnOf(Main());
  ASSERT_LT(swung.x, -15.0f);
  for (int i = 0; i < 10; ++i) {
    const engine::Vec2 before = TurnOf(Main());
    Drag({20, 0});  // back toward the middle, slowly turning right
    const engine::Vec2 now = TurnOf(Main());
    EXPECT_LT(std::abs(now.x - before.x), 1.5f) << "no jump, frame " << i;
    EXPECT_LT(std::abs(now.y - before.y), 0.5f) << "no jump, frame " << i;
  }
  StepSeconds(0.5);
  EXPECT_GT(TurnOf(Main()).x, swung.x) << "turned right from the swung view";
}

TEST_F(Aim, NothingMovesWithoutGunControl) {
  player->isGunControl = false;
  aim->Stun(10.0f);
  Press(kScreenCentre);
  Step(3);
  for (int i = 0; i < 10; ++i) {
    MoveTo({960.0f + 20.0f * static_cast<float>(i + 1), 540});
    Step();
  }
  // Even the kick's decay stands still: with control, ten frames would bring it from 10 down to
  // about 6.
  EXPECT_FLOAT_EQ(aim->stunY, 10.0f);
  EXPECT_FLOAT_EQ(aim->rotationXtemp, 0.0f);
  EXPECT_FLOAT_EQ(aim->vertical, 0.0f) << "the touch-down point is not taken either";
}

}  // namespace
