#pragma once
// The victory popup's view model. Bind:
// - counts the total reward on earnedMoneyIndicator over 1.5 s ("+ 1,400");
//   the head-shot and explosion lines ("+ 200") and the level-complete line
//   ("+1,000") are set at once; the first value of each shows at once;
// - connects continue to VictoryModel::Continue and the ad button to
//   VictoryModel::RewardedContinue (after a commit both buttons stop being
//   interactable);
// - follows CanWatchAd: while an ad is ready the ad button is interactable
//   and pulses (its colour grey to green and its container's scale 1 to 1.2,
//   0.5 s each way, for ever); otherwise it is grey and still;
// - shows the continue button after continueButtonDelay real seconds (at
//   once under 0.1 s) with a 0.1 s pop.
// Unbind drops the connections, the subscriptions and the animators.

#include <memory>

#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/NumberAnimator.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/victory/VictoryModel.h"
#include "ui/screens/victory/VictoryView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class VictoryViewModel final
    : public Veldmark::Core::ViewModel<Views::VictoryView, Models::VictoryModel> {
 public:
  static void Describe(engine::ComponentType<VictoryViewModel>& type);

  // The ad button's colour while no ad pulses it.
  static constexpr engine::Color kAdIdleColor{0.75f, 0.75f, 0.75f, 1.0f};

  std::unique_ptr<Utilities::NumberAnimator> moneyAnimator;
  std::unique_ptr<Utilities::NumberAnimator> headAnimator;
  std::unique_ptr<Utilities::NumberAnimator> exAnimator;
  std::unique_ptr<Utilities::NumberAnimator> levelComAnimator;

  // AdControls::ContinueButtonDelay.
  float continueButtonDelay() const;

  void Bind() override;
  void Unbind() override;
  void SetCloseAction(engine::Callback<> action) override {
    Model().closeAction = std::move(action);
  }

 private:
  void OnAdStateChanged(bool canWatch);
  void StopAdPulse();
  void OnContinueClicked();
  void OnAdClicked();
  void LockButtonsIfResolved();

  engine::TweenHandle adColorTween_;
  engine::TweenHandle adScaleTween_;
};

}  // namespace ViewModels
