#pragma once
// The game's pause and ad rules, kept once. While paused the audio is muted
// (MuteForPause); on resume the player's own setting comes back. Ads: one
// rewarded request at a time (a second one, or one with no ad ready, fails
// at once), and an interstitial only when
// one is ready and more than AdControls::InterstitialAfterRewardedDelay real
// seconds have passed since the last rewarded ad answered.
//
// Owned by the game manager (and by the gameplay door of a scene without
// one); `owner` is the component whose life bounds the ad's answer: an answer
// after it is gone calls nothing. Main thread only.

#include <functional>

#include "engine/time/Instant.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace Managers {

// Mutes the audio while paused, or gives back the player's own setting. Only
// an audio manager that exists has sources to mute.
void MuteForPause(const engine::World& world, bool paused);

class AdPacing {
 public:
  // Either callback may be empty.
  void ShowRewardedVideo(engine::Component& owner, std::function<void()> onSuccess,
                         std::function<void()> onFailure);
  void ShowInterstitial(const engine::Component& owner) const;

 private:
  bool requested_ = false;
  engine::RealInstant lastWatchedRealTime_{-1.0e12};  // "never"
};

}  // namespace Managers
