/*
 * Picks the claim button by name and remembers it until a call finds the screen closed.
 */
#include "app/AutoplayLoot.h"

namespace app {

const engine::ui::VisibleElement* AutoplayLoot::Pick(
    const std::vector<engine::ui::VisibleElement>& buttons, bool lootOpen) {
  if (!lootOpen) {
    claimed_ = false;
    return nullptr;
  }
  if (!takeAds_ || claimed_) return nullptr;
  for (const engine::ui::VisibleElement& b : buttons) {
    if (b.name == "ClaimWithAdButton") {
      // Set on picking, so later calls return null.
      claimed_ = true;
      return &b;
    }
  }
  return nullptr;
}

}  // namespace app
