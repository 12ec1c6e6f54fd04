#pragma once
// The single ad facade the rest of the game talks to (through AdManager): it
// owns the mediation adapter (AdmostMediation, made by Initialize), forwards
// loads, shows and readiness queries to it, raises its own list for each of
// the adapter's events, pauses the game while a full-screen ad is up and
// hands the result of a shown ad to the caller.
//
// Shown-ad callbacks are kept only for the show they belong to:
// - the interstitial's callback gets the final report of its show (true on
//   dismissal, false on a failure to show, or a load failure while the show
//   is pending) and is then cleared;
// - the rewarded grant callback runs at most once per show, whenever the
//   reward arrives (before or after the close); the dismiss callback runs
//   once, at the close (true) or at a failure to show (false, also a load
//   failure while the show is pending), and is then cleared.
// So a later load failure never reaches an old screen's callback. A show's
// final report reaches the caller after the lists are raised, so the ad
// manager has closed the request before the caller asks for the next ad.
//
// One per app (a second one destroys itself), surviving scene loads.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "services/ads/AdZetSettings.h"
#include "services/ads/IAdMediation.h"

namespace AdSettings {

// Pauses the game while a full-screen ad is on screen and gives it back its
// own state afterwards.
class IAdPause {
 public:
  virtual ~IAdPause() = default;
  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
};

class AdZet final : public engine::Component {
 public:
  static AdZet* Instance() { return instance_.Get(); }

  AdZetSettings adZetSettings;
  AdmostSettings settings;  // not read
  // Set by whoever sets up the ads; null: full-screen ads do not pause.
  IAdPause* gameState = nullptr;

  // Adds the adapter to this object, subscribes to its events and sets its
  // configuration, which starts the SDK. A second call does nothing.
  void Initialize();
  // The adapter; null before Initialize (calls that need it do nothing).
  IAdMediation* Mediation() const { return adMediation_; }

  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial();
  void LoadRewardedVideo();
  bool IsBannerReady() const;
  bool IsInterstitialReady() const;
  bool IsRewardedVideoReady() const;
  void ShowInterstitial(std::function<void(bool)> callback);
  void ShowRewardedVideo(std::function<void(bool)> grantCallback,
                         std::function<void(bool)> dismissCallback);
  void SetAttributionData(const std::string& adId);

  engine::CallbackList<> VOnInitialized;
  engine::CallbackList<std::string, double> VOnBannerReady;
  engine::CallbackList<std::string> VOnBannerFail;
  engine::CallbackList<std::string> VOnBannerClick;
  engine::CallbackList<std::string, double> VOnInterstitialReady;
  engine::CallbackList<std::string> VOnInterstitialFail;
  engine::CallbackList<> VOnInterstitialShow;
  engine::CallbackList<std::string> VOnInterstitialFailToShow;
  engine::CallbackList<std::string> VOnInterstitialClick;
  engine::CallbackList<> VOnInterstitialDismiss;
  engine::CallbackList<std::int32_t> VOnInterstitialStatusChange;
  engine::CallbackList<std::string, double> VOnRewardedReady;
  engine::CallbackList<std::string> VOnRewardedFail;
  engine::CallbackList<> VOnRewardedShow;
  engine::CallbackList<std::string> VOnRewardedFailToShow;
  engine::CallbackList<std::string> VOnRewardedClick;
  engine::CallbackList<> VOnRewardedComplete;
  engine::CallbackList<> VOnRewardedDismiss;
  engine::CallbackList<std::int32_t> VOnRewardedStatusChange;

  // Adapter events (public so a test can drive an adapter of its own).
  void OnInitialized();
  void OnBannerReady(std::string network, double ecpm);
  void OnBannerFail(std::string error);
  void OnBannerClick(std::string network);
  void OnInterstitialReady(std::string network, double ecpm);
  void OnInterstitialFail(std::string error);
  void OnInterstitialShow();
  void OnInterstitialFailToShow(std::string error);
  void OnInterstitialClick(std::string network);
  void OnInterstitialDismiss();
  void OnInterstitialStatusChange(std::int32_t status);
  void OnVideoReady(std::string network, double ecpm);
  void OnVideoFail(std::string error);
  void OnVideoShow();
  void OnVideoFailToShow(std::string error);
  void OnVideoClick(std::string network);
  void OnVideoComplete();
  void OnVideoDismiss();
  void OnVideoStatusChange(std::int32_t status);

  // Uses `mediation` (not owned; it must outlive this) instead of making the
  // adapter: tests drive the facade through an adapter of their own.
  void UseMediation(IAdMediation& mediation);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Subscribe(IAdMediation& mediation);
  void Pause();
  void Resume();
  void FinishInterstitial(bool shown);
  void FinishRewarded(bool closed);

  static inline engine::Ref<AdZet> instance_{};
  IAdMediation* adMediation_ = nullptr;
  std::function<void(bool)> interCallback;
  std::function<void(bool)> rewardGrantedCallback;
  std::function<void(bool)> rewardDismissCallback;
  bool interShowPending_ = false;
  bool rewardShowPending_ = false;
};

}  // namespace AdSettings
