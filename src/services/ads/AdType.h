#pragma once
// The three kinds of ad the game shows.

namespace Managers {

enum class AdType { Banner = 0, Rewarded = 1, Interstitial = 2 };

}  // namespace Managers
