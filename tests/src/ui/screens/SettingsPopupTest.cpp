// The settings popup in the game interface, headless: what it shows at
// opening, the music volume and the graphics quality it sets, its restart only while a mission is
// in play, the Esc key (never over another main popup; the privacy panel first, then the popup),
// and the pause while the window is hidden or without focus.

#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "audio/MusicSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/ModernToggleElement.h"
#include "ui/screens/settings/SettingsViewModel.h"
#include "ui/screens/victory/VictoryViewModel.h"

namespace ScreenTests {
namespace {

using Managers::Gameplay;
using Managers::PlayerData;

class SettingsPopupTest : public MissionScreensFixture {
 protected:
  SettingsPopupTest() {
    world.AddService(std::make_unique<engine::Input>());
    script = &world.AddService(std::make_unique<engine::ScriptedInput>());
  }

  ViewModels::SettingsViewModel& Settings() { return *Screen<ViewModels::SettingsViewModel>(); }
  bool SettingsOpen() const { return ui->IsPopupActive<ViewModels::SettingsViewModel>(); }
  void Escape() {
    script->After(0, engine::InputEvent::KeyDown(engine::Key::Escape));
    Frame();
    script->After(0, engine::InputEvent::KeyUp(engine::Key::Escape));
    Run(0.6);
  }

  engine::ScriptedInput* script = nullptr;
};

TEST_F(SettingsPopupTest, OpeningShowsTheStoredSettings) {
  PlayerData::SetSoundEnabled(false);
  PlayerData::SetVibrationEnabled(false);
  PlayerData::SetAimSensitivity(2.5f);
  PlayerData::SetAimInvertY(true);
  PlayerData::SetMusicVolume(0.3f);
  Build();
  ASSERT_TRUE(Tap("SettingsButton"));
  Run(0.6);
  ASSERT_TRUE(SettingsOpen());
  const Views::SettingsView& view = *Settings().view;
  EXPECT_FALSE(view.audioToggle->state);
  EXPECT_FALSE(view.vibrationToggle->state);
  EXPECT_TRUE(view.invertYToggle->state);
  EXPECT_EQ(TextOf("AimValue"), "x2.50");
  EXPECT_EQ(TextOf("MusicValue"), "30%");
  EXPECT_FLOAT_EQ(view.aimSensitivitySlider->Value(), 2.5f);
  // Showing them wrote nothing back.
  EXPECT_FALSE(PlayerData::SoundEnabled());
  EXPECT_FALSE(PlayerData::VibrationEnabled());
  EXPECT_TRUE(PlayerData::AimInvertY());
  EXPECT_FALSE(Shows("PrivacyPanel")) << "hidden until asked for";
  EXPECT_TRUE(Shows("ShopButton")) << "the scene has the shop";
  EXPECT_TRUE(Shows("QuitButton"));
}

TEST_F(SettingsPopupTest, TheMusicVolumeIsStoredAndHeardAtOnce) {
  world.AddService(
      std::make_unique<engine::AudioSystem>(engine::AudioSettings{.forceSilent = true}));
  engine::SceneObject* speaker = world.CreateObject("Music");
  auto* source = speaker->AddComponent<engine::AudioSource>();
  source->volume = 0.5f;  // the loop's own volume, as content sets it
  speaker->AddComponent<Behaviours::MusicSettings>();
  Build();
  Escape();
  ASSERT_TRUE(SettingsOpen());
  Settings().view->musicVolumeSlider->SetValue(0.4f);  // what a drag along it does
  Frame();
  EXPECT_FLOAT_EQ(PlayerData::MusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.4f) << "the player's volume scales the loop's";
  EXPECT_EQ(TextOf("MusicValue"), "40%");
}

TEST_F(SettingsPopupTest, TheQualityIsShownStoredAndDrawnAtOnce) {
  PlayerData::SetRenderQuality(2);
  Build();
  Escape();
  ASSERT_TRUE(SettingsOpen());
  const Views::SettingsView& view = *Settings().view;
  EXPECT_TRUE(view.qualityHighMark->ActiveSelf());
  EXPECT_FALSE(view.qualityMediumMark->ActiveSelf());
  EXPECT_EQ(PlayerData::RenderQuality(), 2) << "showing it wrote nothing back";
  ASSERT_TRUE(Tap("QualityLow"));
  Frame();
  EXPECT_EQ(PlayerData::RenderQuality(), 0);
  EXPECT_EQ(engine::RenderSettings::In(world).quality, engine::RenderQuality::Low)
      << "the next frame";
  EXPECT_TRUE(view.qualityLowMark->ActiveSelf());
  EXPECT_FALSE(view.qualityHighMark->ActiveSelf());
  // A stored number no quality has reads as the default.
  PlayerData::SetRenderQuality(7);
  EXPECT_EQ(Models::SettingsModel::Quality(), engine::RenderQuality::Medium);
}

TEST_F(SettingsPopupTest, WithoutAMissionInPlayTheRestartIsDisabledAndRestartsNothing) {
  Build();
  int retries = 0;
  Managers::GameplayCalls::Instance()->RetryRequested.Add([&] { ++retries; });
  ui->ShowMap({});
  Frame();
  ASSERT_TRUE(Tap("SettingsButton"));
  Run(0.6);
  ASSERT_TRUE(SettingsOpen());
  ASSERT_TRUE(Shows("RestartButton"));
  EXPECT_FALSE(Interactable("RestartButton")) << "shown disabled on the map";
  Settings().Model().Restart();
  Run(0.6);
  EXPECT_FALSE(SettingsOpen()) << "the popup still closes";
  EXPECT_EQ(retries, 0);
}

TEST_F(SettingsPopupTest, EscNeverOpensOverNorClosesAnotherMainPopup) {
  Build();
  ui->ShowVictoryPopup(0, {}, false);
  Run(2.6);
  ASSERT_TRUE(ui->IsPopupActive<ViewModels::VictoryViewModel>());
  ASSERT_TRUE(Shows("SettingsButton"));
  EXPECT_FALSE(Interactable("SettingsButton")) << "shown disabled over the victory popup";
  Escape();
  EXPECT_FALSE(SettingsOpen());
  EXPECT_TRUE(ui->IsPopupActive<ViewModels::VictoryViewModel>())
      << "Esc leaves the victory popup alone";
  Escape();
  EXPECT_TRUE(ui->IsPopupActive<ViewModels::VictoryViewModel>());

  // Once it has gone, the button and Esc work again.
  Screen<ViewModels::VictoryViewModel>()->Close({});
  Run(0.6);
  ASSERT_FALSE(ui->AnyPopupActive());
  EXPECT_TRUE(Interactable("SettingsButton"));
  Escape();
  EXPECT_TRUE(SettingsOpen());
}

TEST_F(SettingsPopupTest, EscClosesThePrivacyPanelThenThePopup) {
  Build();
  Escape();
  ASSERT_TRUE(SettingsOpen()) << "Esc opens the settings";
  EXPECT_TRUE(Gameplay().Paused()) << "the game waits, as under any main popup";
  ASSERT_TRUE(Tap("PrivacyButton"));
  ASSERT_TRUE(Shows("PrivacyPanel"));
  Escape();
  EXPECT_FALSE(Shows("PrivacyPanel"));
  EXPECT_TRUE(SettingsOpen()) << "the first Esc closes only the privacy panel";
  ASSERT_TRUE(Tap("PrivacyButton"));
  ASSERT_TRUE(Tap("PrivacyCloseButton"));
  EXPECT_FALSE(Shows("PrivacyPanel"));
  Escape();
  EXPECT_FALSE(SettingsOpen());
  EXPECT_FALSE(Gameplay().Paused());
}

TEST_F(SettingsPopupTest, AHiddenOrUnfocusedWindowPausesTheGameUntilItIsBack) {
  Build();
  ASSERT_FALSE(Gameplay().Paused());
  world.SetAppPaused(true);  // minimised
  EXPECT_TRUE(Gameplay().Paused());
  world.SetAppPaused(false);
  EXPECT_FALSE(Gameplay().Paused());

  // A popup closed while the window has no focus leaves the game paused
  // until the focus returns; a popup open at that moment keeps it paused.
  Escape();
  world.SetFocus(false);
  Escape();
  ASSERT_FALSE(SettingsOpen());
  EXPECT_TRUE(Gameplay().Paused());
  Escape();
  world.SetFocus(true);
  EXPECT_TRUE(Gameplay().Paused()) << "the settings are still open";
  Escape();
  EXPECT_FALSE(Gameplay().Paused());
}

}  // namespace
}  // namespace ScreenTests
