#pragma once
// The daily reward's popup: an animated view with the seven calendar cells
// (day 1 first), one picture per day (the cell's face, which pulses on
// today), the close and take buttons and the countdown to the next day.
// Designer-set; each part may be absent.

#include <vector>

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/dailyreward/DailyRewardItemModel.h"

namespace Views {

class DailyRewardView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<DailyRewardView>& type);

  std::vector<engine::Ref<Models::DailyRewardItemModel>> dailyRewardItemsDataList;
  std::vector<engine::Ref<engine::ui::Image>> dailyRewardImages;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> takeRewardButton;
  engine::Ref<engine::ui::Text> countDownText;
};

}  // namespace Views
