/*
 * Runs the start-up scene: it animates the loading bar, brings up the outside services step by
 * step and then requests the game scene, after an update popup if a newer version is known. Two
 * routines run side by side and meet only in the gamestepInitialized flags: one starts the steps
 * in order, the other polls until all flags are set. A run that skips window waits holds the pause
 * factor at 0 until the game scene is requested, so waits here must not depend on game time in
 * that mode.
 */
#include "startup/scene/AppInitializer.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "core/Utilities.h"
#include "engine/content/ContentService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/AppVersion.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Slider.h"
#include "services/ads/AdControls.h"
#include "startup/AppManager.h"
#include "startup/SceneNames.h"
#include "startup/StartupServices.h"
#include "startup/VersionNumber.h"
#include "startup/scene/SplashUIManager.h"

// Sections: set-up, start-up, routines, handlers.

namespace Managers {
namespace {

using Extensions::EngineExtensions;
using Veldmark::Core::Utilities;

}  // namespace

// --- Set-up ---------------------------------------------------------------------------

void AppInitializer::Describe(engine::ComponentType<AppInitializer>& type) {
  type.Field("zetPrefab", &AppInitializer::zetPrefab);
  type.Field("loading", &AppInitializer::loading);
}

void AppInitializer::OnStarted() {
  Utilities::Print(this, "Initializing game...");
  if (engine::ui::Slider* bar = loading.Get()) {
    // The bar follows a timer, not the finished steps. It uses real time so that it still moves
    // while the pause factor is 0.
    engine::Tweens(GetWorld())
        .TweenFloat([bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); },
                    kLoadingBarEnd, kLoadingBarSeconds)
        .UseRealTime()
        .SetTarget(bar);
  } else {
    EngineExtensions::LogWarning(*this, "no loading bar is set");
  }
  if (SkipWindowWaits()) {
    // Set before InitializeGame, so that none of the start-up's frames take game time. OpenScene
    // sets it back to 1.
    GetWorld().GetTime().SetPauseFactor(0.0f);
    InitializeGame();
  } else {
    StartRoutine(C_FirstFrameDrawn());
  }
}

bool AppInitializer::SkipWindowWaits() const {
  const auto* services = GetWorld().GetService<Startup::StartupServices>();
  return services != nullptr && services->skipWindowWaits;
}

// Wait used between checks of a flag. At pause factor 0 game time stands still and a game-time
// wait would not end, so that mode waits one frame instead.
engine::Routine AppInitializer::Poll(float seconds) {
  if (SkipWindowWaits()) {
    co_await engine::NextFrame{};
  } else {
    co_await engine::WaitGameSeconds{seconds};
  }
}

engine::Routine AppInitializer::C_FirstFrameDrawn() {
  // This frame is drawn with the loading picture before the stores open.
  co_await engine::NextFrame{};
  InitializeGame();
}

// --- Start-up ---------------------------------------------------------------------------

void AppInitializer::InitializeGame() {
  // The order matters: the flags are cleared before the routines that set and read them start, and
  // AppManager has read its settings before C_EnterGameWhenReady compares LatestVersion.
  gamestepInitialized.fill(false);
  SplashUIManager::Instance()->Initialize();
  AppManager::Instance()->Initialize();
  StartRoutine(C_InitializeGameSteps());
  StartRoutine(C_EnterGameWhenReady());
  if (auto* content = GetWorld().GetService<engine::ContentService>()) {
    sceneChangeHandler_ = std::make_unique<SceneChangeHandler>(GetWorld());
    content->activeSceneChanged.Add(sceneChangeHandler_->AsCallback());
  }
}

// Looks up one slot through a pointer to member. The returned pointer is borrowed, as
// StartupServices keeps ownership; null means the slot is empty or no StartupServices is
// installed, and callers then skip the service but still complete the step.
Startup::IStartupService* AppInitializer::Service(ServiceSlot slot, std::string_view name) {
  auto* services = GetWorld().GetService<Startup::StartupServices>();
  Startup::IStartupService* service = services != nullptr ? (services->*slot).get() : nullptr;
  if (service == nullptr) {
    EngineExtensions::LogWarning(
        *this, std::string(name) + " is missing from this build; its start-up step counts as done");
  }
  return service;
}

// Every element counts, so a step added to the array needs code that sets its flag, or the game
// scene is never requested.
bool AppInitializer::AllStepsDone() const {
  return std::all_of(gamestepInitialized.begin(), gamestepInitialized.end(),
                     [](bool done) { return done; });
}

// --- Routines -------------------------------------------------------------------------

engine::Routine AppInitializer::C_InitializeGameSteps() {
  // User data starts only after the game configs flag is set, so the ad layer's set-up comes
  // before the ad controls that start its SDK.
  if (!Initialized(InitializeState::GameConfigs)) StartRoutine(C_InitializeGameConfig());
  while (!Initialized(InitializeState::GameConfigs)) co_await Poll(kStepPollSeconds);
  if (!Initialized(InitializeState::UserData)) StartRoutine(C_InitializeUserData());
  while (!Initialized(InitializeState::UserData)) co_await Poll(kStepPollSeconds);
  co_await engine::NextFrame{};
}

engine::Routine AppInitializer::C_InitializeGameConfig() {
  Utilities::Print(this, "Initializing Quillfen SDK...");
  if (zetPrefab.IsSet()) {
    // The publisher's service objects live for the whole run of the app.
    if (engine::SceneObject* services = zetPrefab.Instantiate(GetWorld())) {
      GetWorld().MarkSurvivesSceneLoads(*services);
    }
  } else {
    EngineExtensions::LogWarning(*this, "no service objects (zetPrefab) are set");
  }
  Utilities::Print(this, "Initializing ads...");
  if (Startup::IStartupService* ads = Service(&Startup::StartupServices::adManager, "AdManager")) {
    ads->Initialize();
  }
  // Ready is not asked here: the step is done as soon as Initialize returns, or at once if the
  // slot is empty.
  SetInitialized(InitializeState::GameConfigs);
  Utilities::Print(this, "1. Game configs initialized!");
  co_await engine::NextFrame{};
}

engine::Routine AppInitializer::C_InitializeUserData() {
  if (Startup::IStartupService* analytics =
          Service(&Startup::StartupServices::analytics, "AnalyticControl")) {
    analytics->Initialize();
    // No limit: the analytics layer may be asking the player for consent.
    while (!analytics->Ready()) co_await engine::NextFrame{};
  }
  Startup::IStartupService* adControls =
      Service(&Startup::StartupServices::adControls, "AdControls");
  if (adControls != nullptr) adControls->Initialize();
  // Counts polls, not measured time: each adds its nominal length before waiting, so 0.25 s steps
  // reach the 7 s limit after 28 polls, however long the frames really took.
  time = 0.0f;
  while (adControls != nullptr && !adControls->Ready() && time < kAdControlsWaitLimit) {
    time += kAdControlsPollSeconds;
    // The ad layer answers on real time, which runs on while the start-up
    // takes no game time: without a window this wait polls on real time.
    if (SkipWindowWaits()) {
      co_await engine::WaitRealSeconds{kAdControlsPollSeconds};
    } else {
      co_await Poll(kAdControlsPollSeconds);
    }
  }
  // Reached with true after a timeout or with an empty slot as well, so ads cannot hold up the
  // game.
  OnUserDataInitialized(true);
  co_await engine::NextFrame{};
}

engine::Routine AppInitializer::C_EnterGameWhenReady() {
  // OpenScene clears this flag to end the loop. While the update popup is open the flag stays set,
  // and the loop keeps polling until the popup's close action calls OpenScene.
  shouldWait = true;
  while (shouldWait) {
    if (AllStepsDone()) {
      if (Startup::IsNewerVersion(AppManager::Settings().LatestVersion,
                                  engine::AppVersion::Text())) {
        // Already open: this only replaces its close action.
        SplashUIManager::Instance()->OpenUpdatePopup(
            engine::Callback<>::Owned(this, [this] { OpenScene(); }));
      } else {
        OpenScene();
      }
    }
    // Leaves at once when OpenScene ran in this pass, without one more poll.
    if (!shouldWait) break;
    co_await Poll(kStepPollSeconds);
  }
}

void AppInitializer::OpenScene() {
  // Both the loop and the popup's close action can lead here; only the first call loads the scene.
  if (sceneRequested_) return;
  shouldWait = false;
  sceneRequested_ = true;
  Utilities::Print(this, "Entering Game...");
  // The start-up's frames took no game time; the game scene's do.
  if (SkipWindowWaits()) GetWorld().GetTime().SetPauseFactor(1.0f);
  if (auto* content = GetWorld().GetService<engine::ContentService>()) {
    content->LoadSceneAsync(std::string(ProjectConstants::SceneNames::kGameScene));
  } else {
    EngineExtensions::LogError(*this, "no content service: the game scene cannot be loaded");
  }
}

// --- Handlers ---------------------------------------------------------------------------

void AppInitializer::OnUserDataInitialized(bool success) {
  // On failure the UserData flag stays unset, so both polling routines keep waiting.
  if (!success) {
    Utilities::Print(this, "Error loading user data");
    return;
  }
  SetInitialized(InitializeState::UserData);
  Utilities::Print(this, "3. User Data initialized!");
}

// Unsubscribes before freeing the handler, so the content service keeps no registration for a
// destroyed object. The pointer is null if InitializeGame never ran or found no content service.
void AppInitializer::OnDestroyed() {
  if (sceneChangeHandler_) sceneChangeHandler_->Unsubscribe();
  sceneChangeHandler_.reset();
}

void AppInitializer::SceneChangeHandler::OnActiveSceneChanged(engine::Scene* previousScene,
                                                              engine::Scene* nextScene) {
  (void)previousScene;
  (void)nextScene;
  // Removed first, so the banner is toggled for one scene change only.
  Unsubscribe();
  if (Controls::AdControls* ads = Controls::AdControls::Instance()) ads->ToggleBannerAd();
}

void AppInitializer::SceneChangeHandler::Unsubscribe() {
  // Removing a handler that is not registered (any more) changes nothing.
  if (auto* content = world_.GetService<engine::ContentService>()) {
    content->activeSceneChanged.Remove(AsCallback());
  }
}

}  // namespace Managers
