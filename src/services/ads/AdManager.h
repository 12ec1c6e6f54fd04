#pragma once
// Keeps, per ad kind, whether an ad is loaded (adStatus) and whether a load
// is outstanding (adRequests); sends loads to AdZet only while online and for
// a kind that is switched on and not already requested; answers at once a
// show that has no loaded ad (failure: nothing is granted).
//
// Connectivity and the remote switches come from the AdEnvironment that
// whoever sets up the ads installs (SetEnvironment); without one the game
// counts as online with every kind switched on.
//
// A MonoSingleton; main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Callback.h"
#include "services/ads/AdType.h"

namespace Managers {

struct AdEnvironment {
  std::function<bool()> online;  // empty: online
  bool bannerEnabled = true;
  bool interstitialEnabled = true;
  bool rewardedEnabled = true;
  // Raised after connectivity changed (the ad controls follow it); may be null.
  engine::CallbackList<>* stateChanged = nullptr;
};

class AdManager final : public Veldmark::Core::MonoSingleton<AdManager> {
 public:
  using AdType = Managers::AdType;

  static void SetEnvironment(AdEnvironment environment);
  static const AdEnvironment& Environment();
  static bool Online();

  // Marks every kind not loaded and subscribes to AdZet's lists. Needs
  // AdZet::Instance(); without it nothing is subscribed.
  void Initialize();

  // Each returns whether a load was sent.
  bool LoadBanner();
  bool LoadInterstitial();
  bool LoadRewardedVideo();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial(std::function<void(bool)> callback);
  void ShowRewardedVideo(std::function<void(bool)> grantCallback,
                         std::function<void(bool)> dismissCallback);
  void SetAttributionData(const std::string& adId);

  bool Loaded(AdType type) const;
  bool Requested(AdType type) const;
  const std::vector<AdType>& Requests() const { return adRequests; }

 private:
  void OnBannerReady(std::string, double);
  void OnBannerFail(std::string);
  void OnBannerClick(std::string);
  void OnInterstitialReady(std::string, double);
  void OnInterstitialFail(std::string);
  void OnInterstitialShow();
  void OnInterstitialFailToShow(std::string);
  void OnInterstitialClick(std::string);
  void OnInterstitialDismiss();
  void OnVideoReady(std::string, double);
  void OnVideoFail(std::string);
  void OnVideoShow();
  void OnVideoFailToShow(std::string);
  void OnVideoClick(std::string);
  void OnVideoComplete();
  void OnVideoDismiss();
  bool Load(AdType type, bool enabled);
  void RemoveOne(AdType type);

  std::vector<AdType> adRequests;
  std::map<AdType, bool> adStatus;
};

}  // namespace Managers
