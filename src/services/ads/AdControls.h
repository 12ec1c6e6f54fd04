#pragma once
// The game's ad policy: starts the ad layer at start-up, reads the tuning
// values from the SDK's remote configuration, requests the first ads,
// retries failed loads (at most twice in a row per kind), follows
// connectivity, announces readiness changes to the screens and wraps
// rewarded and interstitial shows in plain success and failure callbacks.
//
// The start-up waits for Done() after Initialize: the SDK has reported that
// it started and every ad kind whose first load was sent is ready or out of
// retries (the start-up's own poll sets how often and how long it asks).
//
// Remote values are taken only when they are finite numbers; the delays are
// held to 0 … 3600 s; anything else keeps the current value (logged).
//
// A SingletonBehaviour; main thread only.

#include <functional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "services/ads/AdType.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace AdSettings {
class IAdSdk;
}

namespace Controls {

class AdControls final : public Veldmark::Core::SingletonBehaviour<AdControls> {
 public:
  static void Describe(engine::ComponentType<AdControls>& type);

  static constexpr int kRetries = 2;
  static constexpr double kMaxDelaySeconds = 3600.0;

  // Class-wide readiness announcements: (ready).
  static inline engine::CallbackList<bool> BannerReadyStatusChanged;
  static inline engine::CallbackList<bool> InterstitialReadyStatusChanged;
  static inline engine::CallbackList<bool> RewardedReadyStatusChanged;

  bool showBanner = false;
  int BannerFailLoadTryCount = kRetries;
  int IntersititialFailLoadTryCount = kRetries;
  int RewardedFailLoadCount = kRetries;
  // Seconds before the victory and defeat screens show their continue and
  // retry buttons (whole seconds once read from the remote configuration).
  float ContinueButtonDelay = 2.0f;
  // Least seconds between the end of a rewarded ad and an interstitial.
  float InterstitialAfterRewardedDelay = 20.0f;
  // Whether the game scene checks for a missing connection at start.
  bool NoInternetPopup = false;
  // Ad kinds still settling during start-up.
  int Steps = 0;

  // Subscribes to AdZet and AppManager's connectivity (the installed
  // AdEnvironment) and starts the SDK through AdZet. Does nothing when the
  // SDK already started, or without AdZet or AdManager.
  void Initialize();
  bool Initialized() const { return _initialized; }
  // The SDK has started and no kind is still settling.
  bool Done() const { return _initialized && Steps <= 0; }

  bool BannerReady() const;
  bool InterstitialReady() const;
  bool RewardedVideoReady() const;

  // Flips showBanner and shows or hides a loaded banner.
  void ToggleBannerAd();
  // onSuccess runs once when the ad grants its reward; onFail runs once when
  // the ad closes or fails to show, also after a reward, and at once when no
  // ad is loaded. Either may be empty.
  void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFail);
  void ShowInterstitial();

  // Connectivity changed (subscribed to the environment's list).
  void AppManagerOnStateChanged();

 protected:
  void OnDestroyed() override;

 private:
  void OnInitialized();
  void OnBannerReady(std::string network, double ecpm);
  void OnBannerFail(std::string error);
  void OnInterstitialReady(std::string network, double ecpm);
  void OnInterstitialFail(std::string error);
  void OnRewardedReady(std::string network, double ecpm);
  void OnRewardedFail(std::string error);
  void ReadRemoteValues(const AdSettings::IAdSdk* sdk);
  void StartSettling(Managers::AdType type, bool loadSent);
  void Settled(Managers::AdType type);

  bool _initialized = false;
  bool subscribed_ = false;
  bool settling_[3] = {false, false, false};
};

}  // namespace Controls
