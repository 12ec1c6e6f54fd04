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
// Each opening resolves once: StartOpening (called when the popup is
// prepared) begins an opening, and the first of Continue and a rewarded
// success commits it; later taps, and answers of ads asked for by an earlier
// opening, change nothing. So the close action never runs twice and a
// reward is never doubled twice. After a rewarded success CanWatchAd is
// false (the ad button is no longer interactable).
//
// Delays run as routines on the interface manager's object, on real time.
// Main thread only.

#include <cstdint>

#include "core/Subject.h"
#include "core/Subscription.h"
#include "engine/core/Callback.h"
#include "ui/screens/PopupResolution.h"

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

  // Begins an opening: nothing committed yet, CanWatchAd = whether a
  // rewarded ad is ready now.
  void StartOpening();
  // Whether this opening has been committed (continue or a rewarded success).
  bool Resolved() const { return resolution_.Resolved(); }

  // Follow the rewarded ad's readiness into CanWatchAd / stop following it.
  void InitializeAdStateTracking();
  void DisposeAdStateTracking();
  void OnRewardedReadyStatusChanged(bool isReady) { CanWatchAd = isReady; }

  void Continue();
  void RewardedContinue();

 private:
  void ClearCounters();

  Veldmark::Core::Subscription adTracking_;
  PopupResolution resolution_;
};

}  // namespace Models
