/*
 * Mutes the audio for a pause and decides when an ad may be shown. A rewarded request holds a
 * pending flag until its answer, which also stamps the real time that ShowInterstitial later
 * measures its delay from.
 */
#include "gameplay/mission/AdPacing.h"

#include "audio/AudioManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "services/ads/AdControls.h"

namespace Managers {

void MuteForPause(const engine::World& world, bool paused) {
  if (world.FindFirstObjectOfType<AudioManager>() != nullptr) {
    // Resuming passes the player's stored setting, so someone who had muted the game stays muted.
    AudioManager::Instance()->SetMuteStatus(paused ? true : AudioManager::Muted());
  }
}

void AdPacing::ShowRewardedVideo(engine::Component& owner, std::function<void()> onSuccess,
                                 std::function<void()> onFailure) {
  Controls::AdControls* ads = Controls::AdControls::Instance();
  if (ads == nullptr || !ads->RewardedVideoReady() || requested_) {
    if (onFailure) onFailure();
    return;
  }
  // Each answer clears the pending flag and records when the ad ended.
  requested_ = true;
  // The answer writes to this object but is bound to `owner`, so the AdPacing must live as long as
  // the owner.
  auto answered = [this, &owner](const std::function<void()>& next) {
    requested_ = false;
    if (next) next();
    lastWatchedRealTime_ = owner.GetWorld().GetTime().RealNow();
  };
  ads->ShowRewardedVideo(
      engine::Callback<>::Owned(&owner, [answered, onSuccess] { answered(onSuccess); }),
      engine::Callback<>::Owned(&owner, [answered, onFailure] { answered(onFailure); }));
}

void AdPacing::ShowInterstitial(const engine::Component& owner) const {
  Controls::AdControls* ads = Controls::AdControls::Instance();
  if (ads == nullptr || !ads->InterstitialReady()) return;
  const double sinceRewarded = owner.GetWorld().GetTime().RealNow() - lastWatchedRealTime_;
  // With a delay of 60, exactly 60 seconds is still refused.
  if (sinceRewarded <= ads->InterstitialAfterRewardedDelay) return;
  ads->ShowInterstitial();
}

}  // namespace Managers
