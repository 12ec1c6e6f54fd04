#pragma once
// The victory popup's view: an animated view with the four reward lines,
// the continue button and the rewarded "double" button inside a container
// that pulses while an ad is ready. Every element is designer-set; the
// read-only accessors return them (null when the layout lacks one).

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class VictoryView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<VictoryView>& type);

  engine::Ref<engine::ui::Text> earnedMoneyIndicator;
  engine::Ref<engine::ui::Text> headMoneyIndicator;
  engine::Ref<engine::ui::Text> exMoneyIndicator;
  engine::Ref<engine::ui::Text> completeIndicator;
  engine::Ref<engine::ui::Text> bestDistance;  // kept for the layout; not written
  engine::Ref<engine::SceneObject> multiplyRewardAdButtonContainer;
  engine::Ref<engine::ui::Button> multiplyRewardAdButton;
  engine::Ref<engine::ui::Button> continueButton;

  engine::ui::Text* EarnedMoneyIndicator() const { return earnedMoneyIndicator.Get(); }
  engine::ui::Text* HeadMoneyIndicator() const { return headMoneyIndicator.Get(); }
  engine::ui::Text* ExMoneyIndicator() const { return exMoneyIndicator.Get(); }
  engine::ui::Text* CompleteIndicator() const { return completeIndicator.Get(); }
  engine::ui::Text* BestDistance() const { return bestDistance.Get(); }
  engine::SceneObject* MultiplyRewardAdButtonContainer() const {
    return multiplyRewardAdButtonContainer.Get();
  }
  engine::ui::Button* MultiplyRewardAdButton() const { return multiplyRewardAdButton.Get(); }
  engine::ui::Button* ContinueButton() const { return continueButton.Get(); }
};

}  // namespace Views
