#pragma once
// AutoplayLoot: the bot on the loot-box screen. Without ads it leaves the
// screen to the bot's own rules (it taps "no thanks" once it shows, or
// continue when the box is not full). With ads taken (EnableAds, for the
// `--autoplay-ads` runs) it taps the claim-with-ad button while it is
// interactable, once per opening, so the better item is granted after the
// ad. Main thread only.

#include <vector>

#include "engine/ui/VisibleElement.h"

namespace app {

class AutoplayLoot {
 public:
  void EnableAds() { takeAds_ = true; }

  // The button to tap on the loot-box screen, or null: not the loot box's
  // business (the bot's own rules apply). `lootOpen`: the screen is up.
  const engine::ui::VisibleElement* Pick(const std::vector<engine::ui::VisibleElement>& buttons,
                                         bool lootOpen);

 private:
  bool takeAds_ = false;
  bool claimed_ = false;  // the ad was asked for in this opening
};

}  // namespace app
