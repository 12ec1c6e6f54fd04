#pragma once
// The adapter to the ad-mediation SDK: starts it with the identifiers of
// AdmostSettings and the consent flags of AdZetHelpers, forwards requests,
// turns its callbacks into the adapter's events (with "<AMRSDK> " trace
// lines), keeps whether a banner is loaded, and follows the app's pause,
// resume and quit. The SDK is the world's SimulatedAdSdk, found when the
// configuration is set; without one the start fails (traced) and every
// request does nothing. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdZetSettings.h"
#include "services/ads/IAdMediation.h"

namespace AdSettings {

class SimulatedAdSdk;

class AdmostMediation final : public engine::Component, public IAdMediation {
 public:
  void LoadBanner() override;
  void HideBanner() override;
  bool IsBannerReady() const override { return _bannerReady; }
  void ShowBanner() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void LoadRewarded() override;
  bool IsRewardedReady() const override;
  void ShowRewarded() override;
  AdMediationEvents& Events() override { return events_; }
  void SetAttributionData(const std::string& adId) override;
  // Keeps the settings (an AdmostSettings) and starts the SDK.
  void SetConfig(const ISettings& conf) override;

  // The SDK in use; null before SetConfig or when the world has none.
  SimulatedAdSdk* Sdk() const { return sdk_.Get(); }

  AdmostSettings settings;

 protected:
  void OnAppPaused(bool paused) override;
  void OnAppQuitting() override;

 private:
  void OnInitialized(bool ok, const std::string& error);
  void PrivacyConsentRequired(const std::string& consentType);

  AdMediationEvents events_;
  engine::Ref<SimulatedAdSdk> sdk_;
  bool _bannerReady = false;
};

}  // namespace AdSettings
