#pragma once
// The defeat screen's model: the heart timer's length, the input lock while
// a rewarded ad runs, whether a continue can be bought, and the continue
// flag the rifle reads when the level is replayed (3 extra shots).
//
// Continue(): locks the screen and asks for a rewarded ad through the game
// manager. Failure unlocks it. Success unlocks it, stops following the ad's
// readiness, resumes the session, gives the player the gun back and, 0.05 s
// of real time later, sets AdSuccess, slides the top bar's coins away, runs
// the close action once and replays the level.
// Retry(): clears AdSuccess, stops following the ad's readiness and replays
// the level at once; 1 s of real time later the coins slide away and the
// close action runs once.
//
// Each opening resolves once: StartOpening (called when the popup is
// prepared) begins an opening, and the first of Retry (the button or the
// heart timer) and a rewarded success commits it; later taps and later
// answers change nothing, so retry never runs twice and a failure report
// that follows the success of the same request cannot take the continue
// back. A Continue while an ad is being shown (Locked) is ignored.
//
// Delays run as routines on the interface manager's object. Main thread only.

#include <cstdint>

#include "core/Subject.h"
#include "core/Subscription.h"
#include "engine/core/Callback.h"
#include "ui/screens/PopupResolution.h"

namespace Models {

class DefeatModel {
 public:
  DefeatModel() = default;
  DefeatModel(const DefeatModel&) = delete;
  DefeatModel& operator=(const DefeatModel&) = delete;
  ~DefeatModel() { DisposeAdState(); }

  float duration = 10.0f;  // seconds of the heart timer
  Veldmark::Core::Subject<bool> Locked{false};
  Veldmark::Core::Subject<bool> CanWatchAd{false};
  bool AdSuccess = false;
  engine::Callback<> closeAction;

  // Begins an opening: nothing committed, not locked.
  void StartOpening();
  // Whether this opening has been committed (retry or a rewarded success).
  bool Resolved() const { return resolution_.Resolved(); }

  void InitializeAdState();
  void DisposeAdState();
  void OnRewardedVideoReadyStatusChanged(bool isReady) { CanWatchAd = isReady; }

  void Continue();
  void Retry();

 private:
  Veldmark::Core::Subscription adTracking_;
  PopupResolution resolution_;
};

}  // namespace Models
