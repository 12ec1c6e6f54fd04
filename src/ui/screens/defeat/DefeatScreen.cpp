// The defeat popup: view and view model.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/AdControls.h"
#include "ui/screens/common/UiTweens.h"
#include "ui/screens/defeat/DefeatView.h"
#include "ui/screens/defeat/DefeatViewModel.h"

namespace Views {

void DefeatView::Describe(engine::ComponentType<DefeatView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("heartIndicator", &DefeatView::heartIndicator);
  type.Field("continueAdButton", &DefeatView::continueAdButton);
  type.Field("retryButton", &DefeatView::retryButton);
}

}  // namespace Views

namespace ViewModels {

void DefeatViewModel::Describe(engine::ComponentType<DefeatViewModel>& type) {
  type.Field("view", &DefeatViewModel::view);
}

// Without AdControls the delay is 0, so the retry button does not wait.
float DefeatViewModel::retryButtonDelay() const {
  const Controls::AdControls* ads = Controls::AdControls::Instance();
  return ads != nullptr ? ads->ContinueButtonDelay : 0.0f;
}

void DefeatViewModel::OnCreated() {
  // No per-frame work before the first bind.
  SetEnabled(false);
}

void DefeatViewModel::Bind() {
  Views::DefeatView* v = view.Get();
  if (v == nullptr) return;
  Models::DefeatModel& model = Model();
  // Every bind gets a fresh timer, and the hold flags are cleared with it. A flag left true from
  // the last opening would make Hold skip the call that blocks the new timer.
  countdown.emplace(model.duration, &GetWorld().GetClock());
  blockedByAdState = false;
  blockedByLock_ = false;
  blockedByFocus_ = false;
  blockedByBackground_ = false;
  if (v->heartIndicator) v->heartIndicator->fillAmount = 1.0f;
  if (v->retryButton) v->retryButton->SetInteractable(true);
  OnClick(v->retryButton, [this] { OnRetryClicked(); });
  OnClick(v->continueAdButton, [this] { Model().Continue(); });
  Watch(model.Locked, [this](bool, const bool& locked) {
    if (Views::DefeatView* shown = view.Get()) shown->ToggleScreenBlocker(locked);
    Hold(blockedByLock_, locked);
  });
  Watch(model.CanWatchAd, [this](bool, const bool& ready) { OnAdStateChanged(ready); });
  SetEnabled(true);
  if (engine::ui::Button* retry = v->retryButton.Get()) {
    Utilities::UiTweens::ShowAfter(retry->Object(), retryButtonDelay());
  }
}

// Stops the per-frame work and lifts the screen blocker, so that a lock still in force does not
// leave the view blocked.
void DefeatViewModel::Unbind() {
  SetEnabled(false);
  if (Views::DefeatView* v = view.Get()) v->ToggleScreenBlocker(false);
}

// Each reason has its own flag, and just a change of it reaches the timer: losing focus twice in a
// row gives one SetBlockState(true), and regaining it gives one SetBlockState(false).
void DefeatViewModel::Hold(bool& reason, bool state) {
  if (reason == state || !countdown) return;
  reason = state;
  countdown->SetBlockState(state);
}

void DefeatViewModel::OnAdStateChanged(bool canWatch) {
  Views::DefeatView* v = view.Get();
  if (v != nullptr && v->continueAdButton) v->continueAdButton->SetInteractable(canWatch);
  // The sense is inverted: a ready ad releases the timer, a missing one holds it.
  Hold(blockedByAdState, !canWatch);
}

void DefeatViewModel::OnRetryClicked() {
  Model().Retry();
  if (Views::DefeatView* v = view.Get(); v != nullptr && v->continueAdButton) {
    v->continueAdButton->SetInteractable(false);
  }
}

void DefeatViewModel::EachFrame() {
  if (!IsBound() || !countdown) return;
  Views::DefeatView* v = view.Get();
  if (v == nullptr) return;
  const float left = static_cast<float>(countdown->RemainingSeconds());
  const float duration = Model().duration;
  if (v->heartIndicator) {
    // With 4 s left of 10 the fill is 0.4. A duration of 0 or less shows an empty heart and avoids
    // the division.
    v->heartIndicator->fillAmount = duration > 0 ? std::clamp(left / duration, 0.0f, 1.0f) : 0.0f;
  }
  engine::ui::Button* cont = v->continueAdButton.Get();
  // The button's interactable state stands for the continue being on offer. It is switched off
  // before Retry, so the next frame does not enter here again.
  if (countdown->Finished() && cont != nullptr && cont->interactable && !Model().AdSuccess &&
      !Model().Resolved()) {
    cont->SetInteractable(false);
    Model().Retry();
  }
}

// The timer object outlives Unbind, so the IsBound test keeps focus changes from reaching the
// timer of a closed popup.
void DefeatViewModel::OnFocus(bool focused) {
  if (IsBound()) Hold(blockedByFocus_, !focused);
}

void DefeatViewModel::OnAppPaused(bool paused) {
  if (IsBound()) Hold(blockedByBackground_, paused);
}

}  // namespace ViewModels
