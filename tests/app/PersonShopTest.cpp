// The shop as a person uses it, in the game's own world (as the headless
// game builds it, on the virtual clock), driven only by scripted touches:
// at the first cover the top bar's shop button opens the shop, the arrow
// steps to a rifle, buy takes its price, and the rifle is the one the
// mission uses: its scope picture at once, and its clip and damage when the
// game is started again.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PersonPlay.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"
#include "ui/screens/shop/ShopViewModel.h"

namespace {

using Managers::PlayerData;

class PersonShop : public ::testing::Test {
 protected:
  // A tap on the element, then the popup's animation and the page's settle.
  bool Tap(const std::string& name) {
    if (!game.Tap(name)) return false;
    game.StepSeconds(0.6);
    return true;
  }
  bool ShopOpen() const {
    const auto* ui = Managers::UIManager::Instance();
    return ui != nullptr && ui->IsPopupActive<ViewModels::ShopViewModel>();
  }
  // The picture drawn under the crosshair's mask: the rifle's scope.
  std::string ScopePicture() const {
    const auto* ui = Managers::UIManager::Instance();
    const engine::SceneObject* crossHair = ui != nullptr ? ui->crossHair.Get() : nullptr;
    const auto* mask =
        crossHair != nullptr ? crossHair->GetComponentInChildren<engine::ui::Mask>(true) : nullptr;
    if (mask == nullptr || mask->Object().ChildCount() == 0) return "<none>";
    const auto* image = mask->Object().Child(0)->GetComponent<engine::ui::Image>();
    return image != nullptr ? image->picture : "<none>";
  }

  person::Game game;
};

TEST_F(PersonShop, ARifleBoughtInTheShopIsTheOneTheMissionUses) {
  // A player on the second level with coins to spend.
  ASSERT_TRUE(game.Start());
  PlayerData::SetLastPlayedLevel(1);
  PlayerData::SetCoin(5000);
  game.Stop();
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.StepToFirstCover());
  EXPECT_EQ(ScopePicture(), "reticle_mildot") << "the first rifle's scope";

  ASSERT_TRUE(Tap("CoinShopButton"));
  ASSERT_TRUE(ShopOpen());
  // The pages in order of the level that shows them: the first two rifles,
  // then the one shown from the second level (95 damage, a clip of 7).
  ASSERT_TRUE(Tap("NextButton"));
  ASSERT_TRUE(Tap("NextButton"));
  ASSERT_TRUE(game.Find("Name").has_value());
  ASSERT_TRUE(Tap("BuyButton"));
  EXPECT_EQ(PlayerData::Coin(), 2500);
  EXPECT_EQ(PlayerData::SelectedGun(), "2");
  EXPECT_EQ(Managers::InventoryManager::Instance()->GetQuantity("2"), 1);
  EXPECT_EQ(ScopePicture(), "reticle_circle") << "the new scope at once";
  ASSERT_TRUE(Tap("CloseCorner"));
  EXPECT_FALSE(ShopOpen());
  EXPECT_TRUE(game.Find("CoinShopButton").has_value()) << "the coin counter stays in the mission";

  // The next start of the game plays with the rifle.
  game.Stop();
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.StepToFirstCover());
  EXPECT_EQ(ScopePicture(), "reticle_circle");
  const auto clip = game.Find("BulletIndicator");
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->text, "x7") << "the rifle's clip on the top bar";
  EXPECT_EQ(PlayerData::GunDamage(), 95);
  EXPECT_EQ(PlayerData::Coin(), 2500);
}

}  // namespace
