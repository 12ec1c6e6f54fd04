// The shop popup in the game interface, headless, over the shipped
// catalogue: browsing with the arrows, buying with coins, the stats against
// the first rifle, ad unlocks counted per watched ad, entries not yet
// revealed, the armour page's focus, and the stage's rendered previews.

#include <gtest/gtest.h>

#include <string>

#include "../MissionScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/InventoryManager.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/shop/ShopPictures.h"
#include "ui/screens/shop/ShopViewModel.h"

namespace ScreenTests {
namespace {

using Managers::PlayerData;
using Managers::ShopManager;

// Adds the shop manager as a component of the fixture's world and fills it before the interface is
// built, so the popup opens over a loaded catalogue with the defaults granted. Tests then act
// through button taps and check the popup's model, its view and the stored player data.
class ShopPopupTest : public MissionScreensFixture {
 protected:
  ShopPopupTest() {
    shop = world.CreateObject("Shop")->AddComponent<ShopManager>();
    shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
    inventory = Managers::InventoryManager::Instance();
    inventory->Initialize();
    shop->Initialize();
    Build();
  }

  // A failed ASSERT leaves only this helper, not the calling test, so the lines after a failed
  // Open still run.
  void Open() {
    ui->ShowShopPopup({});
    Run(0.5);
    ASSERT_TRUE(ui->IsPopupActive<ViewModels::ShopViewModel>());
  }
  // Dereferences the current screen, so call it only while the popup is open.
  ViewModels::ShopViewModel& Popup() { return *Screen<ViewModels::ShopViewModel>(); }
  Views::ShopView& View() { return *Popup().view.Get(); }
  std::string Focused() { return Popup().Model().CurrentState.Value().selectedItemId; }
  std::string Label(engine::Ref<engine::ui::Text>& text) { return text ? text->text : "<none>"; }
  // The wait after the tap lets the page change settle before the focus is read.
  void Next() {
    ASSERT_TRUE(Tap("NextButton"));
    Run(0.5);
  }

  ShopManager* shop = nullptr;
  Managers::InventoryManager* inventory = nullptr;
};

TEST_F(ShopPopupTest, BrowsingToARifleAndBuyingItSelectsItForTheMission) {
  PlayerData::SetCoin(5000);
  Open();
  EXPECT_EQ(Focused(), "0") << "the selected rifle first";
  EXPECT_EQ(Label(View().moneyTextDisplay), "SELECTED");
  EXPECT_EQ(Popup().Elements().size(), 8u) << "one page per rifle";

  Next();
  EXPECT_EQ(Focused(), "1");
  EXPECT_EQ(Label(View().moneyTextDisplay), "1,500");
  EXPECT_EQ(Label(View().gunDamage), "+15");
  EXPECT_EQ(Label(View().gunStability), "+0.1") << "seven significant digits";
  EXPECT_EQ(Label(View().gunAmmo), " ") << "the same clip as the first rifle";
  EXPECT_EQ(PlayerData::SelectedGun(), "0") << "a locked rifle is only previewed";
  EXPECT_TRUE(Interactable("BuyButton"));

  ASSERT_TRUE(Tap("BuyButton"));
  Run(0.2);
  // 5000 minus the price of 1,500.
  EXPECT_EQ(PlayerData::Coin(), 3500);
  EXPECT_EQ(inventory->GetQuantity("1"), 1);
  EXPECT_EQ(PlayerData::SelectedGun(), "1");
  // The first rifle's 70 plus the "+15" shown while browsing. Buying also selects the rifle, which
  // is what stores its damage.
  EXPECT_EQ(PlayerData::GunDamage(), 85);
  EXPECT_EQ(Label(View().moneyTextDisplay), "SELECTED");
  EXPECT_FALSE(Shows("BuyButton"));

  // Back onto the owned first rifle: selected at once.
  ASSERT_TRUE(Tap("PreviousButton"));
  Run(0.5);
  EXPECT_EQ(PlayerData::SelectedGun(), "0");
  EXPECT_EQ(PlayerData::GunAmmo(), 6);

  ASSERT_TRUE(Tap("CloseCorner"));
  Run(0.5);
  EXPECT_FALSE(ui->IsPopupActive<ViewModels::ShopViewModel>());
}

TEST_F(ShopPopupTest, TooFewCoinsShowThePriceInRedAndBuyNothing) {
  PlayerData::SetCoin(100);
  Open();
  Next();
  EXPECT_FALSE(Interactable("BuyButton"));
  EXPECT_EQ(View().moneyTextDisplay->color, View().negativeFeedbackColor);
  // The result is ignored on purpose: the button is not interactable, and what counts is that
  // coins and inventory stay as they were.
  Tap("BuyButton");
  EXPECT_EQ(PlayerData::Coin(), 100);
  EXPECT_EQ(inventory->GetQuantity("1"), 0);
}

TEST_F(ShopPopupTest, AnAdItemIsUnlockedByItsLastWatchedAd) {
  PlayerData::SetLastPlayedLevel(1);  // reveals the rifle "2" (three ads)
  ads->SetRewardedVideoReady(true);
  Open();
  Next();
  Next();
  ASSERT_EQ(Focused(), "2");
  ASSERT_TRUE(Shows("AdButton"));
  // The third page, matching the two Next calls. The pointer is taken once and reused for every ad
  // and for the final check.
  auto* element = Popup().Elements()[2].Get();
  for (int watched = 1; watched <= 3; ++watched) {
    SCOPED_TRACE(watched);
    ads->SetRewardedVideoReady(true);
    ASSERT_TRUE(Tap("AdButton"));
    // The lock spans the time between the tap and the ad's completion; the check after the loop
    // expects it to be released.
    EXPECT_TRUE(Popup().Model().Locked.Value()) << "blocked while the ad plays";
    ASSERT_TRUE(ads->CompleteRewardedVideo(true));
    Run(0.2);
    // After ads one and two the counter reads "1/" and "2/" beside "3" and nothing is granted. The
    // third ad grants the rifle and hides the counter, so its text is not checked then.
    if (watched < 3) {
      EXPECT_EQ(element->dValueCount->text, std::to_string(watched) + "/");
      EXPECT_EQ(element->sValueCount->text, "3");
      EXPECT_EQ(inventory->GetQuantity("2"), 0);
    }
  }
  EXPECT_EQ(inventory->GetQuantity("2"), 1);
  EXPECT_EQ(PlayerData::SelectedGun(), "2");
  EXPECT_FALSE(Popup().Model().Locked.Value());
  EXPECT_FALSE(element->rewardObj->ActiveSelf()) << "no counter once owned";
}

TEST_F(ShopPopupTest, NoReadyAdSaysSoAndAFailedAdCountsNothing) {
  PlayerData::SetLastPlayedLevel(1);
  Open();
  Next();
  Next();
  EXPECT_EQ(Label(View().adButtonLabel), "NOT READY");
  EXPECT_FALSE(Interactable("AdButton"));
  // Calls the model directly because the disabled button cannot start an ad. The failure must
  // release the lock as well, or the popup would stay blocked.
  Popup().Model().UnlockItemWithAd();  // no ad: fails at once
  EXPECT_FALSE(Popup().Model().Locked.Value());
  EXPECT_EQ(shop->Find("2")->RewardAdCount(), 0);
}

TEST_F(ShopPopupTest, AnEntryNotYetRevealedShowsItsLevelAndNoPrice) {
  Open();
  Next();
  Next();  // the rifle "2" is shown from level 1; the player is at 0
  EXPECT_EQ(Focused(), "2");
  EXPECT_TRUE(Shows("UnlockLevel"));
  EXPECT_EQ(TextOf("UnlockLevel"), "LEVEL 1");
  EXPECT_FALSE(Shows("Price"));
  EXPECT_FALSE(Interactable("BuyButton"));
  EXPECT_TRUE(Popup().Elements()[2]->dummyModel->ActiveSelf());
}

// The stored id decides the focus when the catalogue knows it: "101" focuses "101". The unknown
// "999" falls back to the first armour, "100".
TEST_F(ShopPopupTest, TheArmourPageFocusesTheSelectedArmourOrItsFirst) {
  struct Case {
    const char* stored;
    const char* focused;
  };
  for (const Case& c : {Case{"101", "101"}, Case{"999", "100"}}) {
    SCOPED_TRACE(c.stored);
    // Runs for both rows, so in the second "101" is owned and still not focused: ownership alone
    // does not draw the focus.
    inventory->AddItem("101", 1);
    PlayerData::SetSelectedArmor(c.stored);
    Open();
    ASSERT_TRUE(Tap("ArmourTab"));
    Run(0.3);
    EXPECT_EQ(Focused(), c.focused);
    EXPECT_FALSE(Shows("DamageRow")) << "no rifle stats for armour";
    // Closes the popup so that the next row opens it anew with its own stored armour.
    ASSERT_TRUE(Tap("CloseCorner"));
    Run(0.5);
  }
}

TEST_F(ShopPopupTest, TheStageShowsTheFocusedItemsRenderedPreview) {
  // Registered before the popup opens; the test below leaves this out and gets the painted figure
  // instead.
  Views::AddItemPreviews(canvas->Pictures(), SNIPER_SOURCE_DIR "/content");
  Open();
  EXPECT_EQ(PictureOf("ItemPreview"), "preview_0");
  EXPECT_FALSE(Shows("Uniform")) << "the painted figure gives way to the picture";
  EXPECT_FALSE(Shows("Rifle"));
  Next();
  EXPECT_EQ(PictureOf("ItemPreview"), "preview_1");
  ASSERT_TRUE(Tap("ArmourTab"));
  Run(0.3);
  // Switching tabs moves the picture along with the focus, here to the default armour granted at
  // start-up.
  EXPECT_EQ(PictureOf("ItemPreview"), "preview_100");
  Next();
  EXPECT_EQ(Focused(), "101");
  EXPECT_EQ(PictureOf("ItemPreview"), "preview_101");
  const engine::ui::Picture* picture = canvas->Pictures().Get("preview_101");
  ASSERT_NE(picture, nullptr);
  // Read the right way up with a clear background: the corner is clear, the
  // chest above the middle is solid and the gap between the legs below it is
  // not (rows flipped, the two would swap).
  const int x = picture->width / 2;
  EXPECT_EQ(picture->Pixel(0, 0)[3], 0);
  // Index 3 is the alpha channel, and rows count upwards from the bottom. In a picture 200 high,
  // this reads row 130 on the chest and the next line row 70 between the legs.
  EXPECT_EQ(picture->Pixel(x, picture->height * 65 / 100)[3], 255);
  EXPECT_EQ(picture->Pixel(x, picture->height * 35 / 100)[3], 0);
}

// The counterpart of the test above: the painted pictures appear only when no rendered preview
// exists for the focused item.
TEST_F(ShopPopupTest, WithoutAPreviewThePaintedFigureAndRifleStandIn) {
  Open();  // no previews registered
  EXPECT_FALSE(Shows("ItemPreview"));
  EXPECT_EQ(PictureOf("Uniform"), "figure_uniform");
  EXPECT_EQ(PictureOf("Rifle"), "preview_rifle");
}

}  // namespace
}  // namespace ScreenTests
