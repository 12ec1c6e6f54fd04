// The top bar: view and view model.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/ShakeTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/UIManager.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/common/UiTweens.h"
#include "ui/screens/settings/SettingsViewModel.h"
#include "ui/screens/topbar/SlidingPanel.h"
#include "ui/screens/topbar/TopBarView.h"
#include "ui/screens/topbar/TopBarViewModel.h"

namespace Views {

void TopBarView::Describe(engine::ComponentType<TopBarView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("targetLockContainer", &TopBarView::targetLockContainer);
  type.Field("moneyIndicatorShopButton", &TopBarView::moneyIndicatorShopButton);
  type.Field("moneyIndicatorAnimator", &TopBarView::moneyIndicatorAnimator);
  type.Field("levelIndicator", &TopBarView::levelIndicator);
  type.Field("headdistanceIndicator", &TopBarView::headdistanceIndicator);
  type.Field("bulletIndicator", &TopBarView::bulletIndicator);
  type.Field("moneyIndicator", &TopBarView::moneyIndicator);
  type.Field("settingsButton", &TopBarView::settingsButton);
  type.Field("visionButton", &TopBarView::visionButton);
  type.Field("visionButtonCaption", &TopBarView::visionButtonCaption);
  type.Field("rightTouchLine", &TopBarView::rightTouchLine);
  type.Field("leftTouchLine", &TopBarView::leftTouchLine);
  type.Field("shade", &TopBarView::shade);
  type.Operation("HideHeadDistanceIndicator", &TopBarView::HideHeadDistanceIndicator);
}

void TopBarView::ShowHeadDistanceIndicator(const std::string& text) {
  if (!headdistanceIndicator) return;
  headdistanceIndicator->text = text;
  headdistanceIndicator->Object().SetActive(true);
}

void TopBarView::HideHeadDistanceIndicator() {
  if (headdistanceIndicator) headdistanceIndicator->Object().SetActive(false);
}

// The bar appears without an animation, and `onComplete` runs before this call returns.
void TopBarView::Open(engine::Callback<> onComplete) {
  ToggleImmediate(true);
  onComplete.Invoke();
}

// Keeps the shade band opposite to the crosshair: hidden while the scope is up, shown otherwise. A
// scene with no interface manager or no crosshair counts as unscoped, so the band stays visible.
void TopBarView::AfterFrame() {
  engine::SceneObject* band = shade.Get();
  if (band == nullptr) return;
  const auto* ui = GetWorld().FindFirstObjectOfType<Managers::UIManager>();
  const engine::SceneObject* crossHair = ui != nullptr ? ui->crossHair.Get() : nullptr;
  const bool scope = crossHair != nullptr && crossHair->ActiveInHierarchy();
  // Equal values mean the band is in the wrong state: scope up (true) and band active (true) leads
  // to SetActive(false). When they differ nothing is called, which spares a switch on each frame.
  if (band->ActiveSelf() == scope) band->SetActive(!scope);
}

bool TopBarView::HeadDistanceIndicatorShown() const {
  // Looks at the label's own switch, so it is true even while a parent hides the label.
  return headdistanceIndicator && headdistanceIndicator->Object().ActiveSelf();
}

}  // namespace Views

namespace ViewModels {
namespace {

using Veldmark::Views::SetShown;

// Looks a screen up by its registered name, which lets this code ask for the shop without
// including its view model.
bool SceneHas(std::string_view screen) {
  const Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  return module != nullptr && module->Has(screen);
}
template <typename TViewModel>
bool SceneHas() {
  const Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  return module != nullptr && module->Get<TViewModel>() != nullptr;
}

}  // namespace

void TopBarViewModel::Describe(engine::ComponentType<TopBarViewModel>& type) {
  type.Field("view", &TopBarViewModel::view);
}

// A watcher runs once as it is added, with `init` true, so whatever the handlers use has to be
// ready before the Watch calls. That is why the money animator and the label's resting values come
// first.
void TopBarViewModel::Bind() {
  Views::TopBarView* v = view.Get();
  if (v == nullptr) return;
  Models::TopBarModel& model = Model();
  if (v->moneyIndicator) {
    moneyAnimator = std::make_unique<Utilities::NumberAnimator>(v->moneyIndicator.Get(), 1.75f);
  }
  // The designed place and text settings are read only on the first bind that finds a rect. On a
  // later bind the label could be displaced by a shake or still carry the mounted weapon's
  // settings, and those would be stored as its normal state.
  if (v->bulletIndicator && !bulletRestKnown_) {
    bulletWrap_ = v->bulletIndicator->wrap;
    bulletShrink_ = v->bulletIndicator->shrinkToFit;
    if (auto* rect = v->bulletIndicator->GetComponent<engine::ui::UiRect>()) {
      bulletRest_ = rect->position;
      bulletRestKnown_ = true;
    }
  }

  Watch(model.Money, [this](bool init, const std::int32_t& value) {
    if (!moneyAnimator) return;
    // The first value is set as the starting point; later ones go through UpdateValue, from the
    // amount shown before.
    if (init) {
      moneyAnimator->InitializeValue(value);
    } else {
      moneyAnimator->UpdateValue(value);
    }
  });
  Watch(model.Bullet, [this](bool, const std::int32_t& value) { OnBullet(value); });
  // The stored cartridge count is drawn again, so when the weapon's name becomes empty the label
  // returns to "x{0}" without waiting for a shot.
  Watch(model.MountedWeapon, [this](bool, const std::string&) { OnBullet(Model().Bullet); });
  Watch(model.VisionButtonState, [this](bool, const bool& state) {
    if (view) SetShown(view->visionButton, state);
  });
  Watch(model.VisionText, [this](bool, const std::string& text) {
    if (view && view->visionButtonCaption) view->visionButtonCaption->text = text;
  });
  Watch(model.Level, [this](bool, const std::int32_t& level) {
    if (view && view->levelIndicator) {
      view->levelIndicator->text = Utilities::DisplayFormat::Pattern("LEVEL {0}", level);
    }
  });
  Watch(model.ShowMoney, [this](bool init, const bool& show) {
    Views::SlidingPanel* panel = view ? view->moneyIndicatorAnimator.Get() : nullptr;
    if (panel == nullptr) return;
    // Reset makes the next SetOpen place the panel at once, so binding does not play a slide for
    // the value already held.
    if (init) panel->Reset();
    panel->SetOpen(show);
  });
  // Added after the ShowMoney watcher because its handler writes ShowMoney, and that write has to
  // find the panel's handler in place.
  Watch(model.SettingsButtonState,
        [this](bool, const bool& state) { OnSettingsButtonState(state); });
  Watch(model.SettingsButtonInteractable, [this](bool, const bool& state) {
    if (view && view->settingsButton) view->settingsButton->SetInteractable(state);
  });
  // The level and the cartridges belong to a mission: both go while the
  // map shows (the cartridges would be the last mission's).
  Watch(model.LevelIndicatorVisible, [this](bool, const bool& state) {
    if (!view) return;
    SetShown(view->levelIndicator, state);
    // The label's parent is switched, so whatever is grouped with the count goes with it.
    if (view->bulletIndicator) SetShown(view->bulletIndicator->Object().Parent(), state);
  });
  Watch(model.RightTouchLine, [this](bool, const bool&) { RefreshTouchLines(); });
  Watch(model.LeftTouchLine, [this](bool, const bool&) { RefreshTouchLines(); });

  OnClick(v->settingsButton, [this] { Model().OpenSettingsPopup(); });
  OnClick(v->moneyIndicatorShopButton, [this] { Model().OpenShop(); });
  OnClick(v->visionButton, [this] { Model().VisionOpen(); });
}

void TopBarViewModel::Unbind() {
  // The Money handler tests this pointer, so a value arriving without an animator is ignored.
  moneyAnimator.reset();
}

void TopBarViewModel::OnSettingsButtonState(bool state) {
  Views::TopBarView* v = view.Get();
  if (v == nullptr) return;
  // A button is shown only if the scene also has the screen it opens; otherwise a press would do
  // nothing.
  SetShown(v->settingsButton, state && SceneHas<SettingsViewModel>());
  if (v->moneyIndicatorShopButton) {
    SetShown(v->moneyIndicatorShopButton->Object().Parent(), state && SceneHas("ShopViewModel"));
  }
  // The coin counter follows `state` alone, with or without a shop in the scene. Code that wants
  // another ShowMoney has to set it after SettingsButtonState, or this line overwrites it.
  Model().ShowMoney = state;
}

void TopBarViewModel::RefreshTouchLines() {
  Views::TopBarView* v = view.Get();
  if (v == nullptr) return;
  SetShown(v->rightTouchLine, Model().RightTouchLine);
  SetShown(v->leftTouchLine, Model().LeftTouchLine);
}

// Draws the cartridge label for both the count and the mounted weapon, whose name takes precedence
// while it is not empty. Both watchers end here, so the two values cannot disagree on the label.
void TopBarViewModel::OnBullet(std::int32_t count) {
  engine::ui::Text* label = view ? view->bulletIndicator.Get() : nullptr;
  if (label == nullptr) return;
  const std::string& mounted = Model().MountedWeapon;
  if (!mounted.empty()) {
    // A mounted weapon has no clip: its name on one line, in the plenty
    // colour, still.
    label->text = mounted;
    label->wrap = false;
    label->shrinkToFit = true;
    label->color = kBulletsGreen;
    return;
  }
  // Puts back the designed text settings, which the mounted weapon's branch may have replaced.
  label->wrap = bulletWrap_;
  label->shrinkToFit = bulletShrink_;
  label->text = Utilities::DisplayFormat::Pattern("x{0}", count);
  // Three or more is plenty: 3 gives a green "x3" and a shake of strength 10, while 2 gives a red
  // "x2" and strength 20. Zero takes the red branch too.
  const bool plenty = count > 2;
  label->color = plenty ? kBulletsGreen : kBulletsRed;
  engine::ShakeSettings shake;
  const float strength = plenty ? 10.0f : 20.0f;
  shake.strength = {strength, strength, strength};
  shake.vibrato = 10;
  shake.randomness = 90.0f;
  shake.fadeOut = true;
  // The stored resting place is passed, not the label's current position, which may be off centre
  // when shots follow each other quickly.
  Utilities::UiTweens::ShakePosition(label->Object(), shake, plenty ? 1.0f : 2.0f, bulletRest_);
}

}  // namespace ViewModels
