#pragma once
// The game's ad policy as the screens and the game manager see it: whether a
// rewarded or interstitial ad is ready, showing them, the class-wide
// readiness announcements and the tuning values.
//
// This build has no ad layer behind it: no ad is ready until a test or a
// tool says so (SetRewardedVideoReady, SetInterstitialReady), a rewarded ad
// that is shown stays on screen until CompleteRewardedVideo answers it, and
// an interstitial is only counted. The tuning values keep their defaults.
//
// A SingletonBehaviour; main thread only.

#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Controls {

class AdControls final : public Veldmark::Core::SingletonBehaviour<AdControls> {
 public:
  static void Describe(engine::ComponentType<AdControls>& type);

  // Class-wide readiness announcements: (ready), raised when it changes.
  static inline engine::CallbackList<bool> BannerReadyStatusChanged;
  static inline engine::CallbackList<bool> InterstitialReadyStatusChanged;
  static inline engine::CallbackList<bool> RewardedReadyStatusChanged;

  // Seconds before the victory and defeat screens show their continue and
  // retry buttons.
  float ContinueButtonDelay = 2.0f;
  // Least seconds between the end of a rewarded ad and an interstitial.
  float InterstitialAfterRewardedDelay = 20.0f;
  // Whether the game scene checks for a missing connection at start.
  bool NoInternetPopup = false;

  bool BannerReady() const { return false; }
  bool InterstitialReady() const { return interstitialReady_; }
  bool RewardedVideoReady() const { return rewardedReady_; }

  // Without a ready ad, onFail runs at once. Otherwise the ad is on screen
  // (no longer ready) until CompleteRewardedVideo.
  void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFail);
  // Counts the interstitial when one is ready; it is then no longer ready.
  void ShowInterstitial();
  // Switches the banner on or off (counted; no banner is drawn). The start-up
  // calls it once, when the game scene becomes active.
  void ToggleBannerAd() { ++bannerToggles_; }

  // --- Scripting (tests, tools) ---------------------------------------------
  // Stores the readiness and announces it when it changed.
  void SetRewardedVideoReady(bool ready);
  void SetInterstitialReady(bool ready);
  // Answers the rewarded ad on screen: its success or its failure callback.
  // False when none is on screen.
  bool CompleteRewardedVideo(bool success);
  bool RewardedVideoShowing() const { return rewardedShowing_; }
  int InterstitialsShown() const { return interstitialsShown_; }
  int RewardedVideosShown() const { return rewardedShown_; }
  int BannerToggles() const { return bannerToggles_; }

 private:
  bool rewardedReady_ = false;
  bool interstitialReady_ = false;
  bool rewardedShowing_ = false;
  int interstitialsShown_ = 0;
  int rewardedShown_ = 0;
  int bannerToggles_ = 0;
  engine::Callback<> pendingSuccess_;
  engine::Callback<> pendingFail_;
};

}  // namespace Controls
