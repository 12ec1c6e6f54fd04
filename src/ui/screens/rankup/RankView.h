#pragma once
// One rank shown on the rank-up screen: its insignia (the rank's thumbnail)
// and its name in upper case. Designer-set parts; each may be absent.

#include "engine/core/Component.h"
#include "ui/framework/ViewParts.h"

namespace Models {
class RankItem;
}  // namespace Models

namespace Views {

class RankView final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<RankView>& type);

  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Text> _text;

  void SetRank(const Models::RankItem& rank);
};

}  // namespace Views
