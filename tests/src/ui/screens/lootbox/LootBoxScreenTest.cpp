// The loot-box screen over the game's interface: the fill and its
// percentage, the opening of a full box with the better item for an ad,
// an owned reward, the shop and back, each opening's one way on, and the
// mission loop's way through it after a win.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../MissionScreensFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/OpacityGroup.h"
#include "gameplay/level/GameManager.h"
#include "persistence/InventoryManager.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/lootbox/LootBoxViewModel.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/shop/ShopViewModel.h"

namespace ScreenTests {
namespace {

using Managers::PlayerData;
using Models::LootBoxModel;

// Runs the loot-box screen inside the built mission interface, with the game's own catalogue and
// inventory and an ad service the tests answer by hand. Most tests call Open with the fill before
// and after a win, let time pass, tap elements by name, and check the texts, the inventory and
// wentOn, which the close action raises. The last test reaches the screen through a completed
// level instead.
class LootBoxScreenTest : public MissionScreensFixture {
 protected:
  LootBoxScreenTest() {
    shop = Managers::ShopManager::Instance();
    shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
    inventory = Managers::InventoryManager::Instance();
    inventory->Initialize();
    shop->Initialize();
    Build();
    box.rewardId = "1";    // Ranger
    box.adRewardId = "2";  // Longbow
    box.rewardedAt = 3;
    // The screen is used on the next line, so it is looked up only after Build has made the
    // interface.
    screen = Screen<ViewModels::LootBoxViewModel>();
    screen->SetCloseAction([this] { ++wentOn; });
  }

  // The text of the visible element whose path ends so.
  std::string TextAt(const std::string& pathEnd) {
    // Matches the end of the path because a bare name such as Label can belong to several buttons.
    // The first match wins, and the placeholder makes a failed comparison readable.
    for (auto& e : canvas->VisibleElements()) {
      if (e.path.ends_with(pathEnd)) return e.text;
    }
    return "<not shown>";
  }
  LootBoxModel& Model() { return screen->Model(); }
  // The model is given the address of the fixture's box, so the box must outlive the opening. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void Open(float previous, float now) { ASSERT_TRUE(LootBoxModel::LootBox(previous, now, &box)); }

  engine::LogCapture quiet_;  // the scene has no levels or audio
  Managers::ShopManager* shop = nullptr;
  Managers::InventoryManager* inventory = nullptr;
  Models::WeaponLootBox box;
  ViewModels::LootBoxViewModel* screen = nullptr;
  int wentOn = 0;
};

TEST_F(LootBoxScreenTest, ABoxNotFullFillsToItsPercentageAndOffersContinueAndShop) {
  Open(0.4f, 0.6f);
  Frame();
  EXPECT_EQ(TextOf("TopText"), "LOOT\n40%") << "the fill starts where the last win left it";
  Run(0.7);
  EXPECT_EQ(TextOf("TopText"), "LOOT\n60%");
  EXPECT_FLOAT_EQ(screen->view->FillLevel(), 0.6f);
  EXPECT_TRUE(Shows("ContinueButton"));
  EXPECT_TRUE(Shows("ShopButton"));
  EXPECT_FALSE(Shows("ClaimWithAdButton"));
  // One more second gives a box that wrongly counted as full the time to open.
  Run(1.0);
  EXPECT_EQ(TextOf("TopText"), "LOOT\n60%") << "a box not full stays closed";
  EXPECT_FALSE(Shows("Thumbnail"));
  ASSERT_TRUE(Tap("ContinueButton"));
  Run(1.1);
  EXPECT_EQ(wentOn, 1);
  EXPECT_FALSE(Shows("TopText"));
  EXPECT_FLOAT_EQ(ui->_fade->alpha, 1.0f) << "the next level is reached behind the fade";
}

// The checks follow the opening's timeline: at 0.6 s the no-thanks button is still held back, by
// 1.8 s the item has replaced the percentage, and by 2.3 s the button is there. The fill from 2/3
// to 1 is what a win at level 3 gives a box with rewardedAt 3.
TEST_F(LootBoxScreenTest, AFullBoxOpensOnItsItemAndGrantsTheBetterOneForAnAd) {
  ads->SetRewardedVideoReady(true);
  Open(2.0f / 3.0f, 1.0f);
  Run(0.6);
  EXPECT_FALSE(Shows("NoThanksButton")) << "no thanks waits for its delay";
  Run(1.2);
  EXPECT_EQ(TextOf("TopText"), "LONGBOW") << "the percentage gives way to the item's name";
  EXPECT_EQ(PictureOf("Thumbnail"), "icon_rifle");
  EXPECT_TRUE(Shows("Shine"));
  EXPECT_TRUE(Interactable("ClaimWithAdButton"));
  Run(0.5);
  EXPECT_EQ(TextAt("NoThanksButton/Label"), "NO THANKS");
  ASSERT_TRUE(Tap("ClaimWithAdButton"));
  // The screen stays locked from the tap until the ad is answered. Success then grants item 2 and
  // goes on without another tap.
  EXPECT_TRUE(Model().Locked.Value());
  ASSERT_TRUE(ads->CompleteRewardedVideo(true));
  EXPECT_EQ(inventory->GetQuantity("2"), 1);
  Run(1.1);
  EXPECT_EQ(wentOn, 1);
}

TEST_F(LootBoxScreenTest, AFailedAdUnlocksTheScreenAndGrantsNothing) {
  ads->SetRewardedVideoReady(true);
  Open(2.0f / 3.0f, 1.0f);
  Run(2.5);
  ASSERT_TRUE(Tap("ClaimWithAdButton"));
  ASSERT_TRUE(ads->CompleteRewardedVideo(false));
  EXPECT_FALSE(Model().Locked.Value());
  EXPECT_EQ(inventory->GetQuantity("2"), 0);
  EXPECT_EQ(wentOn, 0);
  // After a failed ad the player is still on the screen and can leave by the ordinary button.
  ASSERT_TRUE(Tap("NoThanksButton"));
  Run(1.1);
  EXPECT_EQ(wentOn, 1);
}

TEST_F(LootBoxScreenTest, AnOwnedAdRewardOffersNoAdButAContinue) {
  // The item is owned before the box opens, so even a ready ad is not offered. The quantity of 1
  // checked at the end is this one, not a second grant.
  shop->UnlockItem("2");
  ads->SetRewardedVideoReady(true);
  Open(2.0f / 3.0f, 1.0f);
  Run(0.6);
  EXPECT_FALSE(Shows("NoThanksButton"));
  Run(1.5);
  EXPECT_FALSE(Shows("ClaimWithAdButton"));
  EXPECT_EQ(TextAt("NoThanksButton/Label"), "CONTINUE");
  EXPECT_EQ(inventory->GetQuantity("2"), 1);
}

TEST_F(LootBoxScreenTest, AShortNoThanksDelayShowsTheButtonAtOnceWithItsOwnLabel) {
  screen->noThanksButtonDelay = 0.05f;
  // With so short a delay the label already in the view is kept, where the longer delay of the
  // other tests ends in NO THANKS or CONTINUE. Both values are set before Open, which starts the
  // screen.
  screen->view->simpleClaimButtonText->text = "SKIP";
  Open(2.0f / 3.0f, 1.0f);
  Frame();
  EXPECT_EQ(TextAt("NoThanksButton/Label"), "SKIP");
}

// Three things try to move the same opening on: two Continue calls and the late ad success. Only
// the first counts, so wentOn is 1 and item 2 is not granted. The second opening then raises
// wentOn to 2, which shows that the guard is renewed for each opening.
TEST_F(LootBoxScreenTest, EachOpeningGoesOnOnceWhateverIsTappedOrAnsweredAfter) {
  ads->SetRewardedVideoReady(true);
  Open(2.0f / 3.0f, 1.0f);
  Run(2.5);
  ASSERT_TRUE(Tap("ClaimWithAdButton"));
  Model().Continue();  // no thanks, tapped while the ad plays
  Model().Continue();
  ads->CompleteRewardedVideo(true);  // the ad's late success
  Run(1.1);
  EXPECT_EQ(wentOn, 1);
  EXPECT_EQ(inventory->GetQuantity("2"), 0) << "the screen had moved on";
  ui->FadeOut({}, {}, 0.0f);
  Run(0.1);
  screen->SetCloseAction([this] { ++wentOn; });  // as every opening is given its way on
  Open(0.0f, 0.5f);                              // and the next opening goes on again
  Run(0.6);
  ASSERT_TRUE(Tap("ContinueButton"));
  Run(1.1);
  EXPECT_EQ(wentOn, 2);
}

TEST_F(LootBoxScreenTest, TheShopAndBackRestoresTheOpenBoxAndFollowsAdReadinessAgain) {
  Open(2.0f / 3.0f, 1.0f);
  Run(2.5);
  ASSERT_TRUE(Model().opened);
  EXPECT_FALSE(Interactable("ClaimWithAdButton")) << "no ad ready";
  Model().OpenShop();
  Run(0.6);
  EXPECT_FALSE(Shows("TopText"));
  ads->SetRewardedVideoReady(true);  // unheard: the screen is away
  EXPECT_FALSE(Model().CanWatchAd.Value());
  // Readiness goes back to false before the return, so the screen comes back with no ad ready. The
  // change to true afterwards can then only reach CanWatchAd if the reopened screen is listening
  // again.
  ads->SetRewardedVideoReady(false);
  Screen<ViewModels::ShopViewModel>()->Model().Close();
  Run(0.6);
  EXPECT_EQ(TextOf("TopText"), "LONGBOW") << "reopened as it was: open, not filling again";
  EXPECT_TRUE(Shows("Thumbnail"));
  EXPECT_TRUE(Shows("Shine"));
  ads->SetRewardedVideoReady(true);
  Frame();
  EXPECT_TRUE(Model().CanWatchAd.Value());
  EXPECT_TRUE(Interactable("ClaimWithAdButton"));
}

// Follows one win through the mission loop: the box's own item is granted on completion, the
// victory popup comes first, then the loot-box phase, then the map. The screen shows the Longbow
// because that is the ad reward, still not owned, while item 1 is already in the inventory.
TEST_F(LootBoxScreenTest, AWinThatFillsABoxGrantsItThenShowsItAfterTheVictoryPopup) {
  auto* game = world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
  Managers::LootBoxManager* boxes = Managers::LootBoxManager::Instance();
  std::vector<std::unique_ptr<Models::LootBoxData>> table;
  // The manager takes ownership of its table, so it gets a copy and the fixture keeps its own box.
  table.push_back(std::make_unique<Models::WeaponLootBox>(box));
  boxes->SetLootBoxes(std::move(table));
  Frame();
  PlayerData::SetLastPlayedLevel(2);
  game->OnLevelCompleted(Models::LevelFinishedArgs{true});
  EXPECT_EQ(inventory->GetQuantity("1"), 1) << "granted before any screen";
  EXPECT_EQ(PlayerData::LootBoxCollected(), 3);
  Run(4.2);
  ASSERT_TRUE(Tap("ContinueButton"));  // the victory popup's
  Run(2.5);
  EXPECT_FALSE(Shows("TotalRow")) << "the victory popup gave way";
  EXPECT_EQ(game->Phase(), Enumerations::MissionPhase::LootBox);
  Run(1.0);
  EXPECT_EQ(TextOf("TopText"), "LONGBOW");
  Run(1.0);
  ASSERT_TRUE(Tap("NoThanksButton"));
  Run(1.2);
  EXPECT_TRUE(ui->_mapView->Object().ActiveInHierarchy());
  EXPECT_EQ(game->Phase(), Enumerations::MissionPhase::Map);
  EXPECT_FALSE(Shows("TopText"));
}

}  // namespace
}  // namespace ScreenTests
