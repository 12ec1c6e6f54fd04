/*
 * Feeds simulated finger touches to the aim controller and checks the angles it keeps and the
 * rotation it gives to FPSmain. Touch records where the finger went down and Drag moves on from
 * there one frame at a time, so a test calls Touch first. Sideways travel ends up in rotationXtemp
 * and upward travel in rotationYtemp, both in degrees. Noise is off from the start, and a test
 * that wants sway switches it on.
 */
#include <gtest/gtest.h>

#include <cmath>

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
  // 0.05 degrees per pixel, right and up positive; the first 10 pixels, spent
  // inside the dead zone, do not count.
  Touch(kScreenCentre);
  for (int i = 0; i < 20; ++i) Drag({10, 0});
  for (int i = 0; i < 10; ++i) Drag({0, 10});
  StepSeconds(1.0);  // held still outside the dead zone: the view settles
  // Sideways, 20 drags of 10 make 200 pixels, less the 10 lost in the dead zone: 190 × 0.05 = 9.5
  // degrees. The upward drags begin outside it, so all 100 pixels count and give 5 degrees.
  EXPECT_NEAR(aim->rotationXtemp, 190 * 0.05f, 1e-3f);
  EXPECT_NEAR(aim->rotationYtemp, 100 * 0.05f, 1e-3f);
  const engine::Vec3 forward = Main().LocalRotation() * engine::Vec3::Forward();
  EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180 / 3.14159265f, 9.5f, 0.1f) << "turned right";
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
    PlayerData::SetGunStability(c.stability);
    aim->rotationX = aim->rotationXtemp = 0;
    Touch({300, 540});
    for (int i = 0; i < 200; ++i) Drag({2, 0});  // steadiness settles meanwhile
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
      const float before = aim->rotationXtemp;
      Drag({2, 0});
      // The drag alone turns the view 2 × 0.05 = 0.1 degrees a frame; whatever the change differs
      // from that is sway.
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
