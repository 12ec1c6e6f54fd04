#pragma once
// The leaderboard's view: an animated view with the close button, the
// scroll area of rows (`rows`, laid out best place first: one row per place
// of the board), the player's league name and picture, and the player's XP
// toward the league's threshold. A row (LeaderBoardItemElement) shows a
// place, a name, an XP text and an up or down arrow, and fades in through
// its opacity group. Designer-set; each part may be absent.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class LeaderBoardItemElement final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<LeaderBoardItemElement>& type);

  std::int32_t leaderBoardPosId = 0;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<engine::ui::Text> leaderBoardOrder;
  engine::Ref<engine::ui::Text> xpPoint;
  engine::Ref<engine::ui::Image> xpUpIndicator;
  engine::Ref<engine::ui::Image> xpDownIndicator;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::OpacityGroup> fade;
};

class LeaderBoardView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<LeaderBoardView>& type);

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::ScrollArea> leaderBoardList;
  std::vector<engine::Ref<LeaderBoardItemElement>> rows;
  engine::Ref<engine::ui::Text> leagueText;
  engine::Ref<engine::ui::Image> leagueImage;
  engine::Ref<engine::ui::Text> xpText;
};

}  // namespace Views
