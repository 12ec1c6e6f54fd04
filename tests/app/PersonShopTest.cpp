// The shop as a person uses it, in the game's own world (as the headless
// game builds it, on the virtual clock), driven only by scripted touches:
// at the first cover the top bar's shop button opens the shop, the arrow
// steps to a rifle, buy takes its price, and the rifle is the one the
// mission uses: its scope picture at once, and its clip and damage when the
// game is started again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "GameApp.h"
#include "PersonPlay.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "ui/screens/shop/ShopViewModel.h"

namespace {

using Managers::PlayerData;

class PersonShop : public ::testing::Test {
 protected:
  void TearDown() override { Stop(); }

  void Start() {
    app::Options options;
    options.headless = true;
    options.seed = 3;
    options.dataDir = folder.Path().string();
    options.contentDir = SNIPER_SOURCE_DIR "/content";
    const auto data = engine::DataFolder::Open(folder.Path());
    ASSERT_TRUE(data);
    world = app::CreateGameWorld(options, /*realTime=*/false, *data);
    ASSERT_TRUE(world);
    script = &world->AddService(std::make_unique<engine::ScriptedInput>());
  }
  void Stop() {
    if (!world) return;
    world->Quit();
    world.reset();
  }
  void StepSeconds(double seconds) { person::StepSeconds(*world, seconds); }

  std::optional<engine::ui::VisibleElement> Find(const std::string& name) {
    for (auto& e : world->GetService<engine::ui::CanvasSystem>()->VisibleElements()) {
      if (e.name == name) return e;
    }
    return std::nullopt;
  }
  bool Tap(const std::string& name) {
    const auto e = Find(name);
    if (!e) return false;
    const engine::Vec2 at{e->screenRect.x + e->screenRect.width * 0.5f,
                          e->screenRect.y + e->screenRect.height * 0.5f};
    script->After(0, engine::InputEvent::TouchDown(at));
    person::StepFrames(*world);
    script->After(0, engine::InputEvent::TouchUp(at));
    person::StepFrames(*world);
    StepSeconds(0.6);  // the popup's animation, the page's settle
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

  engine::testing::TempFolder folder;
  std::unique_ptr<engine::World> world;
  engine::ScriptedInput* script = nullptr;
};

TEST_F(PersonShop, ARifleBoughtInTheShopIsTheOneTheMissionUses) {
  // A player on the second level with coins to spend.
  Start();
  PlayerData::SetLastPlayedLevel(1);
  PlayerData::SetCoin(5000);
  Stop();
  Start();
  ASSERT_TRUE(person::StepToFirstCover(*world));
  EXPECT_EQ(ScopePicture(), "reticle_mildot") << "the first rifle's scope";

  ASSERT_TRUE(Tap("CoinShopButton"));
  ASSERT_TRUE(ShopOpen());
  // The pages in order of the level that shows them: the first two rifles,
  // then the one shown from the second level (95 damage, a clip of 7).
  ASSERT_TRUE(Tap("NextButton"));
  ASSERT_TRUE(Tap("NextButton"));
  ASSERT_TRUE(Find("Name").has_value());
  ASSERT_TRUE(Tap("BuyButton"));
  EXPECT_EQ(PlayerData::Coin(), 2500);
  EXPECT_EQ(PlayerData::SelectedGun(), "2");
  EXPECT_EQ(Managers::InventoryManager::Instance()->GetQuantity("2"), 1);
  EXPECT_EQ(ScopePicture(), "reticle_circle") << "the new scope at once";
  ASSERT_TRUE(Tap("CloseCorner"));
  EXPECT_FALSE(ShopOpen());
  EXPECT_TRUE(Find("CoinShopButton").has_value()) << "the coin counter stays in the mission";

  // The next start of the game plays with the rifle.
  Stop();
  Start();
  ASSERT_TRUE(person::StepToFirstCover(*world));
  EXPECT_EQ(ScopePicture(), "reticle_circle");
  const auto clip = Find("BulletIndicator");
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->text, "x7") << "the rifle's clip on the top bar";
  EXPECT_EQ(PlayerData::GunDamage(), 95);
  EXPECT_EQ(PlayerData::Coin(), 2500);
}

}  // namespace
