/*
 * Connects the ad SDK found in the world to this adapter's event lists. SetConfig has to run
 * first: it finds the SDK, builds its configuration from the settings and the stored consent
 * flags, fills in the listeners and starts it. From then on loads and shows go straight to sdk_,
 * and the answers return through the listeners, which print a line and raise the matching list.
 * While sdk_ is empty, requests reach nothing and the readiness queries for full-screen ads give
 * false.
 */
#include "services/ads/AdmostMediation.h"

#include <fmt/core.h>

#include "core/Utilities.h"
#include "engine/core/World.h"
#include "services/ads/AdZetHelpers.h"
#include "services/ads/SimulatedAdSdk.h"

namespace AdSettings {
namespace {

using Veldmark::Core::Utilities;

// Gives the shortest form that reads back as the same number: 0.5 prints as "0.5", where
// std::to_string would give "0.500000".
std::string Ecpm(double ecpm) {
  return fmt::format("{}", ecpm);
}

}  // namespace

void AdmostMediation::SetConfig(const ISettings& conf) {
  // Settings of another type are ignored: the start goes on with the values already held.
  if (const auto* admost = dynamic_cast<const AdmostSettings*>(&conf)) settings = *admost;
  // The only lookup of the SDK, so it has to be in the world by now; the other methods just test
  // sdk_.
  sdk_ = GetWorld().FindFirstObjectOfType<SimulatedAdSdk>();
  if (!sdk_) {
    Utilities::Print(this, "AMRSDK couldn't be initialized. Error: no ad SDK in this build");
    return;
  }
  AdSdkConfig config;
  config.applicationIdAndroid = settings.ApplicationIdAndroid;
  config.bannerIdAndroid = settings.BannerIdAndroid;
  config.interstitialIdAndroid = settings.InterstitialIdAndroid;
  config.rewardedIdAndroid = settings.RewardedVideoIdAndroid;
  config.applicationIdIOS = settings.ApplicationIdIOS;
  config.bannerIdIOS = settings.BannerIdIOS;
  config.interstitialIdIOS = settings.InterstitialIdIOS;
  config.rewardedIdIOS = settings.RewardedVideoIdIOS;
  // The flags are read at this moment and sent as text. A consent never answered goes out as "0",
  // the same as a refusal.
  config.subjectToGDPR = AdZetHelpers::IsGDPRApplicable() ? "1" : "0";
  config.subjectToCCPA = AdZetHelpers::IsCCPAApplicable() ? "1" : "0";
  config.userConsent = AdZetHelpers::AdConsent() ? "1" : "0";

  // The listeners go with this adapter: a callback after it is gone finds
  // nothing to call.
  engine::Ref<AdmostMediation> self = this;
  // Wraps a handler so that it runs only while the adapter exists. `self` and `fn` are captured by
  // value because the SDK calls the result after these locals are gone. The arguments are passed
  // on as lvalues, which the handlers take by value or const reference.
  auto on = [self](auto fn) {
    return [self, fn](auto&&... args) {
      if (AdmostMediation* a = self.Get()) fn(*a, args...);
    };
  };
  AdSdkListener l;
  l.initialized =
      on([](AdmostMediation& a, bool ok, const std::string& e) { a.OnInitialized(ok, e); });
  l.privacyConsentRequired =
      on([](AdmostMediation& a, const std::string& type) { a.PrivacyConsentRequired(type); });
  l.bannerReady = on([](AdmostMediation& a, const std::string& network, double ecpm) {
    Utilities::Print(&a, "<AMRSDK> OnBannerReady: " + network + " with ecpm: " + Ecpm(ecpm));
    // Set before the list is raised, so a subscriber finds the flag up to date. The other two
    // kinds keep no such flag; their readiness is asked of the SDK.
    a._bannerReady = true;
    a.events_.IOnBannerReady.Invoke(network, ecpm);
  });
  l.bannerFail = on([](AdmostMediation& a, const std::string& error) {
    Utilities::Print(&a, "<AMRSDK> OnBannerFail: " + error);
    // A failed load clears the flag even when an earlier one had set it.
    a._bannerReady = false;
    a.events_.IOnBannerFail.Invoke(error);
  });
  l.bannerClick = on([](AdmostMediation& a, const std::string& network) {
    Utilities::Print(&a, "<AMRSDK> OnBannerClick: " + network);
    a.events_.IOnBannerClick.Invoke(network);
  });
  l.interstitialReady = on([](AdmostMediation& a, const std::string& network, double ecpm) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialReady: " + network + " with ecpm: " + Ecpm(ecpm));
    a.events_.IOnInterstitialReady.Invoke(network, ecpm);
  });
  l.interstitialFail = on([](AdmostMediation& a, const std::string& error) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialFail: " + error);
    a.events_.IOnInterstitialFail.Invoke(error);
  });
  l.interstitialShow = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialShow");
    a.events_.IOnInterstitialShow.Invoke();
  });
  l.interstitialFailToShow = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialFailToShow");
    // The SDK's callback brings no reason, but the list carries a string, so subscribers get an
    // empty one.
    a.events_.IOnInterstitialFailToShow.Invoke("");
  });
  l.interstitialClick = on([](AdmostMediation& a, const std::string& network) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialClick: " + network);
    a.events_.IOnInterstitialClick.Invoke(network);
  });
  l.interstitialDismiss = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialDismiss");
    a.events_.IOnInterstitialDismiss.Invoke();
  });
  l.interstitialStatusChange = on([](AdmostMediation& a, int status) {
    Utilities::Print(&a, "<AMRSDK> OnInterstitialStatusChange");
    a.events_.IOnInterstitialStatusChange.Invoke(status);
  });
  l.rewardedReady = on([](AdmostMediation& a, const std::string& network, double ecpm) {
    Utilities::Print(&a, "<AMRSDK> OnVideoReady: " + network + " with ecpm: " + Ecpm(ecpm));
    a.events_.IOnRewardedReady.Invoke(network, ecpm);
  });
  l.rewardedFail = on([](AdmostMediation& a, const std::string& message) {
    Utilities::Print(&a, "<AMRSDK> OnVideoFail called and reason is: " + message);
    a.events_.IOnRewardedFail.Invoke(message);
  });
  l.rewardedShow = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnVideoShow");
    a.events_.IOnRewardedShow.Invoke();
  });
  l.rewardedFailToShow = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnVideoFailToShow");
    a.events_.IOnRewardedFailToShow.Invoke("");
  });
  l.rewardedClick = on([](AdmostMediation& a, const std::string& network) {
    Utilities::Print(&a, "<AMRSDK> OnVideoClick: " + network);
    a.events_.IOnRewardedClick.Invoke(network);
  });
  l.rewardedComplete = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnVideoComplete");
    a.events_.IOnRewardedComplete.Invoke();
  });
  l.rewardedDismiss = on([](AdmostMediation& a) {
    Utilities::Print(&a, "<AMRSDK> OnVideoDismiss");
    // Raised in whatever order the SDK reports close and reward; AdZet copes with either.
    a.events_.IOnRewardedDismiss.Invoke();
  });
  l.rewardedStatusChange = on([](AdmostMediation& a, int status) {
    Utilities::Print(&a, "<AMRSDK> OnVideoStatusChange");
    a.events_.IOnRewardedStatusChange.Invoke(status);
  });
  // Has to stay last: the listener set is moved into the SDK, so a handler assigned to `l`
  // afterwards would not reach it.
  sdk_->Start(config, std::move(l));
}

// A failed start is only printed. No list is raised for it, so whoever waits for IInitialized
// hears nothing.
void AdmostMediation::OnInitialized(bool ok, const std::string& error) {
  if (!ok) {
    Utilities::Print(this, "AMRSDK couldn't be initialized. Error: " + error);
    return;
  }
  events_.IInitialized.Invoke();
}

// Stores which privacy rule applies, at most one at a time: "CCPA" sets that flag and clears the
// other, "GDPR" does the reverse, and any other text clears both. The player's own consent answer
// is left as it is.
void AdmostMediation::PrivacyConsentRequired(const std::string& consentType) {
  Utilities::Print(this, "<AMRSDK> PrivacyConsentRequired : " + consentType);
  // The flags take effect at the SDK's next start.
  if (consentType == "CCPA") {
    // Both flags are written in either branch; otherwise one stored by an earlier report would
    // stay set beside the new one.
    AdZetHelpers::SetIsGDPRApplicable(false);
    AdZetHelpers::SetIsCCPAApplicable(true);
  } else {
    AdZetHelpers::SetIsGDPRApplicable(consentType == "GDPR");
    AdZetHelpers::SetIsCCPAApplicable(false);
  }
}

void AdmostMediation::LoadBanner() {
  Utilities::Print(this, "<AMRSDK> Load Banner");
  // With no SDK the request ends at the printed line, and no fail event follows.
  if (sdk_) sdk_->LoadBanner();
}

void AdmostMediation::HideBanner() {
  Utilities::Print(this, "<AMRSDK> Hide Banner");
  if (sdk_) sdk_->HideBanner();
}

void AdmostMediation::ShowBanner() {
  if (sdk_) sdk_->ShowBanner();
}

void AdmostMediation::LoadInterstitial() {
  Utilities::Print(this, "<AMRSDK> Load Interstitial");
  if (sdk_) sdk_->LoadInterstitial();
}

bool AdmostMediation::IsInterstitialReady() const {
  // Asked anew on each call, so the answer follows the SDK's state and not the last event seen
  // here.
  return sdk_ && sdk_->IsInterstitialReady();
}

void AdmostMediation::ShowInterstitial() {
  Utilities::Print(this, "<AMRSDK> Show Interstitial");
  if (sdk_) sdk_->ShowInterstitial();
}

void AdmostMediation::LoadRewarded() {
  Utilities::Print(this, "<AMRSDK> Load RewardedVideo");
  if (sdk_) sdk_->LoadRewarded();
}

bool AdmostMediation::IsRewardedReady() const {
  return sdk_ && sdk_->IsRewardedReady();
}

void AdmostMediation::ShowRewarded() {
  Utilities::Print(this, "<AMRSDK> Show RewardedVideo");
  if (sdk_) sdk_->ShowRewarded();
}

void AdmostMediation::SetAttributionData(const std::string& adId) {
  if (sdk_) sdk_->SetAttributionUserId(adId);
}

// Passes the app's pause and return to the SDK, with the return undoing the two steps in reverse
// order. Before the SDK has initialized, both are skipped.
void AdmostMediation::OnAppPaused(bool paused) {
  if (!sdk_ || !sdk_->IsInitialized()) return;
  if (paused) {
    sdk_->Pause();
    sdk_->Stop();
  } else {
    sdk_->StartApp();
    sdk_->Resume();
  }
}

void AdmostMediation::OnAppQuitting() {
  // Unlike OnAppPaused this does not ask whether the SDK is initialized, so one still starting is
  // destroyed too.
  if (sdk_) sdk_->Destroy();
}

}  // namespace AdSettings
