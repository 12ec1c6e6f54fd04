#pragma once
// An inert ad-mediation adapter: every operation does nothing, no ad is ever
// ready and no event is raised. The game does not create it.

#include "engine/core/Component.h"
#include "services/ads/IAdMediation.h"

namespace AdSettings {

class DefaultMediation final : public engine::Component, public IAdMediation {
 public:
  void LoadBanner() override {}
  void HideBanner() override {}
  bool IsBannerReady() const override { return false; }
  void ShowBanner() override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded() override {}
  AdMediationEvents& Events() override { return events_; }
  void SetAttributionData(const std::string&) override {}
  void SetConfig(const ISettings&) override {}

 private:
  AdMediationEvents events_;
};

}  // namespace AdSettings
