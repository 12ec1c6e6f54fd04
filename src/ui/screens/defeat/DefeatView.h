#pragma once
// The defeat popup's view: an animated view with the draining heart (an
// image whose fill shows the time left), the rewarded continue button and
// the retry button. Designer-set; each may be absent.

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class DefeatView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<DefeatView>& type);

  engine::Ref<engine::ui::Image> heartIndicator;
  engine::Ref<engine::ui::Button> continueAdButton;
  engine::Ref<engine::ui::Button> retryButton;
};

}  // namespace Views
