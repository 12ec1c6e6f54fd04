// The popups offered on the map, as a player meets them in the game's own
// world (as the headless game builds it, on the virtual clock): the player
// (the bot's scripted touches, which are a person's) wins ten missions; after
// the 5th win the map shows the rate-us popup, which the player closes with
// "later", and after the 10th the cross-promotion popup, closed with "no
// thanks"; each is gone before the next mission starts, and nothing was
// rated or followed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "CommandLine.h"
#include "GameApp.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "persistence/PlayerData.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "ui/screens/crosspromo/CrossPromoViewModel.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/rateus/RateUsViewModel.h"

namespace {

using Managers::PlayerData;

struct Seen {
  std::int32_t wins;  // LastPlayedLevel while it showed
  std::string popup;
  std::vector<std::string> texts;  // what it said
};

TEST(PersonOffers, TheFifthWinAsksForARatingAndTheTenthPromotesAGame) {
  engine::testing::TempFolder folder;
  app::Options options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = folder.Path().string();
  options.contentDir = SNIPER_SOURCE_DIR "/content";
  const auto data = engine::DataFolder::Open(folder.Path());
  ASSERT_TRUE(data);
  std::unique_ptr<engine::World> world = app::CreateGameWorld(options, /*realTime=*/false, *data);
  ASSERT_TRUE(world);
  auto& player = world->AddService(std::make_unique<app::Autoplay>(*world, 10, 1));
  auto* canvas = world->GetService<engine::ui::CanvasSystem>();

  std::vector<Seen> seen;
  bool offerOpenAtMissionStart = false;
  for (int frame = 0; frame < 120 * 900 && !player.Finished(); ++frame) {
    world->StepFrame();
    const Managers::UIManager* ui = Managers::UIManager::FindInstance();
    if (ui == nullptr) continue;
    const char* open = ui->IsPopupActive<ViewModels::RateUsViewModel>()       ? "RateUs"
                       : ui->IsPopupActive<ViewModels::CrossPromoViewModel>() ? "CrossPromo"
                                                                              : nullptr;
    if (open != nullptr && (seen.empty() || seen.back().popup != open ||
                            seen.back().wins != PlayerData::LastPlayedLevel())) {
      seen.push_back({PlayerData::LastPlayedLevel(), open, {}});
    }
    if (open != nullptr && seen.back().texts.empty()) {
      for (const auto& e : canvas->VisibleElements()) {
        if (e.name == "Title" || e.name == "LaterButton" || e.name == "NoThanksButton") {
          seen.back().texts.push_back(e.name == "Title" ? e.text : e.name);
        }
      }
    }
    // An offer belongs to the map: never open once the map has gone.
    if (open != nullptr && ui->_mapView && !ui->_mapView->Object().ActiveInHierarchy()) {
      offerOpenAtMissionStart = true;
    }
  }
  ASSERT_TRUE(player.Finished());
  ASSERT_EQ(player.ExitStatus(), 0) << player.Failure();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].wins, 5);
  EXPECT_EQ(seen[0].popup, "RateUs");
  EXPECT_EQ(seen[1].wins, 10);
  EXPECT_EQ(seen[1].popup, "CrossPromo");
  auto said = [](const Seen& s, const std::string& what) {
    return std::find(s.texts.begin(), s.texts.end(), what) != s.texts.end();
  };
  EXPECT_TRUE(said(seen[0], "ENJOYING THE GAME?"));
  EXPECT_TRUE(said(seen[0], "LaterButton"));
  EXPECT_TRUE(said(seen[1], "MORE GAMES FOR YOU"));
  EXPECT_TRUE(said(seen[1], "NoThanksButton"));
  EXPECT_FALSE(offerOpenAtMissionStart);
  EXPECT_FALSE(PlayerData::RatedUs());
  for (const char* promotion : {"TankStrike", "HeliRescue", "DesertConvoy"}) {
    EXPECT_NE(PlayerData::GetCrossPromoData(promotion), Models::CrossPromoModel::kFollowed);
  }
  world->Quit();
}

}  // namespace
