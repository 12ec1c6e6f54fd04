#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "gameplay/links/GameplayCalls.h"
#include "../../services/ads/ScriptedAds.h"
#include "ui/framework/IGameplay.h"

namespace ScreenTests {
namespace {

// Screens in a world without gameplay talk to the null door: nothing pauses,
// a rewarded request fails at once even with an ad ready, nothing is shown.
TEST(GameplayDoor, WithoutGameplayTheScreensGetTheNullDoor) {
  engine::World world;
  AdTests::ScriptedAds ads(world);
  ads.SetRewardedVideoReady(true);
  ads.SetInterstitialReady(true);
  Managers::IGameplay& door = Managers::Gameplay();
  EXPECT_NE(dynamic_cast<Managers::NullGameplay*>(&door), nullptr);

  door.SetPaused(true);
  EXPECT_FALSE(door.Paused());
  EXPECT_FLOAT_EQ(world.GetTime().PauseFactor(), 1.0f);
  int successes = 0;
  int failures = 0;
  door.ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; });
  door.ShowInterstitial();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(ads.RewardedVideoShowing());
  EXPECT_EQ(ads.InterstitialsShown(), 0);
}

// The game's door, once made, is the one the screens find; it goes with its object.
TEST(GameplayDoor, TheScreensFindTheGameplayDoorWhileItLives) {
  engine::World world;
  Managers::GameplayCalls* calls = Managers::GameplayCalls::Instance();
  EXPECT_EQ(&Managers::Gameplay(), static_cast<Managers::IGameplay*>(calls));
  Managers::Gameplay().SetPaused(true);
  EXPECT_TRUE(calls->Paused());
  EXPECT_FLOAT_EQ(world.GetTime().PauseFactor(), 0.0f) << "no game manager: at once";
  Managers::Gameplay().SetPaused(false);

  world.Destroy(&calls->Object());
  world.StepFrame(1.0 / 60.0);
  EXPECT_NE(dynamic_cast<Managers::NullGameplay*>(&Managers::Gameplay()), nullptr);
}

}  // namespace
}  // namespace ScreenTests
