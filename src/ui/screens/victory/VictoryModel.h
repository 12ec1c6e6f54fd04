#pragma once
// The victory screen's model, and the mission's reward counters: hit zones
// add head-shot money and explosions add explosion money during play, the
// interface manager sums them when the popup opens, and every way out of the
// popup clears them.
//
// Continue(): pays nothing more; clears the counters, shows the coin balance
// on the top bar and, 2 s of real time later, slides the coins away and runs
// the close action once. RewardedContinue(): asks for a rewarded ad through
// the game manager; on success the reward is paid a second time and doubled
// on screen, the counters clear 3 s later and the close action runs 2 s after
// that. A failed or missing ad changes nothing (continue still works).
//
// Delays run as routines on the interface manager's object, on real time.
// Main thread only.

#include <cstdint>

#include "core/Subject.h"
#include "core/Subscription.h"
#include "engine/core/Callback.h"
#include "engine/routines/Routine.h"
#include "ui/screens/ModelLife.h"

namespace Models {

class VictoryModel {
 public:
  static constexpr float DefaultAnimationDelay = 2.0f;

  Veldmark::Core::Subject<std::int32_t> EarnedMoney{0};
  Veldmark::Core::Subject<std::int32_t> HeadMoney{0};  // + 100 per head hit
  Veldmark::Core::Subject<std::int32_t> ExMoney{0};    // + 200 per exploded object
  Veldmark::Core::Subject<std::int32_t> LevelComplete{0};
  Veldmark::Core::Subject<bool> CanWatchAd{true};
  Veldmark::Core::Subject<bool> CompletedInteraction{false};
  engine::Callback<> closeAction;

  // Follow the rewarded ad's readiness into CanWatchAd / stop following it.
  void InitializeAdStateTracking();
  void DisposeAdStateTracking();
  void OnRewardedReadyStatusChanged(bool isReady) { CanWatchAd = isReady; }

  void Continue();
  void RewardedContinue();

  // Waits `delay` real seconds, then runs `callback` if set.
  static engine::Routine DoDelayed(float delay, engine::Callback<> callback);

 private:
  void ClearCounters();
  // Starts `callback` after `delay` on the interface manager, skipped if
  // this model is gone by then.
  void After(float delay, engine::Callback<> callback);
  void RunCloseAction();

  Veldmark::Core::Subscription adTracking_;
  ModelLife life_;
};

}  // namespace Models
