#pragma once
// One cell of the daily-reward calendar: the day's reward (set when the
// popup lays the cells out), the tick shown once taken, the text ("+500",
// or the item's name) and the reward's picture. Designer-set parts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/screens/dailyreward/DailyRewardItemData.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Models {

class DailyRewardItemModel final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<DailyRewardItemModel>& type);

  DailyRewardItemData dailyRewardItemData;
  engine::Ref<engine::ui::Image> okImage;
  engine::Ref<engine::ui::Text> infoText;
  engine::Ref<engine::ui::Image> thumbail;
};

}  // namespace Models
