// The no-internet popup in the game scene, switched on by the ad SDK's remote
// value "noInternetPopup": the game started offline through the start-up
// scene, which awaits the ad start-up before it loads the game scene; the
// popup opens in the game scene and closes when the connection returns. With
// the value false (the default) no popup opens.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "GameApp.h"
#include "PersonPlay.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/IReachability.h"
#include "services/ads/AdControls.h"
#include "startup/AppEnvironment.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "ui/screens/nointernet/NoInternetConnectionViewModel.h"

namespace {

class PersonNoInternet : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    if (!world) return;
    world->Quit();
    world.reset();
  }

  // Starts offline as a player starts the game, up to the game scene.
  void StartOfflineWithPopupSwitch(bool noInternetPopup) {
    const std::string preset = folder.File("ads.json").string();
    std::ofstream(preset) << "{\"remote\": {\"noInternetPopup\": "
                          << (noInternetPopup ? "true" : "false") << "}}";
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.offline = true;
    options.ads = preset;
    options.dataDir = folder.Path().string();
    options.contentDir = SNIPER_SOURCE_DIR "/content";
    const auto data = engine::DataFolder::Open(folder.Path());
    ASSERT_TRUE(data);
    world = app::CreateGameWorld(options, /*realTime=*/false, *data);
    ASSERT_TRUE(world);
    ASSERT_TRUE(person::StepUntil(
        *world,
        [&] {
          return world->ActiveScene() != nullptr && world->ActiveScene()->Name() == "GameZudEduvov";
        },
        8.0));
    ASSERT_EQ(Controls::AdControls::Instance()->NoInternetPopup, noInternetPopup);
  }
  bool PopupOpen() const {
    const auto* ui = world->FindFirstObjectOfType<Managers::UIManager>();
    return ui != nullptr && ui->IsPopupActive<ViewModels::NoInternetConnectionViewModel>();
  }

  engine::testing::TempFolder folder;
  std::unique_ptr<engine::World> world;
};

TEST_P(PersonNoInternet, ThePopupFollowsTheConnectionOnlyWhenSwitchedOn) {
  const bool switchedOn = GetParam();
  StartOfflineWithPopupSwitch(switchedOn);
  EXPECT_EQ(person::StepUntil(
                *world, [&] { return PopupOpen(); }, 5.0),
            switchedOn);
  auto* environment = world->GetService<Managers::AppEnvironment>();
  ASSERT_NE(environment, nullptr);
  environment->Reachability()->SetForcedOffline(false);
  EXPECT_TRUE(person::StepUntil(
      *world, [&] { return !PopupOpen(); }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(Switch, PersonNoInternet, ::testing::Bool());

}  // namespace
