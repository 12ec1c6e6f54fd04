/*
 * Drives the interface manager in a small test scene and checks which popups are open, when the
 * game is paused, what the player is paid and how the fade overlay behaves. The fixture's
 * constructor makes the manager and its fade; Build() then adds recording screens and initializes
 * the manager, so player data the top bar must show at its opening is stored before Build(). Tests
 * then call the manager or a screen directly and move time forward with Run() or Frame(). Popup
 * names, the current view model and the pause factor are the state they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/OpacityGroup.h"
#include "gameplay/level/GameManager.h"
#include "persistence/PlayerData.h"
#include "../services/ads/ScriptedAds.h"
#include "gameplay/links/GameplayCalls.h"
#include "ui/UIManager.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace ScreenTests {
namespace {

using Veldmark::Views::AnimatedView;
using Veldmark::Views::SimpleView;

struct PlainModel {};

// Screens named as the interface manager knows them.
class VictoryViewModel final : public RecordingViewModel<AnimatedView, Models::VictoryModel> {};
// The class name itself is tested: activePopups holds strings such as "VictoryViewModel", and the
// report of a missing screen contains "no ShopViewModel". Renaming one of these classes breaks
// those comparisons.
class DefeatViewModel final : public RecordingViewModel<AnimatedView, Models::DefeatModel> {};
class ShopViewModel final : public RecordingViewModel<AnimatedView, PlainModel> {};
class NoInternetConnectionViewModel final : public RecordingViewModel<SimpleView, PlainModel> {};
class RecordingTopBar final : public RecordingViewModel<SimpleView, Models::TopBarModel> {};

class UIManagerTest : public ScreenFixture {
 protected:
  UIManagerTest() {
    engine::SceneObject* fadeObject = world.CreateObject("Fade");
    fade = fadeObject->AddComponent<engine::ui::OpacityGroup>();
    fade->alpha = 0.0f;
    engine::SceneObject* managerObject = world.CreateObject("UIManager");
    // The object stays inactive until _fade is assigned, so that the manager already has its
    // overlay when it is activated. One test relies on this: it expects the clear fade to be
    // hidden as soon as the manager exists.
    managerObject->SetActive(false);
    ui = managerObject->AddComponent<Managers::UIManager>();
    ui->_fade = fade;
    managerObject->SetActive(true);
  }
  // Kept apart from the constructor so that a test can store player data first, or leave screens
  // out altogether. InitializeUi() comes last because it works on the screens made above it.
  void Build() {
    victory = MakeScreen<VictoryViewModel>("Victory");
    defeat = MakeScreen<DefeatViewModel>("Defeat");
    shop = MakeScreen<ShopViewModel>("Shop");
    noInternet = MakeScreen<NoInternetConnectionViewModel, SimpleView>("NoInternet");
    topBar = MakeScreen<RecordingTopBar, SimpleView>("TopBar");
    ui->InitializeUi();
  }

  // Plain pointers to components that live in the world's objects. The screen pointers stay null
  // until Build() runs, so a test that skips Build() must not use them.
  Managers::UIManager* ui = nullptr;
  engine::ui::OpacityGroup* fade = nullptr;
  VictoryViewModel* victory = nullptr;
  DefeatViewModel* defeat = nullptr;
  ShopViewModel* shop = nullptr;
  NoInternetConnectionViewModel* noInternet = nullptr;
  RecordingTopBar* topBar = nullptr;
};

TEST_F(UIManagerTest, InitializeUiHidesTheScreensAndOpensTheTopBarWithCoinsLevelAndClip) {
  Managers::PlayerData::SetCoin(1500);
  // The last played level is stored one below the number shown: 4 here becomes LEVEL 5 in the top
  // bar's model.
  Managers::PlayerData::SetLastPlayedLevel(4);
  Managers::PlayerData::SetGunAmmo(7);
  Build();
  EXPECT_EQ(topBar->Model().Bullet.Value(), 7);
  EXPECT_FALSE(victory->view->IsActive());
  EXPECT_TRUE(topBar->view->IsOpened());
  EXPECT_EQ(topBar->Model().Money.Value(), 1500);
  EXPECT_EQ(topBar->Model().Level.Value(), 5);
  EXPECT_TRUE(topBar->Model().LevelIndicatorVisible.Value());
  EXPECT_FALSE(ui->AnyPopupActive()) << "the top bar is not a popup";
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
}

TEST_F(UIManagerTest, TheVictoryPopupOverTheDefeatPopupClosesItAndThePauseHoldsUntilTheLast) {
  Build();
  int defeatClosed = 0;
  // With false as the second argument the popup is delayed: still hidden after 0.9 s, open after
  // 0.9 + 0.2 = 1.1 s. The pause begins with the opening, not with this call.
  ui->ShowDefeatPopup([&] { ++defeatClosed; }, false);
  Run(0.9);
  EXPECT_FALSE(defeat->view->IsActive()) << "the defeat popup waits 1 s";
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
  Run(0.2);
  EXPECT_TRUE(defeat->view->IsActive());
  EXPECT_FLOAT_EQ(PauseFactor(), 0.0f) << "paused from the first popup's opening";
  Run(0.5);

  // The game is already paused by the defeat popup, yet the victory popup appears within 2.05 s,
  // so its delay must be counted on real time.
  ui->ShowVictoryPopup(1000, {}, false);
  Run(2.05);
  EXPECT_TRUE(victory->view->IsActive());
  EXPECT_FLOAT_EQ(PauseFactor(), 0.0f);
  // The extra half second lets the defeat popup's close animation finish. The pause factor is
  // checked on both sides of the handover because it must not return to 1 in between.
  Run(0.5);
  EXPECT_FALSE(defeat->view->IsActive()) << "one main popup at a time";
  EXPECT_EQ(ui->activePopups, (std::vector<std::string>{"VictoryViewModel"}));
  EXPECT_FLOAT_EQ(PauseFactor(), 0.0f) << "still paused under the victory popup";
  EXPECT_EQ(ui->currentViewModel.Get(), victory);

  // The screen is closed directly, without asking the manager, and the manager still drops it from
  // its active popups and ends the pause.
  victory->Close({});
  Run(0.5);
  EXPECT_FALSE(ui->AnyPopupActive());
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
  EXPECT_FLOAT_EQ(world.GetTime().EffectFactor(), 1.0f) << "the effect factor is not the pause";
}

TEST_F(UIManagerTest, TheShopOnTopLeavesTheVictoryPopupOpenAndShowsTheCoinsAgainWhenItCloses) {
  Build();
  ui->ShowVictoryPopup(1000, {}, false);
  Run(2.5);
  ASSERT_TRUE(victory->view->IsOpened());
  ui->ShowShopOnTop();
  // The on-top request applies to one opening and is used up within the call; otherwise the next
  // popup would also open without closing the current one.
  EXPECT_FALSE(ui->openOnTop);
  Run(0.5);
  EXPECT_TRUE(victory->view->IsOpened());
  EXPECT_TRUE(shop->view->IsOpened());
  // A popup opened on top joins activePopups but does not become the current view model, so the
  // victory popup stays the one a later main popup would replace.
  EXPECT_EQ(ui->currentViewModel.Get(), victory);
  EXPECT_EQ(ui->activePopups.size(), 2u);

  // The shop's model runs its close action when the player closes it.
  topBar->Model().ShowMoney = false;
  // ShowMoney was just set to false, so the true expected below shows that the close action ran.
  // The pause stays because the victory popup is still active.
  shop->Close(shop->closeAction);
  Run(0.5);
  EXPECT_TRUE(topBar->Model().ShowMoney.Value());
  EXPECT_TRUE(victory->view->IsOpened());
  EXPECT_FLOAT_EQ(PauseFactor(), 0.0f);
}

TEST_F(UIManagerTest, AShopOpenedPlainlyClosesTheCurrentPopup) {
  Build();
  ui->ShowVictoryPopup(0, {}, false);
  Run(2.5);
  // In contrast to ShowShopOnTop(), this call replaces the current popup, and the coins are shown
  // while the shop is open.
  ui->ShowShopPopup({});
  Run(0.5);
  EXPECT_FALSE(victory->view->IsActive());
  EXPECT_TRUE(shop->view->IsOpened());
  EXPECT_TRUE(topBar->Model().ShowMoney.Value());
}

TEST_F(UIManagerTest, TheNoInternetPopupOpensOnceAndLeavesTheMainPopupOpen) {
  Build();
  ui->ShowVictoryPopup(0, {}, false);
  Run(2.5);
  ui->ToggleNoInternetConnectionPopup(true);
  // The repeated request must not bind the screen again; a second "Bind" in its log would mean
  // doubled subscriptions.
  ui->ToggleNoInternetConnectionPopup(true);
  EXPECT_EQ(std::count(noInternet->log.begin(), noInternet->log.end(), "Bind"), 1);
  EXPECT_TRUE(victory->view->IsOpened());
  EXPECT_EQ(ui->activePopups,
            (std::vector<std::string>{"VictoryViewModel", "NoInternetConnectionViewModel"}));

  victory->Close({});
  Run(0.5);
  EXPECT_FLOAT_EQ(PauseFactor(), 0.0f) << "the no-internet popup still pauses";
  // No Run() follows: this screen uses a SimpleView and is hidden within the call, and as the last
  // active popup it releases the pause at once.
  ui->ToggleNoInternetConnectionPopup(false);
  EXPECT_FALSE(noInternet->view->IsActive());
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
}

TEST_F(UIManagerTest, TheVictoryPopupPaysTheLevelAndItsCounters) {
  Build();
  Managers::PlayerData::SetCoin(0);
  // The coins are paid during this call, before the popup's delay has passed, so no time is run
  // before the checks.
  ui->ShowVictoryPopup(1000, {}, false);
  EXPECT_EQ(Managers::PlayerData::Coin(), 1000);
  EXPECT_EQ(victory->Model().EarnedMoney.Value(), 1000);
  EXPECT_EQ(victory->Model().LevelComplete.Value(), 1000);
  EXPECT_FALSE(victory->Model().CompletedInteraction.Value());

  // Two head shots and one explosion during the next level.
  victory->Model().EarnedMoney = 0;
  victory->Model().HeadMoney = 200;
  victory->Model().ExMoney = 200;
  // The level's 1000 plus 200 for head shots and 200 for explosions gives 1400 earned. Added to
  // the 1000 coins from the first victory, the player has 2400.
  ui->ShowVictoryPopup(1000, {}, false);
  EXPECT_EQ(victory->Model().EarnedMoney.Value(), 1400);
  EXPECT_EQ(Managers::PlayerData::Coin(), 2400);
}

TEST_F(UIManagerTest, AnImmediateVictoryWaitsLonger) {
  Build();
  ui->ShowVictoryPopup(0, {}, true);
  // An immediate victory opens between 3.4 s and 3.6 s after the call, while the ordinary one
  // above was open after 2.05 s.
  Run(3.4);
  EXPECT_FALSE(victory->view->IsActive());
  Run(0.2);
  EXPECT_TRUE(victory->view->IsActive());
  EXPECT_TRUE(topBar->Model().ShowMoney.Value());
}

TEST_F(UIManagerTest, APopupTheSceneLacksIsReportedAndPausesNothing) {
  MakeScreen<RecordingTopBar, SimpleView>("TopBar");
  ui->InitializeUi();
  // Capturing starts after initialization, so the three lines counted below belong to the three
  // Show calls, one each.
  engine::LogCapture log;
  ui->ShowShopOnTop();
  ui->ShowVictoryPopup(1000, {}, false);
  ui->ShowRateUsPopup({});
  // Three seconds exceed the ordinary victory delay, so a popup opened late, or a pause set late,
  // would be noticed.
  Run(3.0);
  EXPECT_FALSE(ui->AnyPopupActive());
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_NE(log.Lines()[0].text.find("no ShopViewModel"), std::string::npos);
  EXPECT_NE(log.Lines()[1].text.find("no VictoryViewModel"), std::string::npos);
}

// --- Fades ---------------------------------------------------------------------

TEST_F(UIManagerTest, AFadeAtItsTargetCallsNothing) {
  Build();
  int calls = 0;
  // The overlay is already clear here, and already opaque for FadeIn() below. In both cases
  // neither the start nor the end callback runs, so a caller cannot count on the end callback to
  // continue.
  ui->FadeOut([&] { ++calls; }, [&] { ++calls; }, 0.5f);
  fade->alpha = 1.0f;
  ui->FadeIn([&] { ++calls; }, [&] { ++calls; }, 0.5f);
  Run(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(UIManagerTest, FadesRunOnRealTimeAndHideTheOverlayWhenClear) {
  Build();
  EXPECT_FALSE(fade->Object().ActiveSelf()) << "hidden when the manager is created";
  world.GetTime().SetPauseFactor(0.0f);
  std::vector<std::string> calls;
  // The delay is 0.25 s and the fade 0.5 s, so all is over after 0.75 s. The overlay is activated
  // at once, but the start callback waits for the delay: nothing at 0.2 s, both callbacks by 0.8
  // s.
  ui->FadeIn([&] { calls.push_back("in start"); }, [&] { calls.push_back("in end"); }, 0.5f, 0.25f);
  EXPECT_TRUE(fade->Object().ActiveSelf());
  Run(0.2);
  EXPECT_TRUE(calls.empty()) << "still in its delay";
  Run(0.6);
  EXPECT_EQ(calls, (std::vector<std::string>{"in start", "in end"}));
  EXPECT_FLOAT_EQ(fade->alpha, 1.0f);

  ui->FadeOut(
      {}, [&] { calls.push_back("out end"); }, 0.1f);
  Run(0.2);
  EXPECT_EQ(calls.back(), "out end");
  EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
  EXPECT_FALSE(fade->Object().ActiveSelf());
}

TEST_F(UIManagerTest, DelayedActionsRunOnRealTimeAndEndWithTheManager) {
  Build();
  world.GetTime().SetPauseFactor(0.0f);
  int calls = 0;
  ui->DelayedInvoke(0.5f, [&] { ++calls; });
  Run(0.6);
  EXPECT_EQ(calls, 1);
  ui->DelayedInvoke(0.5f, [&] { ++calls; });
  // Destroyed before the 0.5 s are over, the manager takes its waiting action with it, and the
  // count stays at 1.
  world.Destroy(&ui->Object());
  Run(0.6);
  EXPECT_EQ(calls, 1);
}

// --- The defeat popup's model ----------------------------------------------------

TEST_F(UIManagerTest, TheDefeatPopupKnowsWhetherAContinueCanBeBought) {
  Build();
  // With the second argument left at its default the popup opens within the call, unlike the
  // one-second wait that false gives.
  ui->ShowDefeatPopup(nullptr);
  EXPECT_TRUE(defeat->view->IsActive()) << "at once";
  EXPECT_FALSE(defeat->Model().CanWatchAd.Value()) << "no ad is ready";
}

TEST_F(UIManagerTest, WithAGameManagerThePauseAndTheAdsGoThroughIt) {
  auto* game = world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
  Build();
  {
    engine::LogCapture quiet;  // the scene has no levels to load
    Run(0.1);                  // the game manager's start-up
  }
  ui->ShowDefeatPopup(nullptr);
  EXPECT_TRUE(game->Paused.Value());
  // The game manager's Paused flag changes at once, but the world's pause factor follows during
  // later frames, so two frames pass before it is checked. The same holds for the resume below.
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(PauseFactor(), 0.0f);

  // The defeat popup's continue: a rewarded ad through the game manager.
  AdTests::ScriptedAds ads(world);
  ads.SetRewardedVideoReady(true);
  defeat->Model().Continue();
  ASSERT_TRUE(ads.RewardedVideoShowing());
  ads.CompleteRewardedVideo(false);
  EXPECT_FALSE(defeat->Model().Locked.Value());

  Run(0.2);
  defeat->CloseImmediate();
  EXPECT_FALSE(game->Paused.Value());
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(PauseFactor(), 1.0f);
}

}  // namespace
}  // namespace ScreenTests
