#pragma once
// What the mediation adapter calls on an ad-mediation SDK, by role: start with
// a configuration and a set of listeners, banner, interstitial and rewarded
// ads, readiness, the app's life, the attribution id and remote values.
//
// The SDK answers through the listeners, on the main thread, never from
// inside the call that caused the answer. Main thread only.

#include <functional>
#include <string>

namespace AdSettings {

struct AdSdkConfig {
  std::string applicationIdAndroid, bannerIdAndroid, interstitialIdAndroid, rewardedIdAndroid;
  std::string applicationIdIOS, bannerIdIOS, interstitialIdIOS, rewardedIdIOS;
  // "1" or "0".
  std::string subjectToGDPR = "0";
  std::string subjectToCCPA = "0";
  std::string userConsent = "0";
};

// Every callback may be empty.
struct AdSdkListener {
  std::function<void(bool ok, const std::string& error)> initialized;
  std::function<void(const std::string& consentType)> privacyConsentRequired;
  std::function<void(const std::string& network, double ecpm)> bannerReady;
  std::function<void(const std::string& error)> bannerFail;
  std::function<void(const std::string& network)> bannerClick;
  std::function<void(const std::string& network, double ecpm)> interstitialReady;
  std::function<void(const std::string& error)> interstitialFail;
  std::function<void()> interstitialShow;
  std::function<void()> interstitialFailToShow;
  std::function<void(const std::string& network)> interstitialClick;
  std::function<void()> interstitialDismiss;
  std::function<void(int status)> interstitialStatusChange;
  std::function<void(const std::string& network, double ecpm)> rewardedReady;
  std::function<void(const std::string& error)> rewardedFail;
  std::function<void()> rewardedShow;
  std::function<void()> rewardedFailToShow;
  std::function<void(const std::string& network)> rewardedClick;
  std::function<void()> rewardedComplete;
  std::function<void()> rewardedDismiss;
  std::function<void(int status)> rewardedStatusChange;
};

class IAdSdk {
 public:
  virtual ~IAdSdk() = default;

  virtual void Start(const AdSdkConfig& config, AdSdkListener listener) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void LoadBanner() = 0;  // at the bottom of the screen
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadRewarded() = 0;
  virtual void ShowRewarded() = 0;
  virtual bool IsRewardedReady() const = 0;

  // The app's life.
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual void StartApp() = 0;
  virtual void Resume() = 0;
  virtual void Destroy() = 0;

  virtual void SetAttributionUserId(const std::string& id) = 0;

  // Remote configuration: the stored value of `key`, or `fallback` when the
  // key is absent or holds another type.
  virtual double RemoteDouble(const std::string& key, double fallback) const = 0;
  virtual bool RemoteBool(const std::string& key, bool fallback) const = 0;
};

}  // namespace AdSettings
