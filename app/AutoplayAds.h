#pragma once
// The bot's ad habits (--autoplay-ads): it watches the rewarded ads the
// result screens offer (the victory's double reward; the defeat's continue,
// once a level) to the end and closes every interstitial, all with the same
// taps a person makes on the test ads. It keeps, per mission, how many ads
// it watched and the coins they paid.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/time/Instant.h"

namespace engine {
class World;
}

namespace app {

class AutoplayAds {
 public:
  explicit AutoplayAds(engine::World& world);

  // Looks at the screen; true when it used this frame (an ad is up or one
  // of its buttons was tapped). `tap` taps a point in screen pixels.
  bool Step(const std::function<void(engine::Vec2)>& tap);

  struct Tally {
    std::int32_t watched = 0;
    std::int32_t coins = 0;
  };
  // What the ads gave since the last call.
  Tally TakeTally();
  // Coins the ads paid over the whole run.
  std::int32_t TotalCoins() const { return totalCoins_; }

 private:
  bool TapNamed(const std::string& name, const std::function<void(engine::Vec2)>& tap);

  engine::World& world_;
  engine::RealInstant nextTapReal_;
  bool watching_ = false;  // a rewarded ad asked for and not yet over
  bool sawAd_ = false;     // and it came on screen
  engine::RealInstant askedReal_;
  std::optional<engine::RealInstant> popupSince_;  // when a result popup came up
  engine::RealInstant holdUntilReal_;              // the screen's moment after an ad closed
  std::int32_t coinsBefore_ = 0;                   // coins when it was asked for
  std::int32_t continuedLevel_ = -1;               // the level last continued with an ad
  bool doubledThisVictory_ = false;
  Tally tally_;
  std::int32_t totalCoins_ = 0;
};

}  // namespace app
