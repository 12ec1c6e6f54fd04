// The no-internet popup in the game scene, switched on by the ad SDK's remote
// value "noInternetPopup": the game started offline through the start-up
// scene, which awaits the ad start-up before it loads the game scene; the
// popup opens in the game scene and closes when the connection returns. With
// the value false (the default) no popup opens.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "PersonPlay.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/IReachability.h"
#include "services/ads/AdControls.h"
#include "startup/AppEnvironment.h"
#include "ui/UIManager.h"
#include "ui/screens/nointernet/NoInternetConnectionViewModel.h"

namespace {

class PersonNoInternet : public ::testing::TestWithParam<bool> {
 protected:
  // Starts offline as a player starts the game, up to the game scene.
  void StartOfflineWithPopupSwitch(bool noInternetPopup) {
    const std::string preset = game.Folder().File("ads.json").string();
    std::ofstream(preset) << "{\"remote\": {\"noInternetPopup\": "
                          << (noInternetPopup ? "true" : "false") << "}}";
    game.options.seed = 1;
    game.options.offline = true;
    game.options.ads = preset;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.StepUntil(
        [&] {
          const engine::Scene* scene = game.World().ActiveScene();
          return scene != nullptr && scene->Name() == "GameZudEduvov";
        },
        8.0));
    ASSERT_EQ(Controls::AdControls::Instance()->NoInternetPopup, noInternetPopup);
  }
  bool PopupOpen() const {
    const auto* ui = game.World().FindFirstObjectOfType<Managers::UIManager>();
    return ui != nullptr && ui->IsPopupActive<ViewModels::NoInternetConnectionViewModel>();
  }

  person::Game game;
};

TEST_P(PersonNoInternet, ThePopupFollowsTheConnectionOnlyWhenSwitchedOn) {
  const bool switchedOn = GetParam();
  StartOfflineWithPopupSwitch(switchedOn);
  EXPECT_EQ(game.StepUntil([&] { return PopupOpen(); }, 5.0), switchedOn);
  auto* environment = game.World().GetService<Managers::AppEnvironment>();
  ASSERT_NE(environment, nullptr);
  environment->Reachability()->SetForcedOffline(false);
  EXPECT_TRUE(game.StepUntil([&] { return !PopupOpen(); }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(Switch, PersonNoInternet, ::testing::Bool());

}  // namespace
