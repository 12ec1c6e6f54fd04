#pragma once
// AutoplayShop: the bot's visits to the shop (`--autoplay-shop`). On the
// level map, once a visit, when the coins buy a rifle of more damage than the
// selected one, it taps the map's shop button, steps through the rifles with
// the next-page arrow until the stats panel names the strongest rifle the
// coins cover (among those the shop shows by now), taps buy, then the close
// button; the purchase selects the rifle for the next mission. Only taps, as
// a person makes them; what it reads is what the screen shows (the page's
// name, the prices it has browsed) and the catalogue a player learns by
// browsing.
//
// Pick answers the button to tap next, or says it waits, or that it has
// nothing to do (the bot's own rules apply then). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/VisibleElement.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

class AutoplayShop {
 public:
  struct Answer {
    bool handled = false;                             // false: not the shop's business
    const engine::ui::VisibleElement* tap = nullptr;  // null while handled: wait
  };

  explicit AutoplayShop(engine::World& world) : world_(world) {}

  // `buttons`: the interactable buttons on screen; `mapShowing`: the level
  // map is up with no popup over it; `shopOpen`: the shop popup is.
  Answer Pick(const std::vector<engine::ui::VisibleElement>& buttons, bool mapShowing,
              bool shopOpen);

 private:
  enum class Stage { Idle, Opening, Browsing, Leaving };
  // The id of the strongest rifle the coins buy, stronger than the selected
  // one and shown at this level; empty when there is none.
  std::string ChooseRifle() const;
  const engine::ui::VisibleElement* Find(const std::vector<engine::ui::VisibleElement>& buttons,
                                         std::string_view name) const;

  engine::World& world_;
  Stage stage_ = Stage::Idle;
  std::string target_;
  std::string targetName_;
  std::int32_t visitedLevel_ = -1;  // the level whose map the bot has shopped on
  int pagesTurned_ = 0;
};

}  // namespace app
