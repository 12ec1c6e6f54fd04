#include "gameplay/level/GameManager.h"

#include <cstdint>
#include <optional>

#include "startup/AppManager.h"
#include "audio/AudioManager.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "core/Utilities.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/tween/WaitTween.h"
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
#include "services/analytics/AdjustZetControl.h"
#include "services/analytics/CrashlyticsUtility.h"

namespace Managers {

namespace {

// Seconds after the outcome at which the victory popup opens.
constexpr float kVictoryDelay = 2.0f;
constexpr float kBonusVictoryDelay = 3.5f;
// Real seconds after the start at which the no-internet popup starts to follow
// the connection.
constexpr float kNoInternetCheckDelay = 1.5f;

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

// Sections: set-up, the level's start, a win, a loss, a retry, the mission's
// phase, pause, ads.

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
  LoadLevel();
  RecoverFromFalsePauseAtLevelStart();
  if (NoInternetPopup()) {
    StartRoutine(WaitAndDo(kNoInternetCheckDelay, [this] {
      OnStateChanged();
      if (AppManager* app = AppManager::Instance()) {
        app->StateChanged.Add(engine::Callback<>::Bind(this, &GameManager::OnStateChanged));
      }
    }));
  }
}

void GameManager::DisposeGame() {
  // Does nothing unless InitializeGame has run, and clears the flag so that a later InitializeGame
  // sets up again.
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

// --- The level's start -----------------------------------------------------------

void GameManager::LoadLevel() {
  if (phase_ != Enumerations::MissionPhase::Replaying) {
    EnterPhase(Enumerations::MissionPhase::Loading);
  }
  if (LevelManager* levels = LevelManager::Instance()) levels->LoadLevel();
}

void GameManager::OnLevelLoaded() {
  const bool replay = phase_ == Enumerations::MissionPhase::Replaying;
  EnterPhase(Enumerations::MissionPhase::Playing);
  Utilities::CrashlyticsUtility::SetLastPlayedLevel(PlayerData::LastPlayedLevel());
  if (replay) return;  // the replay already reported "restart"
  ReportLevelEvent("start");
}

void GameManager::OnLevelCompleted(Models::LevelFinishedArgs args) {
  Controller::PlayerController* player = Player();
  if (player != nullptr) player->isGunControl = false;
  if (args.success) {
    ReportLevelEvent("complete");
    PlayerData::AddLastPlayedLevel(1);
    // A loot box whose bar is now full is granted before any screen.
    Links::Interface().CollectLootBox(PlayerData::LastPlayedLevel());
    WinGame();
    return;
  }
  ReportLevelEvent("fail");
  if (player != nullptr) player->StartRoutine(player->DeadTps(0.0f));
  Links::Interface().SetCrossHairShown(false);
  if (player != nullptr) player->StopRoute();
  DefeatGame();
}

// --- A win: the victory popup, the fade, the map, the next level -------------------

void GameManager::WinGame() {
  EnterPhase(Enumerations::MissionPhase::Won);
  if (engine::ActionCamera* camera = BulletCamera(GetWorld())) camera->DropTarget();
  bool bonus = false;
  if (LevelManager* levels = LevelManager::Instance()) {
    if (Behaviours::LevelBehaviour* level = levels->CurrentLevel.Get()) bonus = level->isBonus;
  }
  Links::InterfaceLinks& screens = Links::Interface();
  const std::optional<std::int32_t> earned = screens.EarnedMoney();
  if (!screens.HasScreens() || !earned) {
    // No victory popup in this scene: on to the next level after its delay.
    CallAfterRealSeconds(bonus ? kBonusVictoryDelay : kVictoryDelay,
                         engine::Callback<>::Bind(this, &GameManager::TransitionToNextLevel));
    return;
  }
  screens.ShowVictoryPopup(engine::SaturatingAdd(*earned, 1000),
                           engine::Callback<>::Bind(this, &GameManager::OnVictoryPopupClosed),
                           bonus);
}

void GameManager::OnVictoryPopupClosed() {
  Links::InterfaceLinks& screens = Links::Interface();
  if (!screens.HasScreens()) return TransitionToNextLevel();
  // With a loot box, its screen's continue fades to black and comes back here.
  if (screens.ShowLootBoxPopup(
          PlayerData::LastPlayedLevel(),
          engine::Callback<>::Bind(this, &GameManager::TransitionToNextLevel))) {
    EnterPhase(Enumerations::MissionPhase::LootBox);
    return;
  }
  StartRoutine(C_FadeToMap());
}

engine::Routine GameManager::C_FadeToMap() {
  // A 1 s fade to black; behind it the popup closes and the map comes.
  EnterPhase(Enumerations::MissionPhase::Fading);
  const engine::TweenHandle toBlack = Links::Interface().FadeIn(1.0f);
  const bool black = co_await engine::WaitTweenEnd{toBlack};
  if (!black) co_return;
  Links::Interface().CloseVictoryPopup();
  TransitionToNextLevel();
}

void GameManager::TransitionToNextLevel() {
  Links::InterfaceLinks& screens = Links::Interface();
  if (!screens.HasFade() || !screens.HasMap()) {
    LoadLevel();
    ResetRifle();
    return;
  }
  StartRoutine(C_ShowMap());
}

engine::Routine GameManager::C_ShowMap() {
  // From the opaque fade: the map comes up as the fade clears.
  const engine::TweenHandle toClear = Links::Interface().FadeOut(TwoFrames());
  const bool clearing = co_await engine::WaitTweenStart{toClear};
  if (!clearing) co_return;
  EnterPhase(Enumerations::MissionPhase::Map);
  Links::Interface().ShowMap(engine::Callback<>::Bind(this, &GameManager::OnMapContinueClicked));
}

void GameManager::OnMapContinueClicked() {
  StartRoutine(C_LoadNextLevel());
}

engine::Routine GameManager::C_LoadNextLevel() {
  // Half a second to black, then the next level as the fade clears.
  const engine::TweenHandle toBlack = Links::Interface().FadeIn(0.5f);
  const bool black = co_await engine::WaitTweenEnd{toBlack};
  if (!black) co_return;
  const engine::TweenHandle toClear = Links::Interface().FadeOut(TwoFrames());
  const bool clearing = co_await engine::WaitTweenStart{toClear};
  if (!clearing) co_return;
  Links::Interface().HideMap();
  LoadLevel();
  ResetRifle();
}

float GameManager::TwoFrames() const {
  // Built on unscaled time, so a pause or slow motion can't shrink the fade to nothing. With
  // frames of 0.01 s the result is 0.02 s.
  return 2.0f * GetWorld().GetTime().UnscaledDeltaTime();
}

// --- A loss: the defeat popup ---------------------------------------------------------

void GameManager::DefeatGame() {
  EnterPhase(Enumerations::MissionPhase::Lost);
  Links::InterfaceLinks& screens = Links::Interface();
  if (!screens.HasScreens()) return;
  // The popup's retry and rewarded continue replay the level (RetryGame);
  // its close action takes the popup away once the replay is under way.
  screens.ShowDefeatPopup(engine::Callback<>::Bind(this, &GameManager::OnDefeatPopupDone));
}

void GameManager::OnDefeatPopupDone() {
  Links::Interface().CloseDefeatPopup();
}

// --- A retry: the same level again behind the fade --------------------------------------

void GameManager::RetryGame() {
  ShowInterstitial();
  Links::InterfaceLinks& screens = Links::Interface();
  screens.ClearVictoryCounters();
  if (!screens.HasFade()) {
    DisposeForRetry();
    ReplayLevel();
    return;
  }
  StartRoutine(C_Retry());
}

engine::Routine GameManager::C_Retry() {
  // A second to black; behind it the level goes and the defeat popup closes,
  // and the same level comes back as the fade clears.
  EnterPhase(Enumerations::MissionPhase::Retrying);
  const engine::TweenHandle toBlack = Links::Interface().FadeIn(1.0f);
  const bool black = co_await engine::WaitTweenEnd{toBlack};
  if (!black) co_return;
  DisposeForRetry();
  const engine::TweenHandle toClear =
      Links::Interface().FadeOut(GetWorld().GetTime().UnscaledDeltaTime());
  const bool clearing = co_await engine::WaitTweenStart{toClear};
  if (!clearing) co_return;
  ReplayLevel();
}

void GameManager::DisposeForRetry() {
  if (LevelManager* levels = LevelManager::Instance()) levels->DisposeLevel();
  OnDefeatPopupDone();
  ReportLevelEvent("restart");
  EnterPhase(Enumerations::MissionPhase::Replaying);
}

void GameManager::ReplayLevel() {
  if (Controller::PlayerController* player = Player()) player->RestartRoute();
  LoadLevel();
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

// --- The mission's phase and its level events ----------------------------------------------

void GameManager::EnterPhase(Enumerations::MissionPhase next) {
  if (next == phase_) return;
  phase_ = next;
  Veldmark::Core::Utilities::Print(this, std::string("phase ") + std::string(NameOf(next)));
}

void GameManager::ReportLevelEvent(const std::string& state) {
  const int level = PlayerData::LastPlayedLevel();
  lastLevelEvent_ = Controls::AdjustZetControl::LevelEventName(state, level);
  Veldmark::Core::Utilities::Print(this, lastLevelEvent_);
  if (Controls::AdjustZetControl* attribution = Controls::AdjustZetControl::Instance()) {
    attribution->TriggerLevelEvent(state, level);
  }
}

// --- Pause ----------------------------------------------------------------------

void GameManager::OnPauseStateChanged(bool initial, const bool& value) {
  (void)initial;
  // Only the latest change may take effect. If Paused turns true and then false within a frame,
  // the first routine is stopped before it sets the factor to 0. On an inactive object no new
  // routine starts and the time factor stays as it was.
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
