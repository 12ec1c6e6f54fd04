// The victory and defeat popups as laid out in the game interface: what
// they show, their timings, their ad buttons, and that each opening
// resolves once whatever the player taps and whenever the ads answer.

#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "engine/ui/Image.h"
#include "ui/screens/defeat/DefeatViewModel.h"
#include "ui/screens/topbar/TopBarViewModel.h"
#include "ui/screens/victory/VictoryViewModel.h"

namespace ScreenTests {
namespace {

class ResultPopupsTest : public MissionScreensFixture {
 protected:
  Models::VictoryModel& Victory() { return Screen<ViewModels::VictoryViewModel>()->Model(); }
  Models::DefeatModel& Defeat() { return Screen<ViewModels::DefeatViewModel>()->Model(); }
  float Heart() { return Screen<ViewModels::DefeatViewModel>()->view->heartIndicator->fillAmount; }
  // A won level with two head hits and one explosion, opened and settled.
  void OpenVictory(int* closed) {
    // The counters are set before the popup is asked for, so the reward comes to 1000 + 200 + 200
    // = 1400. No time passes here: callers run about 2 s for the popup to open and 2 s more for
    // its continue button. The callback keeps the pointer, so the caller's int must outlive the
    // frames it runs.
    Build();
    Victory().HeadMoney = 200;
    Victory().ExMoney = 200;
    ui->ShowVictoryPopup(
        1000, [closed] { ++*closed; }, false);
  }
  int retries = 0;
  // Called after Build() and before the popup is shown, so that a retry the popup makes by itself
  // is counted as well.
  void CountRetries() {
    Managers::GameplayCalls::Instance()->RetryRequested.Add([this] { ++retries; });
  }
};

TEST_F(ResultPopupsTest, TheVictoryPopupShowsTheRewardAndItsContinueAfterTheDelay) {
  Managers::PlayerData::SetCoin(500);
  int closed = 0;
  OpenVictory(&closed);
  Run(1.9);
  EXPECT_FALSE(Shows("TotalRow")) << "the popup opens 2 s after the win";
  Run(0.3);
  EXPECT_EQ(TextOf("Title"), "MISSION COMPLETE");
  EXPECT_EQ(TextOf("EarnedMoneyIndicator"), "+ 1,400");
  EXPECT_EQ(TextOf("HeadMoneyIndicator"), "+ 200");
  EXPECT_EQ(TextOf("ExMoneyIndicator"), "+ 200");
  EXPECT_EQ(TextOf("CompleteIndicator"), "+1,000");
  // 500 + 1400 = 1900: the reward is stored as soon as the popup opens, before any button is
  // tapped.
  EXPECT_EQ(Managers::PlayerData::Coin(), 1900);
  EXPECT_EQ(TextOf("Amount"), "500") << "the top bar's coins show the new balance on continue";
  EXPECT_TRUE(Shows("DoubleRewardButton"));
  EXPECT_FALSE(Interactable("DoubleRewardButton")) << "no rewarded ad is ready";
  EXPECT_FALSE(Shows("ContinueButton")) << "continue waits ContinueButtonDelay (2 s)";
  // This passes 4 s in all, although the popup has set the pause factor to 0. The button's delay
  // therefore cannot run on game time.
  Run(2.0);
  EXPECT_TRUE(Shows("ContinueButton"));
  EXPECT_TRUE(Interactable("ContinueButton"));
  EXPECT_FLOAT_EQ(world.GetTime().PauseFactor(), 0.0f) << "the popup pauses the game";
}

TEST_F(ResultPopupsTest, ContinueTappedTwiceClosesOnceAndClearsTheCounters) {
  int closed = 0;
  OpenVictory(&closed);
  Run(4.5);
  ASSERT_TRUE(Tap("ContinueButton"));
  Tap("ContinueButton");
  // Called on the model because the button may no longer take taps. The guard against a second
  // continue has to hold there too.
  Victory().Continue();  // a late call of the same opening
  EXPECT_EQ(Victory().EarnedMoney.Value(), 0);
  EXPECT_EQ(Victory().HeadMoney.Value(), 0);
  Run(2.1);
  EXPECT_EQ(closed, 1);
  // No coins were set, and the player data starts this test with 1000, so the 1400 reward makes
  // 2,400.
  EXPECT_EQ(TextOf("Amount"), "2,400") << "the coins counted up to the new balance";
  Run(3.0);
  EXPECT_EQ(closed, 1);
}

TEST_F(ResultPopupsTest, AWatchedAdDoublesTheRewardOnceAndTheAdButtonGoesDead) {
  Managers::PlayerData::SetCoin(0);
  ads->SetRewardedVideoReady(true);
  int closed = 0;
  OpenVictory(&closed);
  Run(2.3);
  ASSERT_TRUE(Interactable("DoubleRewardButton"));
  ASSERT_TRUE(Tap("DoubleRewardButton"));
  ASSERT_TRUE(ads->RewardedVideoShowing());
  EXPECT_TRUE(ads->CompleteRewardedVideo(true));
  EXPECT_EQ(Managers::PlayerData::Coin(), 2800) << "the 1400 reward paid a second time";
  // Long enough for the indicator to finish counting from 1,400 to 2,800, and still short of the 3
  // s at which the counters clear.
  Run(1.6);
  EXPECT_EQ(TextOf("EarnedMoneyIndicator"), "+ 2,800");
  EXPECT_FALSE(Interactable("DoubleRewardButton"));
  ads->SetRewardedVideoReady(false);
  ads->SetRewardedVideoReady(true);  // readiness coming back later changes nothing
  EXPECT_FALSE(Interactable("DoubleRewardButton"));
  // Neither tap is asserted, since the buttons may refuse it. What matters is that no second ad is
  // shown and that the close is not brought forward.
  Tap("ContinueButton");
  Tap("DoubleRewardButton");
  EXPECT_EQ(ads->RewardedVideosShown(), 1);
  Run(1.5);
  EXPECT_EQ(Victory().EarnedMoney.Value(), 0) << "counters clear 3 s after the reward";
  EXPECT_EQ(closed, 0);
  Run(2.1);
  EXPECT_EQ(closed, 1) << "and the popup is done 2 s later";
  EXPECT_EQ(Managers::PlayerData::Coin(), 2800);
}

TEST_F(ResultPopupsTest, AnAdAnsweringAfterContinueWasTappedPaysNothing) {
  Managers::PlayerData::SetCoin(0);
  ads->SetRewardedVideoReady(true);
  int closed = 0;
  OpenVictory(&closed);
  Run(4.5);
  Tap("DoubleRewardButton");
  Victory().Continue();  // continue wins the race while the ad is still up
  ads->CompleteRewardedVideo(true);
  // Six seconds cover the whole course of a doubled reward, 3 s and then 2 s more, so a late
  // payment or a second close would show up.
  Run(6.0);
  EXPECT_EQ(Managers::PlayerData::Coin(), 1400);
  EXPECT_EQ(closed, 1);
}

TEST_F(ResultPopupsTest, AFailedAdLeavesTheVictoryPopupAsItWas) {
  ads->SetRewardedVideoReady(true);
  int closed = 0;
  OpenVictory(&closed);
  Run(4.5);
  Tap("DoubleRewardButton");
  ads->CompleteRewardedVideo(false);
  EXPECT_EQ(Victory().EarnedMoney.Value(), 1400);
  ASSERT_TRUE(Tap("ContinueButton"));
  Run(2.1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ResultPopupsTest, WithoutAnAdTheHeartHoldsAndOnlyRetryReplaysOnce) {
  Build();
  CountRetries();
  int closed = 0;
  ui->ShowDefeatPopup([&] { ++closed; }, false);
  Run(1.2);
  EXPECT_EQ(TextOf("Title"), "MISSION FAILED");
  EXPECT_FALSE(Interactable("ContinueAdButton"));
  EXPECT_FALSE(Shows("RetryButton"));
  // Longer than the 10 s in which the heart empties when an ad is ready, so a full heart here
  // means that it is not draining at all.
  Run(12.0);
  EXPECT_FLOAT_EQ(Heart(), 1.0f) << "no continue to buy: the heart does not drain";
  EXPECT_EQ(retries, 0) << "and no retry happens by itself";
  ASSERT_TRUE(Tap("RetryButton"));
  Tap("RetryButton");
  Defeat().Retry();
  EXPECT_EQ(retries, 1);
  Run(1.1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ResultPopupsTest, WithAnAdReadyTheHeartDrainsAndRetriesAfterTenSeconds) {
  ads->SetRewardedVideoReady(true);
  Build();
  CountRetries();
  ui->ShowDefeatPopup({}, false);
  // The opening is run on its own so that the times below count from about the moment the heart
  // starts: half empty at 5 s, no retry at 9.7 s, one at 10.2 s.
  Run(1.1);
  Run(5.0);
  // The tolerance of 0.03 is 0.3 s of a 10 s drain, which absorbs the opening time.
  EXPECT_NEAR(Heart(), 0.5f, 0.03f);
  Run(4.7);
  EXPECT_EQ(retries, 0);
  Run(0.5);
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(Interactable("ContinueAdButton"));
  Run(2.0);
  EXPECT_EQ(retries, 1);
}

TEST_F(ResultPopupsTest, TheHeartHoldsWhileTheAppIsAway) {
  ads->SetRewardedVideoReady(true);
  Build();
  CountRetries();
  ui->ShowDefeatPopup({}, false);
  // About 1 s goes to the opening, so 2 s have drained when focus is lost. The 20 s away do not
  // count: after 7.5 s more the heart is at about 9.5 s, and the last second takes it past 10.
  Run(3.1);
  world.SetFocus(false);
  Run(20.0);
  world.SetFocus(true);
  EXPECT_EQ(retries, 0);
  Run(7.5);
  EXPECT_EQ(retries, 0);
  Run(1.0);
  EXPECT_EQ(retries, 1);
}

TEST_F(ResultPopupsTest, AWatchedContinueLocksTheScreenAndReplaysWithTheFlagOnce) {
  ads->SetRewardedVideoReady(true);
  Build();
  CountRetries();
  int closed = 0;
  ui->ShowDefeatPopup([&] { ++closed; }, false);
  Run(2.0);
  ASSERT_TRUE(Tap("ContinueAdButton"));
  EXPECT_TRUE(Defeat().Locked.Value());
  EXPECT_TRUE(Shows("Message")) << "the screen blocker is up while the ad runs";
  const float heart = Heart();
  // Longer than a full drain, so a heart that went on running behind the ad would have caused a
  // retry by now.
  Run(15.0);
  EXPECT_FLOAT_EQ(Heart(), heart) << "the heart is held while the ad is shown";
  EXPECT_EQ(retries, 0) << "so the timer cannot retry under the ad";
  Defeat().Continue();  // a second tap while locked
  EXPECT_EQ(ads->RewardedVideosShown(), 1);
  ASSERT_TRUE(ads->CompleteRewardedVideo(true));
  EXPECT_FALSE(Defeat().Locked.Value());
  Run(0.1);
  EXPECT_TRUE(Defeat().AdSuccess);
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(closed, 1);
  // The opening is already resolved by the watched ad, so both calls must do nothing. On an
  // unresolved popup Retry() would clear AdSuccess and ask for another replay.
  Defeat().Retry();
  Defeat().Continue();
  EXPECT_TRUE(Defeat().AdSuccess) << "later taps cannot take the three shots back";
  EXPECT_EQ(retries, 1);
}

TEST_F(ResultPopupsTest, ANewOpeningIgnoresTheAnswerOfAnAdAskedForByTheLastOne) {
  ads->SetRewardedVideoReady(true);
  Build();
  CountRetries();
  ui->ShowDefeatPopup({}, false);
  Run(2.0);
  Tap("ContinueAdButton");
  // The popup is prepared again (a later defeat) before the ad answers.
  Defeat().StartOpening();
  ads->CompleteRewardedVideo(true);
  // An accepted answer takes effect within 0.1 s in the test above, so 0.2 s is enough to show
  // that this one was dropped.
  Run(0.2);
  EXPECT_FALSE(Defeat().AdSuccess);
  EXPECT_EQ(retries, 0);
}

}  // namespace
}  // namespace ScreenTests
