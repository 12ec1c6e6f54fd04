/*
 * Drives the models behind the victory, defeat, top bar and celebration screens in a world built
 * by the fixture, with adverts that are answered by the test itself. A typical test fills a
 * model's fields, calls the action that a button would trigger, and moves simulated time with Run
 * to just before and just after a deadline. Results are read from state the screens share: the top
 * bar's model, the coins in PlayerData, the gameplay interface and a count of replay requests. The
 * constructor's order matters, since the top bar must exist before the module is initialized and
 * the scripted ads are attached after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ScreenFixture.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "persistence/PlayerData.h"
#include "../../services/ads/ScriptedAds.h"
#include "gameplay/links/GameplayCalls.h"
#include "ui/UIManager.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/showanim/ShowAnimViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace ScreenTests {
namespace {

using Veldmark::Views::SimpleView;

class TopBarViewModel final : public RecordingViewModel<SimpleView, Models::TopBarModel> {};

class ModelsTest : public ScreenFixture {
 protected:
  ModelsTest() {
    // The other models write their money and vision values to this recording screen, so the tests
    // can read through Bar() what the player would be shown.
    topBar = MakeScreen<TopBarViewModel, SimpleView>("TopBar");
    module->InitializeModule();
    ads.emplace(world);
    // Counting the requests lets a test tell no replay from one or two without a level having to
    // load.
    Managers::GameplayCalls::Instance()->RetryRequested.Add([this] { ++retries; });
    game = &Managers::Gameplay();
  }
  Models::TopBarModel& Bar() { return topBar->Model(); }

  TopBarViewModel* topBar = nullptr;
  // Held in an optional so that it can be built after InitializeModule; a plain member would
  // already be constructed before the constructor's body runs.
  std::optional<AdTests::ScriptedAds> ads;  // every load waits for the test
  Managers::IGameplay* game = nullptr;  // the door the screens use
  int retries = 0;
};

// --- Victory -----------------------------------------------------------------

TEST_F(ModelsTest, ContinueClearsTheCountersAndClosesTwoSecondsLater) {
  Models::VictoryModel victory;
  Managers::PlayerData::SetCoin(2400);
  // The four counters add up to 2800 while the wallet holds 2400. Expecting 2400 in the top bar
  // shows that Continue publishes the stored balance and does not add the counters to it.
  victory.EarnedMoney = 1400;
  victory.HeadMoney = 200;
  victory.ExMoney = 200;
  victory.LevelComplete = 1000;
  Bar().ShowMoney = true;
  int closed = 0;
  victory.closeAction = [&] { ++closed; };

  victory.Continue();
  EXPECT_TRUE(victory.CompletedInteraction.Value());
  EXPECT_EQ(Bar().Money.Value(), 2400);
  EXPECT_EQ(
      victory.EarnedMoney.Value() + victory.HeadMoney + victory.ExMoney + victory.LevelComplete, 0);
  world.GetTime().SetPauseFactor(0.0f);  // the delay is real time
  // 1.9 s and then 2.1 s lie on either side of the two-second delay, so a close that comes too
  // early fails as surely as one that never comes.
  Run(1.9);
  EXPECT_EQ(closed, 0);
  Run(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Bar().ShowMoney.Value());
  victory.Continue();
  Run(2.5);
  EXPECT_EQ(closed, 1) << "the close action runs once";
}

TEST_F(ModelsTest, DoublingARewardPaysItAgainAndShowsTheDoubleForThreeSeconds) {
  Models::VictoryModel victory;
  Managers::PlayerData::SetCoin(1400);  // the reward was paid when the popup opened
  victory.EarnedMoney = 1400;
  victory.HeadMoney = 200;
  int closed = 0;
  victory.closeAction = [&] { ++closed; };

  victory.RewardedContinue();  // no ad is ready: nothing happens
  EXPECT_EQ(Managers::PlayerData::Coin(), 1400);
  EXPECT_TRUE(victory.CompletedInteraction.Value());

  ads->SetRewardedVideoReady(true);
  victory.RewardedContinue();
  ASSERT_TRUE(ads->RewardedVideoShowing());
  // The grant equals EarnedMoney alone: 1400 + 1400 = 2800. HeadMoney's 200 is not added on top,
  // which would have given 3000.
  ads->CompleteRewardedVideo(true);
  EXPECT_EQ(Managers::PlayerData::Coin(), 2800);
  EXPECT_EQ(victory.EarnedMoney.Value(), 2800);
  Run(2.9);
  EXPECT_EQ(victory.EarnedMoney.Value(), 2800);
  Run(0.2);
  EXPECT_EQ(victory.EarnedMoney.Value(), 0);
  EXPECT_EQ(victory.HeadMoney.Value(), 0) << "the next level starts from 0";
  EXPECT_EQ(Bar().Money.Value(), 2800);
  EXPECT_EQ(closed, 0);
  // The two-second close delay starts when the doubled amount has been shown, not when the ad
  // ends. At 3.1 s nothing has closed; 5.1 s is past 3 + 2.
  Run(2.0);
  EXPECT_EQ(closed, 1);
}

TEST_F(ModelsTest, TheAdButtonFollowsReadinessOnlyWhileTracked) {
  Models::VictoryModel victory;
  // Starts from false, so that a true value later can only have come from the tracking.
  victory.CanWatchAd = false;
  ads->SetRewardedVideoReady(true);
  EXPECT_FALSE(victory.CanWatchAd.Value());
  victory.InitializeAdStateTracking();
  // Readiness goes off and on again because the ad was ready before tracking began, and the test
  // needs a change that happens while the model listens.
  ads->SetRewardedVideoReady(false);
  ads->SetRewardedVideoReady(true);
  EXPECT_TRUE(victory.CanWatchAd.Value());
  victory.DisposeAdStateTracking();
  ads->SetRewardedVideoReady(false);
  // After disposal the model keeps its last value, so the flag stays true although the ad has just
  // been withdrawn.
  EXPECT_TRUE(victory.CanWatchAd.Value());
}

TEST_F(ModelsTest, AModelGoneBeforeItsDelayIsNeverTouched) {
  int closed = 0;
  {
    // The inner scope destroys both models while their delays of two seconds and one second are
    // pending. The counter lives outside it, so a late close action would still have a valid
    // variable to increase and would show up in the final check.
    Models::VictoryModel victory;
    victory.closeAction = [&] { ++closed; };
    victory.Continue();
    Models::DefeatModel defeat;
    defeat.InitializeAdState();
    defeat.closeAction = [&] { ++closed; };
    defeat.Retry();
  }
  ads->SetRewardedVideoReady(true);  // no tracking left behind
  // Outlasts both delays.
  Run(2.5);
  EXPECT_EQ(closed, 0);
}

// --- Defeat --------------------------------------------------------------------

TEST_F(ModelsTest, RetryReplaysAtOnceAndClosesASecondLater) {
  Models::DefeatModel defeat;
  // Set beforehand to show that a plain Retry clears the flag; otherwise the replay could pass for
  // a continue paid for with an ad.
  defeat.AdSuccess = true;
  Bar().ShowMoney = true;
  int closed = 0;
  defeat.closeAction = [&] { ++closed; };
  defeat.Retry();
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(defeat.AdSuccess);
  Run(0.9);
  EXPECT_EQ(closed, 0);
  Run(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Bar().ShowMoney.Value());
}

TEST_F(ModelsTest, AContinueWithoutAnAdUnlocksTheScreen) {
  Models::DefeatModel defeat;
  // No ad was made ready, so the request fails within the call. The lock must be released on that
  // path too, or the player could not press anything on the defeat screen.
  defeat.Continue();
  EXPECT_FALSE(defeat.Locked.Value());
  EXPECT_FALSE(defeat.AdSuccess);
  EXPECT_EQ(retries, 0);
}

TEST_F(ModelsTest, AWatchedContinueReplaysWithTheContinueFlag) {
  Models::DefeatModel defeat;
  int closed = 0;
  defeat.closeAction = [&] { ++closed; };
  ads->SetRewardedVideoReady(true);
  // Turned off first, so that finding it on again proves the finished ad restored it.
  game->SetGunControl(false);
  defeat.Continue();
  EXPECT_TRUE(defeat.Locked.Value()) << "input blocked while the ad runs";
  ads->CompleteRewardedVideo(true);
  EXPECT_FALSE(defeat.Locked.Value());
  EXPECT_TRUE(game->GunControl());
  // The unlock and the gun control happen inside the ad's completion, but the flag, the close and
  // the replay follow once time has moved on. Afterwards the flag stays set, unlike after Retry.
  EXPECT_FALSE(defeat.AdSuccess);
  Run(0.1);
  EXPECT_TRUE(defeat.AdSuccess);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(retries, 1);
}

TEST_F(ModelsTest, ASecondRewardedRequestBeforeTheFirstAnswersFailsAtOnce) {
  ads->SetRewardedVideoReady(true);
  int failures = 0;
  game->ShowRewardedVideo({}, [&] { ++failures; });
  // Made ready again so that the second refusal is due to the unanswered first request and not to
  // a missing ad.
  ads->SetRewardedVideoReady(true);
  game->ShowRewardedVideo({}, [&] { ++failures; });
  EXPECT_EQ(failures, 1);
  // The first request still owns the pending answer, so its own failure callback raises the count
  // from 1 to 2.
  ads->CompleteRewardedVideo(false);
  EXPECT_EQ(failures, 2);
}

TEST_F(ModelsTest, NoInterstitialSoonerThanTheDelayAfterARewardedAd) {
  ads->SetInterstitialReady(true);
  ads->SetRewardedVideoReady(true);
  game->ShowRewardedVideo({}, {});
  ads->CompleteRewardedVideo(true);
  // The required gap lies between 19.5 and 20.5 s: the first attempt is dropped, not queued, and
  // only the second one shows an ad.
  Run(19.5);
  game->ShowInterstitial();
  EXPECT_EQ(ads->InterstitialsShown(), 0);
  Run(1.0);
  game->ShowInterstitial();
  EXPECT_EQ(ads->InterstitialsShown(), 1);
}

// --- Top bar and the vision notice -------------------------------------------------

TEST_F(ModelsTest, TheTopBarsButtonsDoNothingForScreensTheSceneLacks) {
  Managers::UIManager* ui = Managers::UIManager::Instance();
  // The fixture made no shop or settings screen. The calls must return without opening anything,
  // and the pause factor must stay at 1, since no popup would be there to lift a pause.
  Bar().OpenShop();
  Bar().OpenSettingsPopup();
  EXPECT_FALSE(ui->AnyPopupActive());
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
}

TEST_F(ModelsTest, TheVisionNoticeFollowsTheLevelsVisionAndSetsItsLight) {
  auto* light = world.CreateObject("Sun")->AddComponent<engine::Light>();
  // Several vision kinds share one notice: the thermal one dims the light to 0.25, and Default
  // hides the notice and brings the light back to 1.2.
  ViewModels::ShopViewModel::ItemVisionOnLevel(Enumerations::Visions::TrijiconThermal);
  EXPECT_TRUE(Bar().VisionButtonState.Value());
  EXPECT_EQ(Bar().VisionText.Value(), "THERMAL VISION ACTIVE");
  EXPECT_FLOAT_EQ(light->intensity, 0.25f);
  ViewModels::ShopViewModel::ItemVisionOnLevel(Enumerations::Visions::VulcanMGNight);
  EXPECT_EQ(Bar().VisionText.Value(), "NIGHT VISION ACTIVE");
  ViewModels::ShopViewModel::ItemVisionOnLevel(Enumerations::Visions::Default);
  EXPECT_FALSE(Bar().VisionButtonState.Value());
  EXPECT_FLOAT_EQ(light->intensity, 1.2f);

  // The top bar's vision button applies the current level's light again.
  light->intensity = 0.0f;
  Bar().VisionOpen();
  EXPECT_FLOAT_EQ(light->intensity, 1.2f);
}

// --- The celebration popup -------------------------------------------------------

TEST_F(ModelsTest, TheCelebrationPopupClosesFromItsButtonOnlyWhileOpen) {
  engine::SceneObject* root = world.CreateObject("ShowAnim");
  auto* view = root->AddComponent<Views::ShowAnimView>();
  view->contentRoot = world.CreateObject("Content", root);
  engine::SceneObject* buttonObject = world.CreateObject("Close", view->contentRoot.Get());
  auto* button = buttonObject->AddComponent<engine::ui::Button>();
  view->closeButton = button;
  auto* popup = root->AddComponent<ViewModels::ShowAnimViewModel>();
  popup->view = view;
  module->viewModels.emplace_back(popup);
  // The constructor ran this before the popup existed, so it runs again to bring the new view
  // model in.
  module->InitializeModule();
  // Hidden by hand, so that its being active after Open is the popup's doing.
  buttonObject->SetActive(false);

  popup->Open({});
  Run(0.3);
  EXPECT_TRUE(buttonObject->ActiveSelf());
  button->onClick.Invoke();
  Run(0.3);
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(button->onClick.Count(), 0u) << "unbinding dropped the connection";
}

}  // namespace
}  // namespace ScreenTests
