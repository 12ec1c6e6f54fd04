/*
 * Carries out gameplay requests (pause, vision, ads, retry, the distance display) whether or not
 * the scene holds the object that normally owns them. Pause, ad and retry calls look the game
 * manager up afresh and hand over to it; without one, pausing and ads are handled here. Setters
 * write this object's own field first and then the live object, while getters prefer the live
 * object and fall back on the field.
 */
#include "gameplay/level/GameplayCalls.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/hits/DistanceGUIManager.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace Managers {
namespace {

// The scene's game manager, never made here.
GameManager* Game(engine::World& world) {
  return world.FindFirstObjectOfType<GameManager>();
}

}  // namespace

bool GameplayCalls::Paused() const {
  if (const GameManager* game = Game(GetWorld())) return game->Paused.Value();
  return paused_;
}

void GameplayCalls::SetPaused(bool paused) {
  // Stored even when a game manager takes over, so Paused() still has an answer when no manager is
  // in the scene.
  paused_ = paused;
  // The game manager mutes and moves the time scale itself.
  if (GameManager* game = Game(GetWorld())) {
    game->Paused = paused;
    return;
  }
  GameManager::MuteForPause(GetWorld(), paused);
  GetWorld().GetTime().SetPauseFactor(paused ? 0.0f : 1.0f);
}

Enumerations::Visions GameplayCalls::CurrentLevelVision() const {
  if (const LevelManager* levels = GetWorld().FindFirstObjectOfType<LevelManager>()) {
    // The loaded level's own field comes first because LevelInitiate() may have redrawn it at
    // random.
    if (const Behaviours::LevelBehaviour* level = levels->CurrentLevel.Get()) {
      return level->levelVision;
    }
  }
  return currentVision_;
}

void GameplayCalls::SetGunControl(bool value) {
  gunControl_ = value;
  if (Controller::PlayerController* player = Controller::PlayerController::player.Get()) {
    player->isGunControl = value;
  }
}

void GameplayCalls::ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure) {
  // The callbacks are captured by value, so they outlive this call and can run when the ad ends.
  std::function<void()> success = [onSuccess] { onSuccess.Invoke(); };
  std::function<void()> failure = [onFailure] { onFailure.Invoke(); };
  if (GameManager* game = Game(GetWorld())) {
    game->ShowRewardedVideo(std::move(success), std::move(failure));
    return;
  }
  ads_.ShowRewardedVideo(*this, std::move(success), std::move(failure));
}

void GameplayCalls::ShowInterstitial() {
  if (GameManager* game = Game(GetWorld())) {
    game->ShowInterstitial();
    return;
  }
  ads_.ShowInterstitial(*this);
}

void GameplayCalls::RetryGame() {
  // Raised before the manager restarts anything, and also when there is no manager.
  RetryRequested.Invoke();
  if (GameManager* game = Game(GetWorld())) game->RetryGame();
}

void GameplayCalls::ApplyVisionLighting(Enumerations::Visions vision) {
  engine::World& world = GetWorld();
  engine::Light* light = environmentLight.Get();
  // The light is looked for in order: the one set here, the level manager's, then the first
  // directional light in the world.
  if (light == nullptr) {
    if (const LevelManager* levels = world.FindFirstObjectOfType<LevelManager>()) {
      light = levels->environmentLight.Get();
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
  // Only Default counts as day (intensity 1.2); every other mode gets 0.25 and a random sky
  // offset.
  const bool day = vision == Enumerations::Visions::Default;
  if (light != nullptr) light->intensity = day ? 1.2f : 0.25f;
  if (sky != nullptr) {
    const float r = day ? 0.1f : world.GetRandom().Range(0.3f, 0.51f);
    sky->SetTextureOffset(engine::kMainTexture, {r, 1.0f});
  }
}

// --- The shot-distance display --------------------------------------------------

bool GameplayCalls::ShowDistance() const {
  if (const DistanceGUIManager* display = DistanceGUIManager::distanceGUI.Get()) {
    return display->showdistance;
  }
  return showDistance_;
}

void GameplayCalls::SetShowDistance(bool value) {
  showDistance_ = value;
  if (DistanceGUIManager* display = DistanceGUIManager::distanceGUI.Get()) {
    display->showdistance = value;
  }
}

}  // namespace Managers
