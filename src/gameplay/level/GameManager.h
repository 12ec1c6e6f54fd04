#pragma once
// GameManager: the mission loop of the game scene. It starts the scene, has
// the level manager load the stored level, and reacts to the level's
// outcome: a win raises PlayerData.LastPlayedLevel and opens the victory
// popup, whose close leads through the fade and the level map to the next
// level; a loss opens the defeat popup, whose retry or rewarded continue
// calls RetryGame(). A scene without the interface (no UIManager and
// module) goes straight on to the next level. It owns the
// scene's pause state and the two ad hooks every screen uses.
//
// Pause: `Paused` is set by the interface manager (first popup opened, last
// closed). One rendered frame later the pause factor of the time scale is
// set to 0 or 1; the effect factor (slow motion) is never touched here.
//
// Ads: the rules of AdPacing (with no ad ready, a rewarded request fails at
// once and an interstitial is skipped). Timings of the flow (popup delays) count real
// time, so they run while the game is paused.
//
// A SingletonBehaviour placed in the game scene. Main thread only.

#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "core/Subject.h"
#include "engine/routines/Routine.h"
#include "gameplay/mission/AdPacing.h"
#include "gameplay/level/LevelFinishedArgs.h"
#include "gameplay/level/MissionPhase.h"
#include "gameplay/mission/MissionRecord.h"

namespace Managers {

class GameManager : public Veldmark::Core::SingletonBehaviour<GameManager>,
                    public Mission::IGameFlow {
 public:
  // --- Mission::IGameFlow: what the screens' door asks --------------------------
  bool GamePaused() const override { return Paused.Value(); }
  void SetGamePaused(bool paused) override { Paused = paused; }

  Veldmark::Core::Subject<bool> Paused{false};

  // The ad controls' remote switch for the no-internet popup.
  bool NoInternetPopup() const;

  void InitializeGame();
  void DisposeGame();

  void OnLevelLoaded();
  void OnLevelCompleted(Models::LevelFinishedArgs args);
  void WinGame();
  void DefeatGame();
  // The map, then the next level (LastPlayedLevel), with a fresh clip.
  void TransitionToNextLevel();
  // Replays the current level (defeat screen's retry and rewarded continue).
  void RetryGame() override;
  // A restart asked for from the settings popup.
  void SettingsRestart() override;

  // Either callback may be empty. See the header comment for "no ad ready".
  void ShowRewardedVideo(std::function<void()> onSuccess = {},
                         std::function<void()> onFailure = {}) override;
  void ShowInterstitial() override;

  void OnPauseStateChanged(bool initial, const bool& value);
  void RecoverFromFalsePauseAtLevelStart();
  void OnStateChanged();

  // Waits `seconds` of real time, then calls `callback` if it is set.
  engine::Routine WaitAndDo(float seconds, std::function<void()> callback);

  // Where the mission loop stands.
  Enumerations::MissionPhase Phase() const { return phase_; }

  // The analytics level event "level<n>_<state>"; the most recent one, for
  // the flow's own checks and tests.
  const std::string& LastLevelEvent() const { return lastLevelEvent_; }

 protected:
  // Set-up runs when the scene's objects all exist (the first frame), so the
  // player and the level manager are there when the first level loads.
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  engine::Routine PauseRoutine(bool paused);
  engine::Routine RecoverRoutine();
  // The one place the phase changes.
  void EnterPhase(Enumerations::MissionPhase next);
  void ReportLevelEvent(const std::string& state);
  // The level manager loads LastPlayedLevel (Loading, unless it is a replay).
  void LoadLevel();
  // A win, after its popup (each goes on only while the scene has its
  // interface): the fade to black, the map as it clears, and the map's
  // continue: the next level behind the fade.
  void OnVictoryPopupClosed();
  engine::Routine C_FadeToMap();
  engine::Routine C_ShowMap();
  void OnMapContinueClicked();
  engine::Routine C_LoadNextLevel();
  void OnDefeatPopupDone();
  // A retry: the fade to black, the level gone behind it, then back.
  engine::Routine C_Retry();
  void DisposeForRetry();
  void ReplayLevel();
  // Two frames of real time (the fades out of black).
  float TwoFrames() const;

  engine::RoutineHandle _pauseRoutine{};
  engine::RoutineHandle _recoverFromFalsePauseRoutine{};
  AdPacing ads_;
  Enumerations::MissionPhase phase_ = Enumerations::MissionPhase::Loading;
  bool initialized_ = false;
  std::string lastLevelEvent_;
};

}  // namespace Managers
