#include "gameplay/links/GameplayCalls.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/mission/MissionRecord.h"

namespace Managers {
namespace {

// The scene's game manager, never made here.
Mission::IGameFlow* Game(engine::World& world) {
  return world.FindFirstObjectOfType<Mission::IGameFlow>();
}

}  // namespace

bool GameplayCalls::Paused() const {
  if (const Mission::IGameFlow* game = Game(GetWorld())) return game->GamePaused();
  return paused_;
}

void GameplayCalls::SetPaused(bool paused) {
  paused_ = paused;
  // The game manager mutes and moves the time scale itself.
  if (Mission::IGameFlow* game = Game(GetWorld())) {
    game->SetGamePaused(paused);
    return;
  }
  MuteForPause(GetWorld(), paused);
  GetWorld().GetTime().SetPauseFactor(paused ? 0.0f : 1.0f);
}

void GameplayCalls::InitializePlayer() {
  if (Mission::ILevel* level = Mission::Record::Level()) level->InitializePlayer();
}

Enumerations::Visions GameplayCalls::CurrentLevelVision() const {
  if (const Mission::ILevel* level = Mission::Record::Level()) return level->Vision();
  return currentVision_;
}

void GameplayCalls::SetGunControl(bool value) {
  gunControl_ = value;
  if (Mission::IPlayer* player = Mission::Record::Player()) player->SetGunControl(value);
}

void GameplayCalls::ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure) {
  std::function<void()> success = [onSuccess] { onSuccess.Invoke(); };
  std::function<void()> failure = [onFailure] { onFailure.Invoke(); };
  if (Mission::IGameFlow* game = Game(GetWorld())) {
    game->ShowRewardedVideo(std::move(success), std::move(failure));
    return;
  }
  ads_.ShowRewardedVideo(*this, std::move(success), std::move(failure));
}

void GameplayCalls::ShowInterstitial() {
  if (Mission::IGameFlow* game = Game(GetWorld())) {
    game->ShowInterstitial();
    return;
  }
  ads_.ShowInterstitial(*this);
}

void GameplayCalls::RetryGame() {
  RetryRequested.Invoke();
  if (Mission::IGameFlow* game = Game(GetWorld())) game->RetryGame();
}

bool GameplayCalls::CanRestart() const {
  return Game(GetWorld()) != nullptr && Mission::Record::Level() != nullptr &&
         Mission::Record::MissionOutcome() == Mission::Outcome::InPlay;
}

void GameplayCalls::SettingsRestart() {
  if (!CanRestart()) return;
  if (Mission::IGameFlow* game = Game(GetWorld())) game->SettingsRestart();
}

void GameplayCalls::ApplyVisionLighting(Enumerations::Visions vision) {
  engine::World& world = GetWorld();
  engine::Light* light = environmentLight.Get();
  if (light == nullptr) {
    if (const auto* levels = world.FindFirstObjectOfType<Mission::ILevelSource>()) {
      light = levels->EnvironmentLight();
    }
  }
  if (light == nullptr) {
    for (engine::Light* l : engine::Light::AllLights(world)) {
      if (l->type == engine::LightType::Directional) {
        light = l;
        break;
      }
    }
  }
  // The sky drawn now (the level's own, else the dome) is the one that
  // scrolls; the dome set here or the level manager's stands in for it.
  engine::RenderSettings& settings = engine::RenderSettings::In(world);
  engine::Material* sky = skyDome.get();
  if (sky == nullptr) sky = settings.skybox.get();
  if (sky == nullptr) {
    if (const auto* levels = world.FindFirstObjectOfType<Mission::ILevelSource>()) {
      sky = levels->SkyDome();
    }
  }
  const bool day = vision == Enumerations::Visions::Default;
  if (light != nullptr) light->intensity = day ? 1.2f : 0.25f;
  if (sky != nullptr) {
    const float r = day ? 0.1f : world.GetRandom().Range(0.3f, 0.51f);
    sky->SetTextureOffset(engine::kMainTexture, {r, 1.0f});
  }
  ApplyVisionLook(vision, light, settings);
}

void GameplayCalls::ApplyVisionLook(Enumerations::Visions vision, engine::Light* light,
                                    engine::RenderSettings& settings) {
  // The scene's own look is kept the first time a mode is applied, so that
  // a level of no listed theme after a night one gets it back.
  if (!sceneLook_) {
    sceneLook_ = Mission::DayLook{settings.ambientLight, settings.fog.color, settings.fog.density,
                                  light != nullptr ? light->color : engine::Color::White()};
  }
  Mission::DayLook day = *sceneLook_;
  if (const auto* levels = GetWorld().FindFirstObjectOfType<Mission::ILevelSource>()) {
    if (std::optional<Mission::DayLook> theme = levels->CurrentDayLook()) day = *theme;
  }
  engine::Color ambient = day.ambient;
  engine::Color fog = day.fog;
  engine::Color sun = day.sun;
  settings.fog.density = day.fogDensity;
  switch (vision) {
    case Enumerations::Visions::Default:
      break;
    case Enumerations::Visions::NightDefaultMode:
    case Enumerations::Visions::VulcanMGNight:
      // Moonlight: a dim blue ambient that still shows the soldiers and the
      // covers against a near-black fog.
      ambient = {0.13f, 0.15f, 0.22f, 1.0f};
      fog = {0.03f, 0.04f, 0.07f, 1.0f};
      sun = {0.62f, 0.72f, 1.0f, 1.0f};
      break;
    case Enumerations::Visions::TrijiconThermal:
      // A cold palette: steel-blue air and a pale sun, dusk-bright.
      ambient = {0.24f, 0.32f, 0.40f, 1.0f};
      fog = {0.22f, 0.30f, 0.38f, 1.0f};
      sun = {0.70f, 0.85f, 1.0f, 1.0f};
      break;
  }
  settings.ambientLight = ambient;
  settings.fog.color = fog;
  if (light != nullptr) light->color = sun;
}

// --- The shot-distance display --------------------------------------------------

bool GameplayCalls::ShowDistance() const {
  if (const Mission::IDistanceDisplay* display = Mission::Record::DistanceDisplay()) {
    return display->Showing();
  }
  return showDistance_;
}

void GameplayCalls::SetShowDistance(bool value) {
  showDistance_ = value;
  if (Mission::IDistanceDisplay* display = Mission::Record::DistanceDisplay()) {
    display->SetShowing(value);
  }
}

}  // namespace Managers
