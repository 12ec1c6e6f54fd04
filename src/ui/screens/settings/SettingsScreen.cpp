// The settings popup: view and view model.
#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/ModernToggleElement.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/settings/SettingsView.h"
#include "ui/screens/settings/SettingsViewModel.h"

namespace Views {

// Registers each control under its member's name, the odd spelling of "pravicyPolitice" included;
// renaming a member leaves the registered name as it is unless the string changes too.
void SettingsView::Describe(engine::ComponentType<SettingsView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("audioToggle", &SettingsView::audioToggle);
  type.Field("vibrationToggle", &SettingsView::vibrationToggle);
  type.Field("pravicyPolitice", &SettingsView::pravicyPolitice);
  type.Field("bottomCloseButton", &SettingsView::bottomCloseButton);
  type.Field("restartButton", &SettingsView::restartButton);
  type.Field("shopButton", &SettingsView::shopButton);
  type.Field("privacyPanel", &SettingsView::privacyPanel);
  type.Field("privacyClosedButton", &SettingsView::privacyClosedButton);
  type.Field("aimSensitivitySlider", &SettingsView::aimSensitivitySlider);
  type.Field("aimSensitivityValue", &SettingsView::aimSensitivityValue);
  type.Field("invertYToggle", &SettingsView::invertYToggle);
  type.Field("musicVolumeSlider", &SettingsView::musicVolumeSlider);
  type.Field("musicVolumeValue", &SettingsView::musicVolumeValue);
  type.Field("quitButton", &SettingsView::quitButton);
  type.Field("qualityLowButton", &SettingsView::qualityLowButton);
  type.Field("qualityMediumButton", &SettingsView::qualityMediumButton);
  type.Field("qualityHighButton", &SettingsView::qualityHighButton);
  type.Field("qualityLowMark", &SettingsView::qualityLowMark);
  type.Field("qualityMediumMark", &SettingsView::qualityMediumMark);
  type.Field("qualityHighMark", &SettingsView::qualityHighMark);
}

}  // namespace Views

namespace ViewModels {

using Models::SettingsModel;

void SettingsViewModel::Describe(engine::ComponentType<SettingsViewModel>& type) {
  type.Field("view", &SettingsViewModel::view);
}

// Two decimals, so the ends of the range read "x0.25" and "x3.00".
std::string SettingsViewModel::SensitivityText(float value) {
  return fmt::format("x{:.2f}", value);
}

// Rounded to the nearest percent, not cut off: 0.666 gives 66.6 and shows "67%".
std::string SettingsViewModel::VolumeText(float value) {
  return fmt::format("{}%", static_cast<int>(std::lround(value * 100.0f)));
}

void SettingsViewModel::ShowSensitivity(float value) {
  Views::SettingsView* v = view.Get();
  if (v != nullptr && v->aimSensitivityValue) v->aimSensitivityValue->text = SensitivityText(value);
}

void SettingsViewModel::ShowVolume(float value) {
  Views::SettingsView* v = view.Get();
  if (v != nullptr && v->musicVolumeValue) v->musicVolumeValue->text = VolumeText(value);
}

void SettingsViewModel::ShowQuality(engine::RenderQuality value) {
  Views::SettingsView* v = view.Get();
  if (v == nullptr) return;
  // The order must match RenderQuality's numbers, low 0 to high 2, since the loop compares the
  // index with the value.
  const engine::Ref<engine::SceneObject>* marks[] = {&v->qualityLowMark, &v->qualityMediumMark,
                                                     &v->qualityHighMark};
  for (int i = 0; i < 3; ++i) {
    // Sets each mark on or off, so the previous choice is cleared in the same pass: value 2 shows
    // the third mark and hides the first two. An unset mark is skipped.
    if (*marks[i]) (*marks[i])->SetActive(i == static_cast<int>(value));
  }
}

void SettingsViewModel::Bind() {
  Views::SettingsView* v = view.Get();
  if (v == nullptr) return;
  OnClick(v->pravicyPolitice, [this] { Model().OpenPrivacyPanel(); });
  OnClick(v->bottomCloseButton, [this] { Model().Close(); });
  OnClick(v->restartButton, [this] { Model().Restart(); });
  OnClick(v->shopButton, [this] { Model().OpenShop(); });
  OnClick(v->quitButton, [this] { Model().Quit(); });
  // Decided once, as the popup binds; SettingsModel::Restart tests again at the click, in case the
  // mission's state has changed since.
  if (v->restartButton) v->restartButton->SetInteractable(SettingsModel::RestartAvailable());
  // An earlier opening may have left the panel showing.
  Veldmark::Views::SetShown(v->privacyPanel, false);

  // The stored values first, then the handlers: showing them writes nothing.
  if (v->audioToggle) v->audioToggle->Set(SettingsModel::Sounds());
  if (v->vibrationToggle) v->vibrationToggle->Set(SettingsModel::Vibrations());
  if (v->invertYToggle) v->invertYToggle->Set(SettingsModel::InvertY());
  // The limits go in before the value, so it is placed on the model's range and not on the one set
  // in the layout. The silent setter keeps this from counting as the player's change.
  if (engine::ui::Slider* slider = v->aimSensitivitySlider.Get()) {
    slider->minValue = SettingsModel::kMinAimSensitivity;
    slider->maxValue = SettingsModel::kMaxAimSensitivity;
    slider->SetValueWithoutNotify(SettingsModel::AimSensitivity());
  }
  // Written directly, because the silent setter above calls no handler that would update the
  // label.
  ShowSensitivity(SettingsModel::AimSensitivity());
  if (engine::ui::Slider* slider = v->musicVolumeSlider.Get()) {
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    slider->SetValueWithoutNotify(SettingsModel::MusicVolume());
  }
  ShowVolume(SettingsModel::MusicVolume());
  ShowQuality(SettingsModel::Quality());
  engine::Ref<engine::ui::Button>* qualityButtons[] = {
      &v->qualityLowButton, &v->qualityMediumButton, &v->qualityHighButton};
  // The index doubles as the quality's number, so this array needs the same low, medium, high
  // order as the marks in ShowQuality.
  for (int i = 0; i < 3; ++i) {
    const auto quality = static_cast<engine::RenderQuality>(i);
    // The quality is captured by value, giving each button its own. The marks are refreshed here
    // because SetQuality only stores and applies the choice.
    OnClick(*qualityButtons[i], [this, quality] {
      SettingsModel::SetQuality(quality);
      ShowQuality(quality);
    });
  }
  OnClick(v->privacyClosedButton, [this] { Model().ClosedPrivacyPanel(); });

  using Views::ModernToggleElement;
  // The three switch handlers capture nothing: the setters are static, and a switch has no label
  // for this view model to update.
  Listen(v->audioToggle, &ModernToggleElement::StateChanged,
         [](bool state) { SettingsModel::SetSounds(state); });
  Listen(v->vibrationToggle, &ModernToggleElement::StateChanged,
         [](bool state) { SettingsModel::SetVibrations(state); });
  Listen(v->invertYToggle, &ModernToggleElement::StateChanged,
         [](bool state) { SettingsModel::SetInvertY(state); });
  // Each change is stored at once, with no confirming step. The label shows the value read back
  // from the model, so it gives the clamped number in use: an incoming 3.4 would show "x3.00".
  Listen(v->aimSensitivitySlider, &engine::ui::Slider::onValueChanged, [this](float value) {
    SettingsModel::SetAimSensitivity(value);
    ShowSensitivity(SettingsModel::AimSensitivity());
  });
  // Same pattern as the sensitivity, but the setter also passes the volume to the music players,
  // so the change is heard while the slider moves.
  Listen(v->musicVolumeSlider, &engine::ui::Slider::onValueChanged, [this](float value) {
    SettingsModel::SetMusicVolume(value);
    ShowVolume(SettingsModel::MusicVolume());
  });
}

// There is no test for an open popup here, because Back also handles the closed one: the same key
// opens and closes it.
void SettingsViewModel::EachFrame() {
  const engine::Input* input = GetWorld().GetService<engine::Input>();
  // Reacts to the key going down, not to its being held, so a long press does not open and close
  // the popup frame after frame. Without an input service the key does nothing.
  if (input != nullptr && input->GetKeyDown(engine::Key::Escape)) Model().Back();
}

}  // namespace ViewModels
