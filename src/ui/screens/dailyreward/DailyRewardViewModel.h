#pragma once
// The daily reward's view model. Initialize reads the calendar named by
// `calendar` (content; faults logged) and works out today's day of it on the
// world's clock (DailyRewardModel::Compute), once per launch.
//
// Bind connects close (DailyRewardModel::Close) and take
// (TakeRewardButtonClick), lays the cells out (AdjustDailyRewards) and, while
// today's reward can be taken, pulses the take button (its colour grey to
// white and its scale to 0.85, 0.5 s each way, for ever).
//
// AdjustDailyRewards: days before today grey; today's cell pulses (scale
// 0.85, 0.5 s each way) or, once taken, is grey with its tick and the take
// button not interactable; later days white. Each cell shows its item's
// picture and name or "+" and its coins.
//
// TakeRewardButtonClick: nothing without a reward today or once taken.
// Otherwise the reward is taken (DailyRewardModel::TakeReward); when that
// succeeds today's cell turns grey with its tick, the take button stops,
// and the popup closes with CloseAction. Only this popup's own tweens are
// ever stopped.

#include <string>

#include "engine/math/Color.h"

#include "ui/framework/ViewModel.h"
#include "ui/screens/dailyreward/DailyRewardModel.h"
#include "ui/screens/dailyreward/DailyRewardView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class DailyRewardViewModel final
    : public Veldmark::Core::ViewModel<Views::DailyRewardView, Models::DailyRewardModel> {
 public:
  static void Describe(engine::ComponentType<DailyRewardViewModel>& type);

  static constexpr engine::Color kTakenGrey{0.55f, 0.55f, 0.58f, 1.0f};

  // The calendar file under the content folder.
  std::string calendar;

  void Initialize() override;
  void Bind() override;
  void Unbind() override { StopTweens(); }
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }

  void AdjustDailyRewards();
  void TakeRewardButtonClick();

 private:
  void HighlightTakeButton(bool canTake);
  void StopTweens();
};

}  // namespace ViewModels
