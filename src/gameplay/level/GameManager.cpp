#include "gameplay/level/GameManager.h"

#include <cstdint>
#include <optional>

#include "startup/AppManager.h"
#include "audio/AudioManager.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "core/Utilities.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/ui/OpacityGroup.h"
#include "gameplay/links/GameplayCalls.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/Gun.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "services/ads/AdControls.h"

namespace Managers {

namespace {

// Seconds after the outcome at which the victory popup opens.
constexpr float kVictoryDelay = 2.0f;
constexpr float kBonusVictoryDelay = 3.5f;

Controller::PlayerController* Player() {
  return Controller::PlayerController::player.Get();
}

void ResetRifle() {
  if (Weapons::Gun* rifle = Weapons::Gun::gun.Get()) rifle->GunReset();
}

engine::ActionCamera* BulletCamera(const engine::World& world) {
  return world.FindFirstObjectOfType<engine::ActionCamera>();
}

}  // namespace

// --- Set-up and tear-down -------------------------------------------------------

void GameManager::OnStarted() {
  GetWorld().GetTime().SetTargetFrameRate(120);
  GameplayCalls::Instance();  // the screens' door, when no one made it before
  InitializeGame();
}

void GameManager::OnDestroyed() {
  DisposeGame();
}

void GameManager::InitializeGame() {
  if (initialized_) return;
  initialized_ = true;
  Paused.Subscribe(this, &GameManager::OnPauseStateChanged);
  if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Initialize();
  Links::Interface().InitializeScreens();
  if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->Initialize();
  LevelManager::LevelCompleted.Add(
      engine::Callback<Models::LevelFinishedArgs>::Bind(this, &GameManager::OnLevelCompleted));
  LevelManager::LevelLoaded.Add(engine::Callback<>::Bind(this, &GameManager::OnLevelLoaded));
  if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel();
  RecoverFromFalsePauseAtLevelStart();
  if (NoInternetPopup()) {
    StartRoutine(WaitAndDo(1.5f, [this] {
      OnStateChanged();
      if (AppManager* app = AppManager::Instance()) {
        app->StateChanged.Add(engine::Callback<>::Bind(this, &GameManager::OnStateChanged));
      }
    }));
  }
}

void GameManager::DisposeGame() {
  if (!initialized_) return;
  initialized_ = false;
  Paused.Unsubscribe(this, &GameManager::OnPauseStateChanged);
  LevelManager::LevelCompleted.Remove(
      engine::Callback<Models::LevelFinishedArgs>::Bind(this, &GameManager::OnLevelCompleted));
  LevelManager::LevelLoaded.Remove(engine::Callback<>::Bind(this, &GameManager::OnLevelLoaded));
}

bool GameManager::NoInternetPopup() const {
  const Controls::AdControls* ads = Controls::AdControls::Instance();
  return ads != nullptr && ads->NoInternetPopup;
}

void GameManager::OnStateChanged() {
  Links::InterfaceLinks& screens = Links::Interface();
  AppManager* app = AppManager::Instance();
  if (!screens.HasScreens() || app == nullptr) return;
  screens.ShowNoInternetPopup(app->State() != Enumerations::AppState::ONLINE);
}

// --- Level events ---------------------------------------------------------------

void GameManager::OnLevelLoaded() {
  if (_restart) {
    _restart = false;  // the replay already reported "restart"
    return;
  }
  ReportLevelEvent("start");
}

void GameManager::OnLevelCompleted(Models::LevelFinishedArgs args) {
  Controller::PlayerController* player = Player();
  if (player != nullptr) player->isGunControl = false;
  if (args.success) {
    ReportLevelEvent("complete");
    PlayerData::AddLastPlayedLevel(1);
    // A loot box whose bar is now full is collected here once loot boxes exist.
    WinGame();
    return;
  }
  ReportLevelEvent("fail");
  if (player != nullptr) player->StartRoutine(player->DeadTps(0.0f));
  Links::Interface().SetCrossHairShown(false);
  if (player != nullptr) player->StopRoute();
  DefeatGame();
}

void GameManager::WinGame() {
  if (engine::ActionCamera* camera = BulletCamera(GetWorld())) camera->DropTarget();
  bool bonus = false;
  if (LevelManager* levels = LevelManager::Instance()) {
    if (Behaviours::LevelBehaviour* level = levels->CurrentLevel.Get()) bonus = level->isBonus;
  }
  Links::InterfaceLinks& screens = Links::Interface();
  const bool shown = screens.HasScreens();
  const std::optional<std::int32_t> earned = screens.EarnedMoney();
  if (!shown || !earned) {
    // No victory popup in this scene: on to the next level after its delay.
    StartRoutine(
        WaitAndDo(bonus ? kBonusVictoryDelay : kVictoryDelay, [this] { TransitionToNextLevel(); }));
    return;
  }
  screens.ShowVictoryPopup(engine::SaturatingAdd(*earned, 1000),
                           engine::Callback<>::Bind(this, &GameManager::OnVictoryPopupClosed),
                           bonus);
}

void GameManager::OnVictoryPopupClosed() {
  // A 1 s fade to black; behind it the popup closes and the map comes.
  Links::InterfaceLinks& screens = Links::Interface();
  if (!screens.HasScreens()) return TransitionToNextLevel();
  screens.FadeIn({}, engine::Callback<>::Bind(this, &GameManager::OnVictoryFadedIn), 1.0f);
}

void GameManager::OnVictoryFadedIn() {
  Links::Interface().CloseVictoryPopup();
  TransitionToNextLevel();
}

void GameManager::DefeatGame() {
  Links::InterfaceLinks& screens = Links::Interface();
  if (!screens.HasScreens()) return;
  // The popup's retry and rewarded continue replay the level (RetryGame);
  // its close action takes the popup away once the replay is under way.
  screens.ShowDefeatPopup(engine::Callback<>::Bind(this, &GameManager::OnDefeatPopupDone));
}

void GameManager::OnDefeatPopupDone() {
  Links::Interface().CloseDefeatPopup();
}

void GameManager::TransitionToNextLevel() {
  Links::InterfaceLinks& screens = Links::Interface();
  if (!screens.HasFade() || !screens.HasMap()) {
    if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel();
    ResetRifle();
    return;
  }
  // From the opaque fade: the map comes up as the fade clears.
  screens.FadeOut(engine::Callback<>::Bind(this, &GameManager::OnMapShown), {}, TwoFrames());
}

float GameManager::TwoFrames() const {
  return 2.0f * GetWorld().GetTime().UnscaledDeltaTime();
}

void GameManager::OnMapShown() {
  Links::Interface().ShowMap(engine::Callback<>::Bind(this, &GameManager::OnMapContinueClicked));
}

void GameManager::OnMapContinueClicked() {
  // Half a second to black, then the next level as the fade clears.
  Links::Interface().FadeIn({}, engine::Callback<>::Bind(this, &GameManager::OnMapFadedIn), 0.5f);
}

void GameManager::OnMapFadedIn() {
  Links::Interface().FadeOut(engine::Callback<>::Bind(this, &GameManager::OnMapContinued), {},
                             TwoFrames());
}

void GameManager::OnMapContinued() {
  Links::Interface().HideMap();
  if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel();
  ResetRifle();
}

void GameManager::RetryGame() {
  ShowInterstitial();
  Links::InterfaceLinks& screens = Links::Interface();
  screens.ClearVictoryCounters();
  if (!screens.HasFade()) {
    DisposeForRetry();
    ReplayLevel();
    return;
  }
  // A second to black; behind it the level goes and the defeat popup closes,
  // and the same level comes back as the fade clears.
  screens.FadeIn({}, engine::Callback<>::Owned(this, [this] {
                   DisposeForRetry();
                   Links::Interface().FadeOut(
                       engine::Callback<>::Bind(this, &GameManager::ReplayLevel), {},
                       GetWorld().GetTime().UnscaledDeltaTime());
                 }),
                 1.0f);
}

void GameManager::DisposeForRetry() {
  if (LevelManager* levels = LevelManager::Instance()) levels->DisposeLevel();
  OnDefeatPopupDone();
  ReportLevelEvent("restart");
  _restart = true;
}

void GameManager::ReplayLevel() {
  if (Controller::PlayerController* player = Player()) player->RestartRoute();
  if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel();
  ResetRifle();
  Links::Interface().ClearContinue();
}

void GameManager::SettingsRestart() {
  Links::Interface().ClearContinue();
  engine::ActionCamera* camera = BulletCamera(GetWorld());
  // No restart while a bullet is being followed.
  if (camera != nullptr && camera->presetIndex == 1 && camera->touchDisabled) return;
  if (camera != nullptr) {
    camera->DropTarget();
    camera->EndTimeEffect();
  }
  Links::Interface().SetCrossHairShown(false);
  if (Controller::PlayerController* player = Player()) {
    player->StartRoutine(player->DeadTps(0.0f));
    player->StopRoute();
  }
  RetryGame();
}

void GameManager::ReportLevelEvent(const std::string& state) {
  lastLevelEvent_ = "level" + std::to_string(PlayerData::LastPlayedLevel()) + "_" + state;
  Veldmark::Core::Utilities::Print(this, lastLevelEvent_);
}

// --- Pause ----------------------------------------------------------------------

void GameManager::OnPauseStateChanged(bool initial, const bool& value) {
  (void)initial;
  if (_pauseRoutine) StopRoutine(_pauseRoutine);
  _pauseRoutine = {};
  if (Object().ActiveInHierarchy()) _pauseRoutine = StartRoutine(PauseRoutine(value));
}

engine::Routine GameManager::PauseRoutine(bool paused) {
  MuteForPause(GetWorld(), paused);
  co_await engine::NextFrame{};
  GetWorld().GetTime().SetPauseFactor(paused ? 0.0f : 1.0f);
  _pauseRoutine = {};
}

void GameManager::RecoverFromFalsePauseAtLevelStart() {
  if (_recoverFromFalsePauseRoutine) StopRoutine(_recoverFromFalsePauseRoutine);
  _recoverFromFalsePauseRoutine = StartRoutine(RecoverRoutine());
}

engine::Routine GameManager::RecoverRoutine() {
  co_await engine::NextPhysicsStep{};
  // A pause left over from the start-up screens is corrected; a popup that is
  // really open keeps the scene paused.
  Paused = Links::Interface().AnyPopupActive();
  _recoverFromFalsePauseRoutine = {};
}

// --- Ads ------------------------------------------------------------------------

void GameManager::ShowRewardedVideo(std::function<void()> onSuccess,
                                    std::function<void()> onFailure) {
  ads_.ShowRewardedVideo(*this, std::move(onSuccess), std::move(onFailure));
}

void GameManager::ShowInterstitial() {
  ads_.ShowInterstitial(*this);
}

engine::Routine GameManager::WaitAndDo(float seconds, std::function<void()> callback) {
  return engine::AfterRealSeconds(seconds, callback ? engine::Callback<>(std::move(callback))
                                                     : engine::Callback<>{});
}

}  // namespace Managers
