#pragma once
// The ad-mediation adapter interface: load, show and readiness of the three
// ad kinds, one callback list per event (subscribe and unsubscribe with Add
// and Remove), the attribution id, the configuration that starts the SDK,
// and the "initialised" list. ISettings marks the per-network settings
// assets. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace AdSettings {

class ISettings {
 public:
  virtual ~ISettings() = default;
};

struct AdMediationEvents {
  engine::CallbackList<std::string, double> IOnBannerReady;
  engine::CallbackList<std::string> IOnBannerFail;
  engine::CallbackList<std::string> IOnBannerClick;
  engine::CallbackList<std::string, double> IOnInterstitialReady;
  engine::CallbackList<std::string> IOnInterstitialFail;
  engine::CallbackList<> IOnInterstitialShow;
  engine::CallbackList<std::string> IOnInterstitialFailToShow;
  engine::CallbackList<std::string> IOnInterstitialClick;
  engine::CallbackList<> IOnInterstitialDismiss;
  engine::CallbackList<std::int32_t> IOnInterstitialStatusChange;
  engine::CallbackList<std::string, double> IOnRewardedReady;
  engine::CallbackList<std::string> IOnRewardedFail;
  engine::CallbackList<> IOnRewardedShow;
  engine::CallbackList<std::string> IOnRewardedFailToShow;
  engine::CallbackList<std::string> IOnRewardedClick;
  engine::CallbackList<> IOnRewardedComplete;
  engine::CallbackList<> IOnRewardedDismiss;
  engine::CallbackList<std::int32_t> IOnRewardedStatusChange;
  engine::CallbackList<> IInitialized;
};

class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerReady() const = 0;
  virtual void ShowBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded() = 0;
  virtual AdMediationEvents& Events() = 0;
  virtual void SetAttributionData(const std::string& adId) = 0;
  virtual void SetConfig(const ISettings& conf) = 0;
};

}  // namespace AdSettings
