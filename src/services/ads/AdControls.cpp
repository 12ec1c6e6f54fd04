#include "services/ads/AdControls.h"

#include <utility>

#include "engine/reflect/ComponentRegistry.h"

namespace Controls {

void AdControls::Describe(engine::ComponentType<AdControls>& type) {
  type.Field("ContinueButtonDelay", &AdControls::ContinueButtonDelay);
  type.Field("InterstitialAfterRewardedDelay", &AdControls::InterstitialAfterRewardedDelay);
  type.Field("NoInternetPopup", &AdControls::NoInternetPopup);
}

void AdControls::ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFail) {
  if (!rewardedReady_ || rewardedShowing_) {
    onFail.Invoke();
    return;
  }
  rewardedShowing_ = true;
  ++rewardedShown_;
  pendingSuccess_ = std::move(onSuccess);
  pendingFail_ = std::move(onFail);
  SetRewardedVideoReady(false);
}

void AdControls::ShowInterstitial() {
  if (!interstitialReady_) return;
  ++interstitialsShown_;
  SetInterstitialReady(false);
}

void AdControls::SetRewardedVideoReady(bool ready) {
  if (rewardedReady_ == ready) return;
  rewardedReady_ = ready;
  RewardedReadyStatusChanged.Invoke(ready);
}

void AdControls::SetInterstitialReady(bool ready) {
  if (interstitialReady_ == ready) return;
  interstitialReady_ = ready;
  InterstitialReadyStatusChanged.Invoke(ready);
}

bool AdControls::CompleteRewardedVideo(bool success) {
  if (!rewardedShowing_) return false;
  rewardedShowing_ = false;
  engine::Callback<> onSuccess = std::exchange(pendingSuccess_, {});
  engine::Callback<> onFail = std::exchange(pendingFail_, {});
  (success ? onSuccess : onFail).Invoke();
  return true;
}

}  // namespace Controls
