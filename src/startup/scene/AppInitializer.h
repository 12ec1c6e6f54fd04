#pragma once
// The start-up sequence, on a scene object of the start-up scene (not a
// singleton; it goes with that scene).
//
// Its first frame (OnStarted) traces "Initializing game...", starts the
// loading bar's tween to 100 over 11 s (purely visual: it does not follow
// the steps) and, one frame later, once that first frame has been drawn,
// runs InitializeGame. So the window shows the loading picture before any
// store is opened or any sound made.
//
// InitializeGame, in order: the start-up screens (SplashUIManager), the
// application settings (AppManager::Initialize), the step driver
// (C_InitializeGameSteps), the enter-game routine (C_EnterGameWhenReady),
// and the active-scene handler.
//
// Steps, one flag each in gamestepInitialized, set once and never cleared:
//   GameConfigs  the publisher's service objects (an instance of zetPrefab
//                that survives scene loads) and the ad manager;
//   UserData     the analytics layer (waited for frame by frame, no limit),
//                then the ad controls (polled every 0.25 s, at most 7 s).
// The services come from the world's Startup::StartupServices; a missing
// one is logged and counted as done.
//
// When every flag is set, the enter-game routine compares AppSettings'
// LatestVersion with this build's version: a newer one opens the update
// popup with OpenScene as its close action (so a forced update, which has
// no close control, never enters the game); otherwise OpenScene runs at
// once. OpenScene loads "GameZudEduvov" (single mode; the start-up scene is
// unloaded when it becomes active), once. When the game scene becomes
// active the banner is switched on once (AdControls::ToggleBannerAd).
//
// Every routine runs on game time on the main thread (the bar's tween on
// real time, like every interface animation); trace lines go through
// Utilities::Print (`--trace`). Without a window the start-up takes no game
// time (see Startup::StartupServices::skipWindowWaits); the ad controls'
// wait then polls every 0.25 s of real time, on which the ad layer answers.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/content/TemplateRef.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
template <typename T>
class ComponentType;
class Scene;
namespace ui {
class Slider;
}  // namespace ui
}  // namespace engine

namespace Startup {
class IStartupService;
class StartupServices;
}  // namespace Startup

namespace Managers {

enum class InitializeState : std::int32_t { GameConfigs = 0, UserData = 1 };
inline constexpr int NUM_INITIALIZE_STEP = 2;

class AppInitializer final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<AppInitializer>& type);

  // The bar's tween and the waits.
  static constexpr float kLoadingBarEnd = 100.0f;
  static constexpr float kLoadingBarSeconds = 11.0f;
  static constexpr float kStepPollSeconds = 0.01f;
  static constexpr float kAdControlsPollSeconds = 0.25f;
  static constexpr float kAdControlsWaitLimit = 7.0f;

  // Designer-set.
  engine::TemplateRef zetPrefab;
  engine::Ref<engine::ui::Slider> loading;

  std::array<bool, NUM_INITIALIZE_STEP> gamestepInitialized{};

  void InitializeGame();

  engine::Routine C_InitializeGameSteps();
  engine::Routine C_InitializeGameConfig();
  engine::Routine C_InitializeUserData();
  engine::Routine C_EnterGameWhenReady();

  // True sets the user-data flag; false traces "Error loading user data"
  // and leaves it unset.
  void OnUserDataInitialized(bool success);

  // Ends the enter-game wait and loads the game scene; later calls do nothing.
  void OpenScene();

  bool Initialized(InitializeState step) const {
    return gamestepInitialized[static_cast<std::size_t>(step)];
  }
  // Whether the game scene has been asked for.
  bool SceneRequested() const { return sceneRequested_; }
  // Seconds the user-data step spent waiting for the ad controls.
  float AdControlsWaited() const { return time; }

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void SetInitialized(InitializeState step) {
    gamestepInitialized[static_cast<std::size_t>(step)] = true;
  }
  // The world's service for a step, or null (logged: the step counts as done).
  using ServiceSlot = std::unique_ptr<Startup::IStartupService> Startup::StartupServices::*;
  Startup::IStartupService* Service(ServiceSlot slot, std::string_view name);
  engine::Routine C_FirstFrameDrawn();
  // Waits `seconds` of game time, or one frame when the window waits are
  // skipped (Startup::StartupServices::skipWindowWaits).
  engine::Routine Poll(float seconds);
  bool SkipWindowWaits() const;
  bool AllStepsDone() const;

  // The user-data routine's wait for the ad controls, in seconds.
  float time = 0.0f;
  // True from the enter-game routine's first step until the game scene is requested.
  bool shouldWait = false;
  bool sceneRequested_ = false;
  // The active-scene handler. The start-up scene (and this component with
  // it) is unloaded before the notification is raised, so the handler is an
  // object of its own, kept until this component's end-of-frame tear-down.
  class SceneChangeHandler {
   public:
    explicit SceneChangeHandler(engine::World& world) : world_(world) {}
    // Once: removes itself from the notification and switches the banner on.
    void OnActiveSceneChanged(engine::Scene* previousScene, engine::Scene* nextScene);
    engine::Callback<engine::Scene*, engine::Scene*> AsCallback() {
      return engine::Callback<engine::Scene*, engine::Scene*>::Bind(
          this, &SceneChangeHandler::OnActiveSceneChanged);
    }
    // Takes the handler off the notification (when it has not run).
    void Unsubscribe();

   private:
    engine::World& world_;
  };
  std::unique_ptr<SceneChangeHandler> sceneChangeHandler_;
};

}  // namespace Managers
