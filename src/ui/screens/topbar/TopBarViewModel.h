#pragma once
// The top bar's view model: opened at scene start and never closed. Bind
// subscribes to every value of the model (each shows its current value at
// once):
//   Money                  the coin counter: the first value at once, later
//                          ones counted over 1.75 s ("1,500")
//   Bullet                 "x{n}", green above 2 and red otherwise, then a
//                          shake of the label (green: 1 s, strength 10;
//                          red: 2 s, strength 20; vibrato 10, randomness
//                          90, fading)
//   Level                  "LEVEL {n}"
//   LevelIndicatorVisible  the level label and the cartridges panel (both
//                          belong to a mission; the map hides them)
//   ShowMoney              the coin counter's "open" (and, on subscription,
//                          its "reset" first, so it is placed at once)
//   SettingsButtonState    the settings button and the coin-shop button's
//                          holder, and ShowMoney set to the same value
//   SettingsButtonInteractable  the settings button pressable (else shown
//                          disabled)
//   VisionButtonState, VisionText   the vision button and its caption
//   RightTouchLine, LeftTouchLine   both guides, refreshed together
// and connects the buttons: settings → OpenSettingsPopup, coin shop →
// OpenShop, vision → VisionOpen. A button whose screen the scene has not
// got stays hidden. Unbind drops every subscription and connection.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "ui/framework/NumberAnimator.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/topbar/TopBarView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class TopBarViewModel final
    : public Veldmark::Core::ViewModel<Views::TopBarView, Models::TopBarModel> {
 public:
  static void Describe(engine::ComponentType<TopBarViewModel>& type);

  static constexpr engine::Color kBulletsGreen{0.35f, 0.95f, 0.35f, 1.0f};
  static constexpr engine::Color kBulletsRed{1.0f, 0.25f, 0.2f, 1.0f};

  std::unique_ptr<Utilities::NumberAnimator> moneyAnimator;

  void Bind() override;
  void Unbind() override;

 private:
  void OnBullet(std::int32_t count);
  bool bulletWrap_ = true;     // the clip label's own layout, as the screen has it
  bool bulletShrink_ = false;
  void RefreshTouchLines();
  void OnSettingsButtonState(bool state);

  bool bulletRestKnown_ = false;
  engine::Vec2 bulletRest_{};
};

}  // namespace ViewModels
