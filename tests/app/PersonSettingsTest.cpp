// The settings popup as a person uses it, in the game's own world (as the
// headless game builds it, on the virtual clock), driven only by scripted
// keys and touches: Esc opens the popup over a mission, taps work its
// switches, slider and buttons, and what it sets holds: the sound and
// vibration stay off after the game is started again, a new aim
// sensitivity turns the next drag by that much, and the restart starts the
// mission again (but not while a bullet is followed).

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "PersonPlay.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Math.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/FPSController.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"
#include "ui/framework/ModernToggleElement.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/settings/SettingsViewModel.h"

namespace {

using Managers::PlayerData;

// View degrees per pixel of drag at aim sensitivity 1.
constexpr float kDegreesPerPixel = 0.05f;

class PersonSettings : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // The game started on the data folder, as a player starts it.
  void Start() {
    ASSERT_TRUE(game.Start());
    world = &game.World();
    script = &game.Script();
  }
  // The game closed: everything it saves as it quits is saved.
  void Stop() { game.Stop(); }

  Controller::PlayerController* Player() const {
    return Controller::PlayerController::player.Get();
  }
  bool AtFirstCover() { return game.StepToFirstCover(); }
  bool SettingsOpen() const {
    const auto* ui = Managers::UIManager::Instance();
    return ui != nullptr && ui->IsPopupActive<ViewModels::SettingsViewModel>();
  }
  ViewModels::SettingsViewModel& Settings() const {
    return *Veldmark::Core::UIModule::Instance()->Get<ViewModels::SettingsViewModel>();
  }

  void Key(engine::Key key) {
    script->After(0, engine::InputEvent::KeyDown(key));
    game.StepFrames();
    script->After(0, engine::InputEvent::KeyUp(key));
    game.StepFrames();
  }
  // Esc, and the popup's opening or closing animation.
  void Escape() {
    Key(engine::Key::Escape);
    game.StepSeconds(0.6);
  }
  // A tap where the element shows, at `across` of its width, and a switch's slide.
  bool Tap(const std::string& name, float across = 0.5f) {
    if (!game.Tap(name, across)) return false;
    game.StepSeconds(0.4);
    return true;
  }
  engine::Vec2 Centre() const { return game.Centre(); }
  float Yaw() const {
    const engine::Vec3 d =
        Weapons::FPSController::fpsController->FPSCamera->GetTransform().Forward();
    return std::atan2(d.x, d.z) * engine::kRad2Deg;
  }

  person::Game game;
  engine::World* world = nullptr;
  engine::ScriptedInput* script = nullptr;
};

TEST_F(PersonSettings, SoundAndVibrationTurnedOffHoldAfterTheGameStartsAgain) {
  ASSERT_TRUE(AtFirstCover());
  Escape();
  ASSERT_TRUE(SettingsOpen()) << "Esc opens the settings over the mission";
  EXPECT_EQ(world->GetTime().TimeScale(), 0.0f) << "the mission waits";
  ASSERT_TRUE(Tap("SoundToggle"));
  ASSERT_TRUE(Tap("VibrationToggle"));
  EXPECT_FALSE(PlayerData::SoundEnabled());
  EXPECT_FALSE(PlayerData::VibrationEnabled());
  Escape();
  ASSERT_FALSE(SettingsOpen()) << "Esc closes it";
  game.StepSeconds(0.2);
  EXPECT_GT(world->GetTime().TimeScale(), 0.0f) << "the mission goes on";
  EXPECT_TRUE(Managers::AudioManager::Instance()->_uiAudioSource->mute)
      << "muted at once, and still after the pause";

  Stop();
  Start();
  ASSERT_TRUE(AtFirstCover());
  EXPECT_FALSE(PlayerData::SoundEnabled()) << "kept over a restart of the game";
  EXPECT_FALSE(PlayerData::VibrationEnabled());
  EXPECT_TRUE(Managers::AudioManager::Instance()->_uiAudioSource->mute);
  Escape();
  ASSERT_TRUE(SettingsOpen());
  EXPECT_FALSE(Settings().view->audioToggle->state) << "the switches show what is stored";
  EXPECT_FALSE(Settings().view->vibrationToggle->state);
  ASSERT_TRUE(Tap("SoundToggle"));
  EXPECT_TRUE(PlayerData::SoundEnabled());
}

TEST_F(PersonSettings, ASensitivitySetInThePopupTurnsTheNextDragByThatMuch) {
  ASSERT_TRUE(AtFirstCover());
  // The scope, opened by a tap.
  script->After(0, engine::InputEvent::TouchDown(Centre()));
  game.StepFrames();
  script->After(0, engine::InputEvent::TouchUp(Centre()));
  ASSERT_TRUE(game.StepUntil(
      [this] { return Player()->fpsModObject && Player()->fpsModObject->ActiveInHierarchy(); }, 2));
  game.StepSeconds(0.5);

  // The slider tapped at 2.0 on its scale of 0.25 to 3.
  Escape();
  ASSERT_TRUE(SettingsOpen());
  ASSERT_TRUE(Tap("AimSlider", (2.0f - 0.25f) / 2.75f));
  const float sensitivity = PlayerData::AimSensitivity();
  EXPECT_NEAR(sensitivity, 2.0f, 0.05f);
  const auto shown = game.Find("AimValue");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text, ViewModels::SettingsViewModel::SensitivityText(sensitivity));
  Escape();
  ASSERT_FALSE(SettingsOpen());

  // 100 pixels right, from a fresh touch away from the soldiers.
  const engine::Vec2 start = Centre() + engine::Vec2{-200, -150};
  script->After(0, engine::InputEvent::TouchDown(start));
  game.StepFrames();
  game.StepSeconds(0.3);
  const float before = Yaw();
  for (int i = 1; i <= 25; ++i) {
    script->After(0, engine::InputEvent::TouchMove(start + engine::Vec2{4.0f * i, 0}));
    game.StepFrames();
  }
  game.StepSeconds(0.5);
  float turn = Yaw() - before;
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  EXPECT_NEAR(turn, 100 * kDegreesPerPixel * sensitivity, 0.2f);
}

TEST_F(PersonSettings, TheRestartStartsTheMissionAgainButNotWhileABulletIsFollowed) {
  ASSERT_TRUE(AtFirstCover());
  auto* manager = Managers::GameManager::Instance();
  auto* camera = world->FindFirstObjectOfType<engine::ActionCamera>();
  ASSERT_NE(camera, nullptr);

  // A bullet followed (the follow preset, touch off): nothing restarts, the
  // popup closes.
  Escape();
  ASSERT_TRUE(SettingsOpen());
  const auto restart = game.Find("RestartButton");
  ASSERT_TRUE(restart);
  EXPECT_TRUE(restart->interactable) << "a mission is in play";
  const std::int32_t preset = camera->presetIndex;
  const bool touch = camera->touchDisabled;
  // The camera's own frame resets the follow state when no bullet flies, so
  // it is set just before the button's click, as a tap would deliver it.
  camera->presetIndex = 1;
  camera->touchDisabled = true;
  Settings().view->restartButton->onClick.Invoke();
  game.StepSeconds(2.5);  // longer than a restart's fade to black
  EXPECT_FALSE(SettingsOpen());
  EXPECT_NE(manager->LastLevelEvent(), "level1_restart");
  camera->presetIndex = preset;
  camera->touchDisabled = touch;

  // Otherwise the mission starts again from its first waypoint.
  Escape();
  ASSERT_TRUE(SettingsOpen());
  ASSERT_TRUE(Tap("RestartButton"));
  EXPECT_TRUE(game.StepUntil([&] { return manager->LastLevelEvent() == "level1_restart"; }, 3));
  EXPECT_TRUE(game.StepUntil([this] { return !SettingsOpen(); }, 2));
  EXPECT_TRUE(AtFirstCover()) << "the mission is played again";
}

}  // namespace
