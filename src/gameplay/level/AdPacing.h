#pragma once
// The game's ad rules, kept once: one rewarded request at a time (a second
// one, or one with no ad ready, fails at once), and an interstitial only when
// one is ready and more than AdControls::InterstitialAfterRewardedDelay real
// seconds have passed since the last rewarded ad answered.
//
// Owned by the game manager (and by the gameplay door of a scene without
// one); `owner` is the component whose life bounds the ad's answer: an answer
// after it is gone calls nothing. Main thread only.

#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace Managers {

class AdPacing {
 public:
  // Either callback may be empty.
  void ShowRewardedVideo(engine::Component& owner, std::function<void()> onSuccess,
                         std::function<void()> onFailure);
  void ShowInterstitial(const engine::Component& owner) const;

 private:
  bool requested_ = false;
  double lastWatchedRealTime_ = -1.0e12;  // real seconds; "never"
};

}  // namespace Managers
