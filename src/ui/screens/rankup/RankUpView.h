#pragma once
// The rank-up screen's view: an animated view with the close button and
// the old and the new rank's containers side by side. Designer-set.

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class RankView;

class RankUpView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<RankUpView>& type);

  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<RankView> _oldRankContainer;
  engine::Ref<RankView> _newRankContainer;
  // Where the containers come to rest (local x): the old rank out of sight
  // and the new one in the middle unless the layout sets them side by side.
  float oldRankRestX = -1500.0f;
  float newRankRestX = 0.0f;
};

}  // namespace Views
