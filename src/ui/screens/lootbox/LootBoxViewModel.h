#pragma once
// The loot-box screen's view model. Bind puts the screen in its closed
// state (fill mask on at FillPercentage, the percentage "LOOT\n60%", box
// closed, shine and thumbnail hidden), or straight in its opened state when
// the lid already opened in this opening (a reopening after the shop); shows
// the ad buttons when the box is full, else continue and shop; connects the
// buttons (shop → OpenShop, continue and no-thanks → Continue, ad → ClaimWithAd)
// and follows FillPercentage, CanWatchAd and Locked.
//
// A change of FillPercentage runs the fill (0.5 s) and, when the box is
// full, the opening: the percentage shrinks away, the item's name takes its
// place, the box moves up and its lid opens, the item's picture pops out of
// it and the shine turns behind it. The no-thanks button follows after
// noThanksButtonDelay seconds ("NO THANKS"); an owned reward shows no ad
// button and "CONTINUE" instead. While an ad is ready the ad button pulses.
// Everything runs on real time.

#include <memory>

#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/NumberAnimator.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/lootbox/LootBoxModel.h"
#include "ui/screens/lootbox/LootBoxView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class LootBoxViewModel final
    : public Veldmark::Core::ViewModel<Views::LootBoxView, Models::LootBoxModel> {
 public:
  static void Describe(engine::ComponentType<LootBoxViewModel>& type);

  static constexpr engine::Color kAdIdleColor{0.75f, 0.75f, 0.75f, 1.0f};

  float noThanksButtonDelay = 1.5f;
  std::unique_ptr<Utilities::NumberAnimator> progressAnimator;

  void Bind() override;
  void Unbind() override;
  void SetCloseAction(engine::Callback<> action) override {
    Model().closeAction = std::move(action);
  }

  // "LOOT\n{0:n0}%".
  static std::string ProgressText(std::int32_t percent);

 private:
  void OnContinueClicked();
  void OnFillChanged(float value);
  void OpenBox();
  void OnLidOpened();
  void ShowOpenedState();
  void ShowClaimButtons();
  void PrepareNoThanks();
  void OnAdStateChanged(bool canWatch);
  void StopAdPulse();

  engine::TweenHandle fillTween_;
  engine::TweenHandle adColorTween_;
  engine::TweenHandle adScaleTween_;
  engine::TweenHandle noThanksTween_;
  engine::TweenHandle stepTween_;
};

}  // namespace ViewModels
