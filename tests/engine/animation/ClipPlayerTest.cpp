/*
 * Drives a ClipPlayer through a real World in fixed 0.05 s frames and checks which clip plays,
 * where it stands and how much weight it has. The fixture registers three clips before a test body
 * begins, so tests can name them at once. Playback moves on when the world is stepped, so a test
 * issues a command, runs some time, then reads the state.
 */
#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A wandering soldier's clips: looping Idle and Run, a one-shot Wave.
class ClipPlayerFixture : public ::testing::Test {
 protected:
  ClipPlayerFixture() {
    player = world.CreateObject("Enemy")->AddComponent<ClipPlayer>();
    player->AddClip({"Idle", 2.0f, WrapMode::Loop, PoseKind::Idle});
    player->AddClip({"Run", 0.5f, WrapMode::Loop, PoseKind::Run});
    player->AddClip({"Wave", 1.0f, WrapMode::Once, PoseKind::Fire});
  }
  void Run(double seconds) {
    // The small slack absorbs the rounding that builds up in t, so 0.15 s is three frames and not
    // a fourth.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) world.StepFrame(0.05);
  }

  World world;
  ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerFixture, OnceClipStopsAtItsEndAndTheQueueFollows) {
  player->Play("Wave");
  EXPECT_TRUE(player->PlayQueued("Idle"));
  EXPECT_EQ(player->QueuedCount(), 1u);
  Run(0.9);
  EXPECT_TRUE(player->IsPlaying("Wave"));
  EXPECT_FALSE(player->IsPlaying("Idle"));
  // Together with the 0.9 s above this makes 1.05 s, one frame past the end of the 1 s clip.
  Run(0.15);
  EXPECT_FALSE(player->IsPlaying("Wave"));
  EXPECT_TRUE(player->IsPlaying("Idle"));
  EXPECT_EQ(player->QueuedCount(), 0u);

  // Behind a looping clip the queue waits for ever.
  player->PlayQueued("Wave");
  Run(5.0);
  EXPECT_TRUE(player->IsPlaying("Idle"));
  EXPECT_EQ(player->QueuedCount(), 1u);
}

TEST_F(ClipPlayerFixture, QueuedClipPlaysAtOnceWhenNothingPlays) {
  EXPECT_FALSE(player->IsPlaying());
  player->PlayQueued("Idle");
  EXPECT_TRUE(player->IsPlaying("Idle"));
}

TEST_F(ClipPlayerFixture, CrossFadeBlendsWeightsLinearlyAndStopsTheFadedClip) {
  player->Play("Idle");
  Run(0.5);
  player->CrossFade("Run", 0.3f);
  Run(0.15);
  // 0.15 s into a 0.3 s fade is half-way, so both weights stand at 0.5.
  EXPECT_NEAR(player->GetState("Run").weight, 0.5f, 1e-4f);
  EXPECT_NEAR(player->GetState("Idle").weight, 0.5f, 1e-4f);
  const auto poses = player->PoseWeights();
  ASSERT_EQ(poses.size(), 2u);
  EXPECT_EQ(poses[0].pose, PoseKind::Idle);
  EXPECT_EQ(poses[1].pose, PoseKind::Run);
  EXPECT_NEAR(poses[1].phase, 0.3f, 1e-4f);  // 0.15 s of a 0.5 s loop

  // The fade is now 0.35 s old, past its 0.3 s length, so the old clip must have been stopped.
  Run(0.2);
  EXPECT_FALSE(player->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(player->GetState("Run").weight, 1.0f);
}

TEST_F(ClipPlayerFixture, RepeatedCrossFadeToThePlayingClipDoesNotRestartIt) {
  // A soldier's brain cross-fades to its run pose every frame.
  for (int i = 0; i < 20; ++i) {
    player->CrossFade("Run", 0.3f);
    world.StepFrame(0.05);
  }
  const ClipState run = player->GetState("Run");
  // 20 frames of 0.05 s add up to 1 s; a restart on each call would leave the time near 0.05.
  EXPECT_NEAR(run.time, 1.0f, 1e-4f);
  EXPECT_NEAR(run.normalizedTime, 0.0f, 1e-3f);  // two whole loops
  EXPECT_FLOAT_EQ(run.weight, 1.0f);
}

TEST_F(ClipPlayerFixture, WrapModesPlaceTheClip) {
  player->AddClip({"Bob", 1.0f, WrapMode::PingPong, PoseKind::Idle});
  player->AddClip({"Hold", 1.0f, WrapMode::ClampForever, PoseKind::Dead});
  player->Play("Bob");
  Run(1.25);
  // After 1 s the clip turns round, so 1.25 s lies at 2 - 1.25 = 0.75.
  EXPECT_NEAR(player->GetState("Bob").normalizedTime, 0.75f, 1e-4f);  // on its way back
  player->Play("Hold");
  Run(3.0);
  EXPECT_TRUE(player->IsPlaying("Hold"));
  EXPECT_FLOAT_EQ(player->GetState("Hold").normalizedTime, 1.0f);
}

TEST_F(ClipPlayerFixture, DefaultClipPlaysAtStartAndUnknownClipsAreRefused) {
  World w;
  auto* p = w.CreateObject("Chest")->AddComponent<ClipPlayer>();
  p->defaultClip = "Shine";
  p->AddClip({"Shine", 1.0f, WrapMode::Loop});
  w.StepFrame(0.05);
  EXPECT_TRUE(p->IsPlaying("Shine"));

  LogCapture log;
  EXPECT_FALSE(p->CrossFade("Nope", 0.2f));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Chest (ClipPlayer)]: CrossFade: no clip \"Nope\""));
  EXPECT_TRUE(p->IsPlaying("Shine"));
}

}  // namespace
}  // namespace engine
