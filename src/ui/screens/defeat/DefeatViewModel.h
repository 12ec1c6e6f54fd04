#pragma once
// The defeat popup's view model. Bind starts a heart timer of the model's
// duration (10 s) and connects retry to DefeatModel::Retry and the continue
// button to DefeatModel::Continue; Locked shows the view's screen blocker;
// CanWatchAd makes the continue button interactable.
//
// The heart drains (fill = time left / duration) only while a continue can
// be bought: the timer is held while no ad is ready, while a rewarded ad is
// being shown (Locked), and while the app is in the background or without
// focus. When it runs out with the continue still on offer and no continue
// watched, the continue button goes dead and Retry runs by itself.
//
// The retry button shows after retryButtonDelay real seconds (at once
// under 0.1 s) with a 0.1 s pop. The per-frame work runs only while bound
// (the component is disabled otherwise). The timer is on the wall clock.

#include <optional>

#include "ui/framework/Countdown.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/defeat/DefeatView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class DefeatViewModel final
    : public Veldmark::Core::ViewModel<Views::DefeatView, Models::DefeatModel> {
 public:
  static void Describe(engine::ComponentType<DefeatViewModel>& type);

  std::optional<Utilities::Countdown> countdown;
  bool blockedByAdState = false;

  // AdControls::ContinueButtonDelay.
  float retryButtonDelay() const;

  void Bind() override;
  void Unbind() override;
  void SetCloseAction(engine::Callback<> action) override {
    Model().closeAction = std::move(action);
  }

 protected:
  void OnCreated() override;
  void EachFrame() override;
  void OnFocus(bool focused) override;
  void OnAppPaused(bool paused) override;

 private:
  void OnAdStateChanged(bool canWatch);
  // Holds or releases the timer for one reason, once per change.
  void Hold(bool& reason, bool state);
  void OnRetryClicked();

  bool blockedByLock_ = false;
  bool blockedByFocus_ = false;
  bool blockedByBackground_ = false;
};

}  // namespace ViewModels
