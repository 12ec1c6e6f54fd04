/*
 * Relays between the game and one mediation adapter: requests go down through adMediation_, and
 * the adapter's events come back through the handlers bound in Subscribe, which raise the V lists.
 * Beyond relaying, it tracks one pending show for each full-screen kind, and FinishInterstitial
 * and FinishRewarded settle it. The handlers that end a show resume the game first, then raise the
 * list, then report to the caller. Initialize or UseMediation has to come before the first
 * request; without an adapter a load is dropped and a show fails at once.
 */
#include "services/ads/AdZet.h"

#include <utility>

#include "core/Utilities.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "services/ads/AdmostMediation.h"

namespace AdSettings {

// The first instance claims instance_; a later one returns before it is marked to survive scene
// loads, so only the claimed one is kept.
void AdZet::OnCreated() {
  if (instance_ && instance_.Get() != this) {
    GetWorld().Destroy(&Object());
    return;
  }
  instance_ = this;
  GetWorld().MarkSurvivesSceneLoads(Object());
}

void AdZet::OnDestroyed() {
  // A duplicate is torn down through here too, and must not clear the reference to the instance
  // that stays.
  if (instance_.Get() == this) instance_.Reset();
}

void AdZet::Initialize() {
  // Also true after UseMediation, so an adapter supplied that way keeps this from adding another.
  if (adMediation_ != nullptr) return;
  AdmostMediation* adapter = Object().AddComponent<AdmostMediation>();
  adMediation_ = adapter;
  // Subscribing comes before SetConfig because that call starts the SDK; an event raised during
  // the start would otherwise find no handler.
  Subscribe(*adapter);
  adapter->SetConfig(adZetSettings.admostSettings);
}

void AdZet::UseMediation(IAdMediation& mediation) {
  adMediation_ = &mediation;
  Subscribe(mediation);
}

// Ties each adapter event to its handler. An event left out here would never reach its V list,
// since nothing else in this class calls the handlers.
void AdZet::Subscribe(IAdMediation& mediation) {
  using engine::Callback;
  AdMediationEvents& e = mediation.Events();
  e.IOnBannerReady.Add(Callback<std::string, double>::Bind(this, &AdZet::OnBannerReady));
  e.IOnBannerFail.Add(Callback<std::string>::Bind(this, &AdZet::OnBannerFail));
  e.IOnBannerClick.Add(Callback<std::string>::Bind(this, &AdZet::OnBannerClick));
  e.IOnInterstitialReady.Add(
      Callback<std::string, double>::Bind(this, &AdZet::OnInterstitialReady));
  e.IOnInterstitialFail.Add(Callback<std::string>::Bind(this, &AdZet::OnInterstitialFail));
  e.IOnInterstitialShow.Add(Callback<>::Bind(this, &AdZet::OnInterstitialShow));
  e.IOnInterstitialFailToShow.Add(
      Callback<std::string>::Bind(this, &AdZet::OnInterstitialFailToShow));
  e.IOnInterstitialClick.Add(Callback<std::string>::Bind(this, &AdZet::OnInterstitialClick));
  e.IOnInterstitialDismiss.Add(Callback<>::Bind(this, &AdZet::OnInterstitialDismiss));
  e.IOnInterstitialStatusChange.Add(
      Callback<std::int32_t>::Bind(this, &AdZet::OnInterstitialStatusChange));
  e.IOnRewardedReady.Add(Callback<std::string, double>::Bind(this, &AdZet::OnVideoReady));
  e.IOnRewardedFail.Add(Callback<std::string>::Bind(this, &AdZet::OnVideoFail));
  e.IOnRewardedShow.Add(Callback<>::Bind(this, &AdZet::OnVideoShow));
  e.IOnRewardedFailToShow.Add(Callback<std::string>::Bind(this, &AdZet::OnVideoFailToShow));
  e.IOnRewardedClick.Add(Callback<std::string>::Bind(this, &AdZet::OnVideoClick));
  e.IOnRewardedComplete.Add(Callback<>::Bind(this, &AdZet::OnVideoComplete));
  e.IOnRewardedDismiss.Add(Callback<>::Bind(this, &AdZet::OnVideoDismiss));
  e.IOnRewardedStatusChange.Add(Callback<std::int32_t>::Bind(this, &AdZet::OnVideoStatusChange));
  e.IInitialized.Add(Callback<>::Bind(this, &AdZet::OnInitialized));
}

// --- Requests ------------------------------------------------------------------

void AdZet::LoadBanner() {
  // Without an adapter the load vanishes silently: neither the ready nor the fail list is raised.
  if (adMediation_ != nullptr) adMediation_->LoadBanner();
}
void AdZet::ShowBanner() {
  if (adMediation_ != nullptr) adMediation_->ShowBanner();
}
void AdZet::HideBanner() {
  if (adMediation_ != nullptr) adMediation_->HideBanner();
}
void AdZet::LoadInterstitial() {
  if (adMediation_ != nullptr) adMediation_->LoadInterstitial();
}
void AdZet::LoadRewardedVideo() {
  if (adMediation_ != nullptr) adMediation_->LoadRewarded();
}
bool AdZet::IsBannerReady() const {
  return adMediation_ != nullptr && adMediation_->IsBannerReady();
}
bool AdZet::IsInterstitialReady() const {
  return adMediation_ != nullptr && adMediation_->IsInterstitialReady();
}
bool AdZet::IsRewardedVideoReady() const {
  return adMediation_ != nullptr && adMediation_->IsRewardedReady();
}

// The callback and the pending flag are stored before the adapter is called, because a failure
// reported from inside that call must already find them.
void AdZet::ShowInterstitial(std::function<void(bool)> callback) {
  interCallback = std::move(callback);
  interShowPending_ = true;
  if (adMediation_ != nullptr) {
    adMediation_->ShowInterstitial();
  } else {
    // No event will come without an adapter, so the caller gets false before this method returns.
    FinishInterstitial(false);
  }
}

void AdZet::ShowRewardedVideo(std::function<void(bool)> grantCallback,
                              std::function<void(bool)> dismissCallback) {
  // Replaces whatever the previous show left, including a grant callback whose reward never came.
  rewardGrantedCallback = std::move(grantCallback);
  rewardDismissCallback = std::move(dismissCallback);
  rewardShowPending_ = true;
  if (adMediation_ != nullptr) {
    adMediation_->ShowRewarded();
  } else {
    // Reports false to the dismiss callback and discards the grant callback.
    FinishRewarded(false);
  }
}

void AdZet::SetAttributionData(const std::string& adId) {
  try {
    // A std::exception from the adapter ends here as a printed line, so the caller carries on.
    if (adMediation_ != nullptr) adMediation_->SetAttributionData(adId);
  } catch (const std::exception& e) {
    Veldmark::Core::Utilities::Print(this, e.what());
  }
}

// --- Pause ---------------------------------------------------------------------

void AdZet::Pause() {
  if (gameState != nullptr) gameState->PauseGame();
}
void AdZet::Resume() {
  if (gameState != nullptr) gameState->ResumeGame();
}

// The pending flag lets the first final report win: a failure to show followed by a dismissal
// calls back once, with false. With no show pending it does nothing.
void AdZet::FinishInterstitial(bool shown) {
  if (!interShowPending_) return;
  interShowPending_ = false;
  // Flag and callback are emptied before the call, since the callback may start the next show;
  // clearing them afterwards would wipe what that show had just stored.
  std::function<void(bool)> callback = std::exchange(interCallback, {});
  if (callback) callback(shown);
}

// Settles the dismiss side of a show; the grant side is paid by OnVideoComplete. Reward then close
// gives grant(true), dismiss(true); close then reward gives the same two calls in reverse; a
// failure gives dismiss(false) alone.
void AdZet::FinishRewarded(bool closed) {
  if (!rewardShowPending_) return;
  rewardShowPending_ = false;
  // A show that failed can grant nothing later; a closed one keeps its grant
  // callback for a reward reported after the close.
  if (!closed) rewardGrantedCallback = {};
  std::function<void(bool)> callback = std::exchange(rewardDismissCallback, {});
  if (callback) callback(closed);
}

// --- Adapter events ------------------------------------------------------------

void AdZet::OnInitialized() {
  VOnInitialized.Invoke();
}
void AdZet::OnBannerReady(std::string network, double ecpm) {
  VOnBannerReady.Invoke(network, ecpm);
}
void AdZet::OnBannerFail(std::string error) {
  VOnBannerFail.Invoke(error);
}
void AdZet::OnBannerClick(std::string network) {
  VOnBannerClick.Invoke(network);
}
void AdZet::OnInterstitialReady(std::string network, double ecpm) {
  VOnInterstitialReady.Invoke(network, ecpm);
}
void AdZet::OnInterstitialFail(std::string error) {
  VOnInterstitialFail.Invoke(error);
  // Has an effect only while a show is pending; an ordinary failed load stops at the list.
  FinishInterstitial(false);
}
void AdZet::OnInterstitialShow() {
  Pause();
  VOnInterstitialShow.Invoke();
}
void AdZet::OnInterstitialFailToShow(std::string error) {
  // Runs whether or not OnInterstitialShow came first, so gameState has to accept a resume without
  // an earlier pause.
  Resume();
  VOnInterstitialFailToShow.Invoke(error);
  FinishInterstitial(false);
}
void AdZet::OnInterstitialClick(std::string network) {
  VOnInterstitialClick.Invoke(network);
}
void AdZet::OnInterstitialDismiss() {
  // Resuming first means that the list's subscribers and the caller's callback run with the pause
  // already lifted.
  Resume();
  VOnInterstitialDismiss.Invoke();
  FinishInterstitial(true);
}
void AdZet::OnInterstitialStatusChange(std::int32_t status) {
  VOnInterstitialStatusChange.Invoke(status);
}
void AdZet::OnVideoReady(std::string network, double ecpm) {
  VOnRewardedReady.Invoke(network, ecpm);
}
void AdZet::OnVideoFail(std::string error) {
  VOnRewardedFail.Invoke(error);
  FinishRewarded(false);
}
void AdZet::OnVideoShow() {
  Pause();
  VOnRewardedShow.Invoke();
}
void AdZet::OnVideoFailToShow(std::string error) {
  Resume();
  VOnRewardedFailToShow.Invoke(error);
  FinishRewarded(false);
}
void AdZet::OnVideoClick(std::string network) {
  VOnRewardedClick.Invoke(network);
}
void AdZet::OnVideoComplete() {
  // At most one reward a show, whenever it is reported.
  if (std::function<void(bool)> grant = std::exchange(rewardGrantedCallback, {})) grant(true);
  VOnRewardedComplete.Invoke();
}
void AdZet::OnVideoDismiss() {
  Resume();
  VOnRewardedDismiss.Invoke();
  // True means closed, not rewarded: a player who leaves early gets this call and no grant.
  FinishRewarded(true);
}
void AdZet::OnVideoStatusChange(std::int32_t status) {
  VOnRewardedStatusChange.Invoke(status);
}

}  // namespace AdSettings
