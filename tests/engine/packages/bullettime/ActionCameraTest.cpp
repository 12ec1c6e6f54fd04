// The action camera on its own: time-scale easing at any frame rate, the
// effect factor as its only time write, slow-motion and action deadlines on
// real time, touch disabling, following with collision, the field of view.

#include <gtest/gtest.h>

#include <cmath>

#include "BulletTimeFixture.h"
#include "engine/log/Log.h"

namespace engine::testing {
namespace {

using ActionCameraTest = BulletTimeFixture;

// One frame after slow motion to 0.1 starts from full speed, and on toward
// 0 and back, at frame times from 120 down to 2 frames a second (the world
// counts at most 0.1 s of a frame).
TEST_F(ActionCameraTest, TheTimeScaleEasesWithoutOvershootAtAnyFrameRate) {
  struct Case {
    double frame;
    float afterOne;  // effect factor after one frame toward 0.1
  };
  const Case cases[] = {
      {1.0 / 120.0, 1.0f - 0.9f * 0.25f},
      {1.0 / 60.0, 1.0f - 0.9f * 0.5f},
      {1.0 / 30.0, 0.1f},
      {0.1, 0.1f},
      {0.5, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    World w;
    SceneObject* camObject = w.CreateObject("Cam");
    camObject->AddComponent<Camera>();
    auto* cam = camObject->AddComponent<ActionCamera>();
    w.StepFrame(c.frame);
    cam->SlowTime(0.1f, 100);
    w.StepFrame(c.frame);
    EXPECT_NEAR(w.GetTime().EffectFactor(), c.afterOne, 1e-5f);
    float previous = w.GetTime().EffectFactor();
    for (int i = 0; i < 40; ++i) {
      w.StepFrame(c.frame);
      const float now = w.GetTime().EffectFactor();
      EXPECT_LE(now, previous);
      EXPECT_GE(now, 0.1f);
      previous = now;
    }
    EXPECT_EQ(w.GetTime().EffectFactor(), 0.1f);

    cam->SlowTime(0, 100);  // down to a standstill, never below it
    for (int i = 0; i < 40; ++i) {
      w.StepFrame(c.frame);
      EXPECT_GE(w.GetTime().EffectFactor(), 0.0f);
    }
    EXPECT_EQ(w.GetTime().EffectFactor(), 0.0f);

    cam->SlowTime(0.5f, 0);  // no time: no slow motion, back up to 1
    for (int i = 0; i < 40; ++i) {
      w.StepFrame(c.frame);
      EXPECT_LE(w.GetTime().EffectFactor(), 1.0f);
    }
    EXPECT_EQ(w.GetTime().EffectFactor(), 1.0f);
  }
}

// The pause factor is someone else's: a slow motion that ends under a popup
// leaves the game frozen, and the physics step follows the scale.
TEST_F(ActionCameraTest, SlowMotionEndsOnRealTimeAndNeverTouchesThePause) {
  camera->SlowTime(0.25f, 1.0f);
  Frames(20);
  EXPECT_EQ(EffectFactor(), 0.25f);
  EXPECT_NEAR(world.GetTime().PhysicsStep(), 0.02f * 0.25f, 1e-6f);
  world.GetTime().SetPauseFactor(0);
  Frames(60);
  EXPECT_FALSE(camera->IsSlowMotion());
  EXPECT_EQ(slowEnded, 1);
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_EQ(world.GetTime().PauseFactor(), 0.0f);
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
}

TEST_F(ActionCameraTest, APresetMaySetTheTimeScaleAtOnce) {
  camera->SetTimeScale(0.1f, 0.5f);
  EXPECT_EQ(EffectFactor(), 0.1f);
  EXPECT_TRUE(camera->presetSetTime);
  EXPECT_TRUE(camera->IsSlowMotion());
  EXPECT_EQ(slowStarted, 1);
  Frames(60);
  EXPECT_FALSE(camera->presetSetTime);
  EXPECT_EQ(EffectFactor(), 1.0f);
}

// Deadlines written straight into the fields work as the operations do.
TEST_F(ActionCameraTest, ActionsRunTheirDeadlinesThenRestoreTheCamera) {
  SceneObject* thing = world.CreateObject("Thing");
  camera->actionStartTime = world.GetTime().RealNow();
  camera->actionDuration = 0.5f;
  camera->follow = true;
  camera->length = 3;
  camera->cameraOffset = {0, 0, -1};
  camera->LookAt(thing);
  camera->Follow();
  EXPECT_TRUE(view->Enabled());
  EXPECT_EQ(actionsStarted, 1);
  camera->ChangeFov(20, 1);
  Frames(1);
  EXPECT_EQ(view->fieldOfView, 20.0f);
  EXPECT_TRUE(Approximately(camera->GetTransform().Position(), {0, 0, -3}, 1e-4f));
  Frames(30);
  EXPECT_FALSE(camera->IsShowingAction());
  EXPECT_EQ(actionsEnded, 1);
  EXPECT_EQ(camera->length, 1.0f);
  EXPECT_EQ(camera->cameraOffset, Vec3{});
  EXPECT_FALSE(camera->target);
  EXPECT_FALSE(camera->follow);
  EXPECT_EQ(view->fieldOfView, camera->startFov);
  EXPECT_EQ(camera->targetFov, camera->startFov);

  // inAction set by hand shows until the deadline; cleared by hand, restores.
  camera->actionStartTime = world.GetTime().RealNow();
  camera->actionDuration = 5;
  camera->inAction = true;
  Frames(1);
  EXPECT_TRUE(camera->IsShowingAction());
  camera->inAction = false;
  Frames(1);
  EXPECT_FALSE(camera->IsShowingAction());
  EXPECT_EQ(actionsEnded, 2);
}

TEST_F(ActionCameraTest, TouchIsDisabledFromTheFirstDetectionUntilTheActionEnds) {
  RecordingReceiver* soldier = Target("Soldier", {0, 0, 300});
  Bullet* bullet = Fire();
  Frames(1);
  EXPECT_TRUE(camera->touchDisabled);
  const double held = RunUntil(5, [&] { return !camera->touchDisabled; });
  EXPECT_NEAR(held, 1.25, 0.05);  // the detection's action
  EXPECT_FALSE(camera->inAction);
  (void)soldier;
  (void)bullet;

  // Without an action to end, it does not outlast the frame.
  camera->presetIndex = 4;
  LogCapture capture;
  Target("Other", {5, 0, 100});
  Fire({5, 0, 0});
  Frames(1);
  EXPECT_FALSE(camera->touchDisabled);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no preset at index 4 (it has 1)"));
  Fire({5, 0, 0});
  Frames(1);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

// A shot found heading for a target that then misses it gives time and view
// back at once: the target gone from its path, or the bullet removed in
// flight. A shot that struck a target keeps its impact on screen.
TEST_F(ActionCameraTest, AMissEndsTheActionUnlessATargetWasStruck) {
  RecordingReceiver* soldier = Target("Soldier", {0, 0, 10});
  Fire();
  Frames(1);
  ASSERT_TRUE(camera->IsShowingAction());
  soldier->Object().GetTransform().SetPosition({10, 0, 10});  // off the line
  const double followed = RunUntil(5, [&] { return !camera->IsShowingAction(); });
  EXPECT_LT(followed, 1.2) << "ended before the preset's 1.25 s";
  EXPECT_FALSE(camera->IsSlowMotion());
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_EQ(preset->events, (std::vector<std::string>{"Shoot", "FirstDetected"}));

  Target("Second", {0, 0, 300});
  Bullet* removed = Fire();
  Frames(1);
  ASSERT_TRUE(camera->IsShowingAction());
  world.Destroy(&removed->Object());
  Frames(1);
  EXPECT_FALSE(camera->IsShowingAction()) << "removed in flight";
  EXPECT_EQ(EffectFactor(), 1.0f);

  // Struck: the impact plays its 2 s even when a later miss is reported.
  Target("Third", {20, 0, 30});
  Bullet* hit = Fire({20, 0, 0});
  ASSERT_LT(RunUntil(5, [&] { return Landed(hit); }), 5);
  ASSERT_TRUE(camera->IsShowingAction());
  camera->BulletMissed(*hit);
  EXPECT_TRUE(camera->IsShowingAction());
  EXPECT_TRUE(camera->IsSlowMotion());
}

// Ending the time effect (a restart) puts time and view back at once;
// dropping the target (a win) leaves the action to its deadline.
TEST_F(ActionCameraTest, EndTimeEffectAndDropTarget) {
  SceneObject* thing = world.CreateObject("Thing");
  camera->LookAt(thing);
  camera->StartAction(10);
  camera->SlowTime(0.05f, 10);
  camera->follow = true;
  Frames(20);
  camera->DropTarget();
  EXPECT_FALSE(camera->target);
  EXPECT_FALSE(camera->follow);
  Frames(1);
  EXPECT_TRUE(camera->IsShowingAction());
  EXPECT_TRUE(camera->IsSlowMotion());

  camera->EndTimeEffect();
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_EQ(camera->timeScaleTarget, 1.0f);
  EXPECT_FALSE(camera->IsSlowMotion());
  EXPECT_FALSE(camera->IsShowingAction());
  EXPECT_FALSE(view->Enabled());
  EXPECT_EQ(slowEnded, 1);
  EXPECT_EQ(actionsEnded, 1);
  Frames(5);
  EXPECT_EQ(EffectFactor(), 1.0f);
}

// A scene reload mid-shot must not leave the game in slow motion.
TEST_F(ActionCameraTest, ACameraGoneInTheMiddleOfAShotGivesTimeBack) {
  camera->StartAction(10);
  camera->SlowTime(0.05f, 10);
  Frames(30);
  ASSERT_EQ(EffectFactor(), 0.05f);
  world.Destroy(&camera->Object());
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_EQ(slowEnded, 1);
  EXPECT_EQ(actionsEnded, 1);
  Frames(2);
  EXPECT_EQ(EffectFactor(), 1.0f);
}

// Following keeps the camera on the offset from its target, short of a wall
// in between, looking at the target; the offset grows by the multiplier per
// real second.
TEST_F(ActionCameraTest, FollowingStopsShortOfSolidsAndLooksAtTheTarget) {
  SceneObject* thing = world.CreateObject("Thing");
  thing->GetTransform().SetPosition({0, 0, 10});
  camera->cameraOffset = {0, 0, -4};
  camera->lengthMultiplier = 0.5f;
  camera->LookAt(thing);
  camera->StartAction(10);
  camera->Follow();
  Frames(60);
  EXPECT_NEAR(camera->length, 1.5f, 0.01f);
  EXPECT_NEAR(camera->GetTransform().Position().z, 10.0f - 4.0f * 1.5f, 0.05f);
  EXPECT_TRUE(Approximately(camera->GetTransform().Forward(), Vec3::Forward(), 1e-3f));

  SceneObject* wall = world.CreateObject("Wall");
  wall->GetTransform().SetPosition({0, 0, 6});
  wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.5f});
  camera->lengthMultiplier = 0;
  Frames(1);
  EXPECT_FALSE(camera->collision);
  EXPECT_LT(camera->GetTransform().Position().z, 5.0f);  // through it: collision off
  camera->collision = true;
  Frames(1);
  EXPECT_NEAR(camera->GetTransform().Position().z, 6.25f + 0.2f, 0.01f);
}

TEST_F(ActionCameraTest, TheFieldOfViewMovesAtItsSpeedOnRealTime) {
  camera->StartAction(10);
  camera->ChangeFov(20, 0.1f);
  world.GetTime().SetEffectFactor(0.05f);  // as in slow motion
  camera->timeScaleTarget = 0.05f;
  Frames(1);
  EXPECT_NEAR(view->fieldOfView, 60.0f - 40.0f * 0.1f, 1e-3f);
  Frames(1, 1.0 / 30.0);  // two sixtieths at once
  EXPECT_NEAR(view->fieldOfView, 20.0f + 36.0f * 0.81f, 1e-3f);
  camera->ResetFov();
  EXPECT_EQ(view->fieldOfView, 60.0f);
  EXPECT_EQ(camera->targetFov, 60.0f);
}

}  // namespace
}  // namespace engine::testing
