// The coin shop panel: which buy and use buttons it offers, a purchase
// taken from the legacy coin total (and refused when the total falls short),
// the picture in use, and the total counting down on screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/PlayerData.h"
#include "ui/screens/shop/NewShopManager.h"

namespace {

using Managers::PlayerData;

// Builds a two-item coin shop panel in code, lets it start, and compares its buttons, texts and
// picture with what PlayerData holds. The stored total and flags are set before the first frame,
// because the panel reads them as it starts. Purchases go through the panel's Buy method rather
// than a tap.
class NewShopManagerTest : public ::testing::Test {
 protected:
  NewShopManagerTest() {
    PlayerData::Install(store);
    PlayerData::SetTotalCoin(250);
    PlayerData::SetCoinShopBought(1, 7);  // not 1: written back as 0 at start
    auto* root = world.CreateObject("Panel");
    auto text = [&](const char* name, const char* shown) {
      auto* t = world.CreateObject(name, root)->AddComponent<engine::ui::Text>();
      t->text = shown;
      return t;
    };
    panel = root->AddComponent<Managers::NewShopManager>();
    // The lists run in parallel: one index picks an item's picture, its buy and use buttons and
    // its price.
    panel->customImages = {"icon_rifle", "icon_armor"};
    panel->mainCustomImage = world.CreateObject("Main", root)->AddComponent<engine::ui::Image>();
    panel->totalCoin = text("Total", "0");
    for (int i = 0; i < 2; ++i) {
      panel->buyButtons.emplace_back(
          world.CreateObject("Buy" + std::to_string(i), root)->AddComponent<engine::ui::Button>());
      panel->useButtons.emplace_back(
          world.CreateObject("Use" + std::to_string(i), root)->AddComponent<engine::ui::Button>());
    }
    panel->priceTexts.emplace_back(text("Price0", "100"));
    // The panel takes prices from these texts, so the separator matters: read only up to the
    // comma, 1,300 would be 1 and the button would wrongly be enabled.
    panel->priceTexts.emplace_back(text("Price1", "1,300"));
    Frames(1);
  }
  ~NewShopManagerTest() override { PlayerData::Uninstall(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.StepFrame(1.0 / 60.0);
  }
  // Returns the button; the purchase itself is panel->Buy.
  engine::ui::Button& Buy(int i) { return *panel->buyButtons[static_cast<std::size_t>(i)]; }
  engine::ui::Button& Use(int i) { return *panel->useButtons[static_cast<std::size_t>(i)]; }

  engine::World world;
  engine::MemoryPreferenceStore store;
  Managers::NewShopManager* panel = nullptr;
};

TEST_F(NewShopManagerTest, BuysWhatTheTotalCoversAndUsesIt) {
  EXPECT_EQ(panel->totalCoin->text, "250");
  EXPECT_EQ(PlayerData::CoinShopBought(1), 0) << "a key not holding 1 is written back as 0";
  EXPECT_TRUE(Buy(0).interactable);
  EXPECT_FALSE(Buy(1).interactable) << "1,300 is more than the 250 there are";
  EXPECT_FALSE(Use(0).Object().ActiveSelf());

  // The price of 100 leaves the stored total at once, 250 to 150, and the item is also put to use.
  panel->Buy(0);
  EXPECT_EQ(PlayerData::TotalCoin(), 150);
  EXPECT_EQ(PlayerData::CoinShopBought(0), 1);
  EXPECT_EQ(PlayerData::CoinShopUsed(0), 1);
  EXPECT_EQ(PlayerData::CoinShopImage(), 0);
  EXPECT_EQ(panel->mainCustomImage->picture, "icon_rifle");
  // Counting down 100 coins at 5 a frame takes 20 frames; 30 leave some to spare.
  Frames(30);
  EXPECT_EQ(panel->totalCoin->text, "150") << "counted down 5 a frame";
  EXPECT_FALSE(Buy(0).Object().ActiveSelf());
  EXPECT_TRUE(Use(0).Object().ActiveSelf());
  EXPECT_FALSE(Use(0).interactable) << "already in use";

  // Called directly, past the disabled button, so the refusal comes from Buy itself: 150 is less
  // than 1,300.
  panel->Buy(1);  // not covered: refused
  EXPECT_EQ(PlayerData::TotalCoin(), 150);
  EXPECT_EQ(PlayerData::CoinShopBought(1), 0);
}

}  // namespace
