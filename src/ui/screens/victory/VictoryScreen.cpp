// The victory popup: view and view model.
#include <utility>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdControls.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/ScaleAnimation.h"
#include "ui/screens/common/UiTweens.h"
#include "ui/screens/victory/VictoryView.h"
#include "ui/screens/victory/VictoryViewModel.h"

namespace Views {

void VictoryView::Describe(engine::ComponentType<VictoryView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("earnedMoneyIndicator", &VictoryView::earnedMoneyIndicator);
  type.Field("headMoneyIndicator", &VictoryView::headMoneyIndicator);
  type.Field("exMoneyIndicator", &VictoryView::exMoneyIndicator);
  type.Field("completeIndicator", &VictoryView::completeIndicator);
  type.Field("bestDistance", &VictoryView::bestDistance);
  type.Field("multiplyRewardAdButtonContainer", &VictoryView::multiplyRewardAdButtonContainer);
  type.Field("multiplyRewardAdButton", &VictoryView::multiplyRewardAdButton);
  type.Field("continueButton", &VictoryView::continueButton);
}

}  // namespace Views

namespace ViewModels {
namespace {

using Utilities::DisplayFormat;
using Utilities::NumberAnimator;

constexpr engine::Color kAdPulseColor{0.0f, 1.0f, 0.0f, 1.0f};
// The length of one way of the swing, shared by the colour and scale tweens, so a full loop of
// either takes 1 s.
constexpr float kAdPulseSeconds = 0.5f;

NumberAnimator::Formatter PatternFormatter(const char* pattern) {
  // Captures the pointer, not the characters, so the pattern must outlive the animator; Bind
  // passes string literals, which do.
  return [pattern](std::int32_t value) { return DisplayFormat::Pattern(pattern, value); };
}

std::unique_ptr<NumberAnimator> MakeAnimator(engine::ui::Text* text, float duration,
                                             const char* pattern) {
  // A label the layout lacks gives a null animator, which Counter's callback then skips.
  if (text == nullptr) return nullptr;
  return std::make_unique<NumberAnimator>(text, duration, PatternFormatter(pattern));
}

// The counter's first value shows at once; later ones go through the animator.
auto Counter(std::unique_ptr<NumberAnimator>& animator) {
  // Holds a reference to the owning pointer, not to the animator, so it sees whatever the member
  // holds at the time of each call: the animator made by the latest Bind, or null after Unbind.
  // The member must therefore outlive the subscription.
  return [&animator](bool init, const std::int32_t& value) {
    if (!animator) return;
    if (init) {
      animator->InitializeValue(value);
    } else {
      animator->UpdateValue(value);
    }
  };
}

}  // namespace

void VictoryViewModel::Describe(engine::ComponentType<VictoryViewModel>& type) {
  type.Field("view", &VictoryViewModel::view);
}

float VictoryViewModel::continueButtonDelay() const {
  const Controls::AdControls* ads = Controls::AdControls::Instance();
  // Without ad controls there is nothing to wait for, and the continue button gets a delay of 0.
  return ads != nullptr ? ads->ContinueButtonDelay : 0.0f;
}

void VictoryViewModel::Bind() {
  Views::VictoryView* v = view.Get();
  if (v == nullptr) return;
  Models::VictoryModel& model = Model();
  // The animators are made before the Watch calls below, because a subscription delivers its
  // current value at once and Counter would drop that value if its animator were still null.
  moneyAnimator = MakeAnimator(v->EarnedMoneyIndicator(), 1.5f, "+ {0:n0}");
  headAnimator = MakeAnimator(v->HeadMoneyIndicator(), 0.0f, "+ {0:n0}");
  exAnimator = MakeAnimator(v->ExMoneyIndicator(), 0.0f, "+ {0:n0}");
  levelComAnimator = MakeAnimator(v->CompleteIndicator(), 0.0f, "+{0:n0}");

  if (engine::ui::Button* button = v->ContinueButton()) {
    // Undoes the lock that LockButtonsIfResolved left from an earlier opening. The ad button needs
    // no such line, as OnAdStateChanged sets its state when CanWatchAd is first delivered.
    button->SetInteractable(true);
    Listen(*button, button->onClick, [this] { OnContinueClicked(); });
  }
  if (engine::ui::Button* button = v->MultiplyRewardAdButton()) {
    Listen(*button, button->onClick, [this] { OnAdClicked(); });
  }

  Watch(model.EarnedMoney, Counter(moneyAnimator));
  Watch(model.HeadMoney, Counter(headAnimator));
  Watch(model.ExMoney, Counter(exAnimator));
  Watch(model.LevelComplete, Counter(levelComAnimator));
  Watch(model.CanWatchAd, [this](bool, const bool& ready) { OnAdStateChanged(ready); });

  if (engine::ui::Button* button = v->ContinueButton()) {
    Utilities::UiTweens::ShowAfter(button->Object(), continueButtonDelay());
  }
}

void VictoryViewModel::Unbind() {
  // The pulse tweens loop without end, so they have to be stopped explicitly when the popup
  // unbinds.
  StopAdPulse();
  moneyAnimator.reset();
  headAnimator.reset();
  exAnimator.reset();
  levelComAnimator.reset();
}

void VictoryViewModel::OnContinueClicked() {
  Model().Continue();
  LockButtonsIfResolved();
}

void VictoryViewModel::OnAdClicked() {
  Model().RewardedContinue();
  LockButtonsIfResolved();
}

void VictoryViewModel::LockButtonsIfResolved() {
  Views::VictoryView* v = view.Get();
  // While an ad's answer is still awaited the opening is unresolved, so this returns early and
  // continue stays usable.
  if (v == nullptr || !Model().Resolved()) return;
  if (engine::ui::Button* button = v->ContinueButton()) button->SetInteractable(false);
  if (engine::ui::Button* button = v->MultiplyRewardAdButton()) button->SetInteractable(false);
}

void VictoryViewModel::StopAdPulse() {
  adColorTween_.Kill();
  adScaleTween_.Kill();
}

void VictoryViewModel::OnAdStateChanged(bool canWatch) {
  Views::VictoryView* v = view.Get();
  if (v == nullptr) return;
  engine::ui::Button* button = v->MultiplyRewardAdButton();
  auto* image = button != nullptr ? button->GetComponent<engine::ui::Image>() : nullptr;
  engine::SceneObject* container = v->MultiplyRewardAdButtonContainer();
  // Read before anything is killed or started, since both branches need to know whether an earlier
  // pulse is still running.
  const bool pulsing = adColorTween_.IsActive() || adScaleTween_.IsActive();
  if (canWatch) {
    if (pulsing) {
      if (image != nullptr) image->color = kAdPulseColor;
      // A repeated "ready" restarts the pulse. The old tweens must end first, or two endless loops
      // would drive the same colour and scale.
      StopAdPulse();
    }
    if (image != nullptr) {
      // The tween swings between the colour it finds at its start and green, so it has to start
      // from the idle grey. Restarted from a half-green button, it would swing only between half
      // green and green.
      image->color = kAdIdleColor;
      // The tween may outlast the image, so its callbacks hold a handle and test it on each use
      // instead of keeping the raw pointer.
      engine::Ref<engine::ui::Image> target(image);
      adColorTween_ = engine::Tweens(GetWorld())
                          .TweenColor([target] { return target ? target->color : kAdIdleColor; },
                                      [target](engine::Color c) {
                                        if (target) target->color = c;
                                      },
                                      kAdPulseColor, kAdPulseSeconds)
                          .SetTarget(image)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
                          .UseRealTime();
    }
    if (container != nullptr) {
      // Resets the scale for the same reason as the colour: a restart at 1.1 would otherwise pulse
      // between 1.1 and 1.2.
      Veldmark::Animations::ScaleAnimation::SetUniformScale(*container, 1.0f);
      adScaleTween_ =
          Utilities::UiTweens::Scale(*container, 1.2f, kAdPulseSeconds, engine::Ease::InOutSine)
              .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    }
  } else if (pulsing) {
    // The pulse can be stopped at any point of its swing, so colour and scale are put back to rest
    // by hand; otherwise the button could stay part green and enlarged.
    if (image != nullptr) image->color = kAdIdleColor;
    StopAdPulse();
    if (container != nullptr) {
      Veldmark::Animations::ScaleAnimation::SetUniformScale(*container, 1.0f);
    }
  }
  // Reached on every change, pulse or not. Readiness may still change after Continue has
  // committed, since Continue does not end the tracking; the Resolved test keeps such a late
  // "ready" from making the button pressable again.
  if (button != nullptr) button->SetInteractable(canWatch && !Model().Resolved());
}

}  // namespace ViewModels
