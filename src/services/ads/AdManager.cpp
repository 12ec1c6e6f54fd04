/*
 * Stands between the game and AdZet, letting loads and shows through only when its own records
 * allow it. Load checks connectivity, the environment's switch for the kind and adRequests, then
 * lists the kind; the show methods check adStatus. AdZet's events keep both records up to date:
 * ready marks a kind loaded, while failure and dismissal clear it and free it for a new request.
 * Initialize needs an existing AdZet, since without those events nothing would ever count as
 * loaded.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <utility>

#include "core/Utilities.h"
#include "engine/log/Log.h"
#include "services/ads/AdZet.h"

namespace Managers {
namespace {

// Built on first use, so it can be called at any point of start-up. Until SetEnvironment is
// called, it holds a default AdEnvironment.
AdEnvironment& Installed() {
  static AdEnvironment environment;
  return environment;
}

}  // namespace

void AdManager::SetEnvironment(AdEnvironment environment) {
  Installed() = std::move(environment);
}

// Gives a reference to the one installed object, so a later SetEnvironment shows through a
// reference already held.
const AdEnvironment& AdManager::Environment() {
  return Installed();
}

bool AdManager::Online() {
  const AdEnvironment& e = Installed();
  // An environment without a connectivity check counts as online.
  return !e.online || e.online();
}

void AdManager::Initialize() {
  // Starts every kind as not loaded, even when there is no AdZet to subscribe to.
  adStatus = {{AdType::Banner, false}, {AdType::Interstitial, false}, {AdType::Rewarded, false}};
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  if (zet == nullptr) return;
  using engine::Callback;
  zet->VOnBannerReady.Add(Callback<std::string, double>::Bind(this, &AdManager::OnBannerReady));
  zet->VOnBannerFail.Add(Callback<std::string>::Bind(this, &AdManager::OnBannerFail));
  zet->VOnBannerClick.Add(Callback<std::string>::Bind(this, &AdManager::OnBannerClick));
  zet->VOnInterstitialReady.Add(
      Callback<std::string, double>::Bind(this, &AdManager::OnInterstitialReady));
  zet->VOnInterstitialFail.Add(Callback<std::string>::Bind(this, &AdManager::OnInterstitialFail));
  zet->VOnInterstitialShow.Add(Callback<>::Bind(this, &AdManager::OnInterstitialShow));
  zet->VOnInterstitialFailToShow.Add(
      Callback<std::string>::Bind(this, &AdManager::OnInterstitialFailToShow));
  zet->VOnInterstitialClick.Add(Callback<std::string>::Bind(this, &AdManager::OnInterstitialClick));
  zet->VOnInterstitialDismiss.Add(Callback<>::Bind(this, &AdManager::OnInterstitialDismiss));
  zet->VOnRewardedReady.Add(Callback<std::string, double>::Bind(this, &AdManager::OnVideoReady));
  zet->VOnRewardedFail.Add(Callback<std::string>::Bind(this, &AdManager::OnVideoFail));
  zet->VOnRewardedShow.Add(Callback<>::Bind(this, &AdManager::OnVideoShow));
  zet->VOnRewardedClick.Add(Callback<std::string>::Bind(this, &AdManager::OnVideoClick));
  zet->VOnRewardedDismiss.Add(Callback<>::Bind(this, &AdManager::OnVideoDismiss));
  zet->VOnRewardedComplete.Add(Callback<>::Bind(this, &AdManager::OnVideoComplete));
  zet->VOnRewardedFailToShow.Add(Callback<std::string>::Bind(this, &AdManager::OnVideoFailToShow));
}

// A kind with no entry, as before Initialize, counts as not loaded; find is used because
// operator[] would add an entry and cannot be called on a const map.
bool AdManager::Loaded(AdType type) const {
  auto it = adStatus.find(type);
  return it != adStatus.end() && it->second;
}

bool AdManager::Requested(AdType type) const {
  return std::find(adRequests.begin(), adRequests.end(), type) != adRequests.end();
}

// Removing a kind that is not listed does nothing. Handlers rely on this, because one rewarded ad
// can bring both a completion and a dismissal.
void AdManager::RemoveOne(AdType type) {
  auto it = std::find(adRequests.begin(), adRequests.end(), type);
  if (it != adRequests.end()) adRequests.erase(it);
}

// --- Loads: online, switched on and not already requested ------------------------

bool AdManager::Load(AdType type, bool enabled) {
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  // False means that no request was sent, for whichever reason; AdControls uses it to decide
  // whether an event is worth waiting for.
  if (zet == nullptr || !Online() || !enabled || Requested(type)) return false;
  switch (type) {
    case AdType::Banner:
      zet->LoadBanner();
      break;
    case AdType::Interstitial:
      zet->LoadInterstitial();
      break;
    case AdType::Rewarded:
      zet->LoadRewardedVideo();
      break;
  }
  // The kind stays listed after its ad is ready, so a loaded, unused ad also blocks a new request:
  // once a banner is ready, LoadBanner returns false until a banner failure takes it off the list.
  // True tells the caller that the load was sent, not that an ad has arrived.
  adRequests.push_back(type);
  return true;
}

bool AdManager::LoadBanner() {
  return Load(AdType::Banner, Installed().bannerEnabled);
}
bool AdManager::LoadInterstitial() {
  return Load(AdType::Interstitial, Installed().interstitialEnabled);
}
bool AdManager::LoadRewardedVideo() {
  return Load(AdType::Rewarded, Installed().rewardedEnabled);
}

// --- Shows -----------------------------------------------------------------------

void AdManager::ShowBanner() {
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  if (Loaded(AdType::Banner) && zet != nullptr) {
    zet->ShowBanner();
  } else {
    Veldmark::Core::Utilities::Print(this, "Show Banner - Not Ready - Return");
  }
}

void AdManager::HideBanner() {
  // Not tied to adStatus, unlike showing: hiding is passed on even when no banner counts as
  // loaded.
  if (AdSettings::AdZet* zet = AdSettings::AdZet::Instance()) zet->HideBanner();
}

void AdManager::ShowInterstitial(std::function<void(bool)> callback) {
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  if (Loaded(AdType::Interstitial) && zet != nullptr) {
    zet->ShowInterstitial(std::move(callback));
    return;
  }
  Veldmark::Core::Utilities::Print(this, "Show Interstitial - Not Ready - Return");
  // Runs the callback at once so that a caller waiting for the ad to close still carries on. The
  // test matters because calling an empty std::function throws.
  if (callback) callback(false);
}

void AdManager::ShowRewardedVideo(std::function<void(bool)> grantCallback,
                                  std::function<void(bool)> dismissCallback) {
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  if (Loaded(AdType::Rewarded) && zet != nullptr) {
    zet->ShowRewardedVideo(std::move(grantCallback), std::move(dismissCallback));
    return;
  }
  // Nothing is granted without an ad: the caller's failure path runs.
  engine::Log::Infof("Show RewardedVideo - Not Ready - Return");
  // Both callbacks run, the grant first, so a grant callback must look at its argument and not
  // take the call itself as a reward.
  if (grantCallback) grantCallback(false);
  if (dismissCallback) dismissCallback(false);
}

void AdManager::SetAttributionData(const std::string& adId) {
  try {
    if (AdSettings::AdZet* zet = AdSettings::AdZet::Instance()) zet->SetAttributionData(adId);
  } catch (const std::exception& e) {
    // A standard exception from AdZet is logged and goes no further, so failing attribution does
    // not interrupt the caller.
    engine::Log::Infof("{}", e.what());
  }
}

// --- Events ----------------------------------------------------------------------

void AdManager::OnBannerReady(std::string, double) {
  // The request stays in adRequests on purpose of the check in Load: a second banner is not
  // fetched while this one is held.
  adStatus[AdType::Banner] = true;
}
void AdManager::OnBannerFail(std::string) {
  adStatus[AdType::Banner] = false;
  // Out of the requests, so a retry can load again.
  RemoveOne(AdType::Banner);
}
// Clicks change neither the loaded status nor the requests.
void AdManager::OnBannerClick(std::string) {}
void AdManager::OnInterstitialReady(std::string, double) {
  adStatus[AdType::Interstitial] = true;
}
void AdManager::OnInterstitialFail(std::string) {
  adStatus[AdType::Interstitial] = false;
  RemoveOne(AdType::Interstitial);
}
void AdManager::OnInterstitialShow() {}
void AdManager::OnInterstitialFailToShow(std::string) {
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  // A failed show may leave the ad usable, so AdZet is asked again instead of assuming it is gone.
  // The request is dropped either way, which allows a new load.
  adStatus[AdType::Interstitial] = zet != nullptr && zet->IsInterstitialReady();
  RemoveOne(AdType::Interstitial);
}
void AdManager::OnInterstitialClick(std::string) {}
void AdManager::OnInterstitialDismiss() {
  // The ad is used up. Nothing is reloaded here; the callback in AdControls::ShowInterstitial asks
  // for the next one, which Load accepts only once the kind is off the list.
  adStatus[AdType::Interstitial] = false;
  RemoveOne(AdType::Interstitial);
}
void AdManager::OnVideoReady(std::string, double) {
  adStatus[AdType::Rewarded] = true;
}
void AdManager::OnVideoFail(std::string) {
  adStatus[AdType::Rewarded] = false;
  RemoveOne(AdType::Rewarded);
}
void AdManager::OnVideoShow() {}
void AdManager::OnVideoFailToShow(std::string) {
  // Unlike an interstitial, a rewarded ad that failed to show counts as gone without asking AdZet.
  adStatus[AdType::Rewarded] = false;
  RemoveOne(AdType::Rewarded);
}
void AdManager::OnVideoClick(std::string) {}
// Takes the kind off the list when the ad completes, before its dismissal, so that a reload asked
// for from the grant callback is not refused as already requested. The loaded status is left to
// the dismissal.
void AdManager::OnVideoComplete() {
  RemoveOne(AdType::Rewarded);
}
void AdManager::OnVideoDismiss() {
  adStatus[AdType::Rewarded] = false;
  RemoveOne(AdType::Rewarded);
  // Has to follow RemoveOne, or Load would still find the old request and refuse. Rewarded ads are
  // the one kind that AdManager reloads by itself.
  LoadRewardedVideo();
}

}  // namespace Managers
