// The mission loop's side of the screens: a win opens the victory popup,
// its continue fades to the level map, the map's play fades to the next
// level; a loss opens the defeat popup, whose retry replays the level and
// takes the popup away.

#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "engine/log/Log.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/ui/OpacityGroup.h"
#include "gameplay/level/GameManager.h"
#include "ui/screens/defeat/DefeatViewModel.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/victory/VictoryViewModel.h"

namespace ScreenTests {
namespace {

using Enumerations::MissionPhase;

class MissionFlowTest : public MissionScreensFixture {
 protected:
  MissionFlowTest() {
    Build(false);
    game = world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
    Frame();
  }
  bool MapShown() { return ui->_mapView->Object().ActiveInHierarchy(); }
  float Fade() { return ui->_fade->alpha; }

  // This scene has no levels, shop catalogue or audio: their complaints are
  // not what is tested here.
  engine::LogCapture quiet_;
  Managers::GameManager* game = nullptr;
};

TEST_F(MissionFlowTest, AWinGoesThroughTheVictoryPopupAndTheMapToTheNextLevel) {
  Managers::PlayerData::SetLastPlayedLevel(3);
  game->WinGame();
  EXPECT_EQ(game->Phase(), MissionPhase::Won);
  Run(2.2);
  ASSERT_EQ(TextOf("EarnedMoneyIndicator"), "+ 1,000");
  Run(2.0);
  ASSERT_TRUE(Tap("ContinueButton"));
  Run(2.1);
  EXPECT_GT(Fade(), 0.0f) << "continue fades to black 2 s later";
  EXPECT_EQ(game->Phase(), MissionPhase::Fading);
  Run(1.1);
  EXPECT_TRUE(MapShown());
  EXPECT_EQ(game->Phase(), MissionPhase::Map);
  EXPECT_FALSE(Shows("TotalRow")) << "the victory popup closed behind the fade";
  EXPECT_FLOAT_EQ(Fade(), 0.0f) << "the map comes up as the fade clears";
  Run(2.0);
  ASSERT_TRUE(Tap("PlayButton"));
  Tap("PlayButton");
  Run(0.6);
  EXPECT_FALSE(MapShown()) << "the next level loads behind the fade";
  EXPECT_EQ(game->Phase(), MissionPhase::Loading) << "this scene has no level to load";
  EXPECT_FLOAT_EQ(Fade(), 0.0f);
  EXPECT_TRUE(Shows("LevelIndicator"));
  EXPECT_EQ(TextOf("LevelIndicator"),
            "LEVEL " + std::to_string(Managers::PlayerData::LastPlayedLevel() + 1));
  EXPECT_FLOAT_EQ(world.GetTime().PauseFactor(), 1.0f) << "no popup left: the game runs";
}

TEST_F(MissionFlowTest, ALossOpensTheDefeatPopupAndRetryTakesItAway) {
  int retries = 0;
  Managers::GameplayCalls::Instance()->RetryRequested.Add([&] { ++retries; });
  game->DefeatGame();
  EXPECT_EQ(game->Phase(), MissionPhase::Lost);
  Run(1.1);
  EXPECT_EQ(TextOf("Title"), "MISSION FAILED");
  Run(2.0);
  ASSERT_TRUE(Tap("RetryButton"));
  EXPECT_EQ(retries, 1);
  Run(0.5);
  EXPECT_GT(Fade(), 0.0f) << "the replay comes behind a fade to black";
  EXPECT_EQ(game->Phase(), MissionPhase::Retrying);
  Run(1.0);
  EXPECT_EQ(game->LastLevelEvent(), "level1_restart");
  EXPECT_EQ(game->Phase(), MissionPhase::Replaying) << "until the replayed level has loaded";
  EXPECT_FALSE(Shows("RetryButton"));
  EXPECT_FALSE(ui->AnyPopupActive());
  EXPECT_FLOAT_EQ(Fade(), 0.0f) << "and the fade clears again";
}

TEST_F(MissionFlowTest, ASettingsRestartIsRefusedWhileABulletIsFollowed) {
  auto* camera = world.CreateObject("BulletCamera")->AddComponent<engine::ActionCamera>();
  camera->presetIndex = 1;
  camera->touchDisabled = true;
  game->SettingsRestart();
  Run(1.5);
  EXPECT_NE(game->LastLevelEvent(), "level1_restart");

  camera->touchDisabled = false;  // the followed shot is over
  game->SettingsRestart();
  Run(1.5);
  EXPECT_EQ(game->LastLevelEvent(), "level1_restart");
  EXPECT_FLOAT_EQ(Fade(), 0.0f);
}

TEST_F(MissionFlowTest, AFadeThatCannotRunStopsTheFlowWhereItIs) {
  // The overlay is already black: the retry's fade does nothing and calls
  // nothing, so the level is not replaced behind it.
  ui->_fade->Object().SetActive(true);
  ui->_fade->alpha = 1.0f;
  game->RetryGame();
  Run(2.0);
  EXPECT_EQ(game->Phase(), MissionPhase::Retrying);
  EXPECT_NE(game->LastLevelEvent(), "level1_restart");
}

}  // namespace
}  // namespace ScreenTests
