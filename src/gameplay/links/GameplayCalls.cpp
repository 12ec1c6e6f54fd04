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
  engine::Material* sky = skyDome.get();
  if (sky == nullptr) {
    if (auto* settings = world.GetService<engine::RenderSettings>()) sky = settings->skybox.get();
  }
  const bool day = vision == Enumerations::Visions::Default;
  if (light != nullptr) light->intensity = day ? 1.2f : 0.25f;
  if (sky != nullptr) {
    const float r = day ? 0.1f : world.GetRandom().Range(0.3f, 0.51f);
    sky->SetTextureOffset(engine::kMainTexture, {r, 1.0f});
  }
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
