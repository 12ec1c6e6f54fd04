#pragma once
// The settings popup's view: an animated view with the sound and vibration
// switches, the privacy-policy button and its panel (hidden until asked
// for, with its own close button), the restart, shop and close buttons, and
// the desktop's own settings: the aim's sensitivity slider with its value
// label and the inverted-vertical-aim switch, the music volume slider with
// its value label, the quality's three buttons (low, medium, high) with a
// mark on the chosen one, and the quit button. Designer-set; each may be absent.

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class ModernToggleElement;

class SettingsView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<SettingsView>& type);

  engine::Ref<ModernToggleElement> audioToggle;
  engine::Ref<ModernToggleElement> vibrationToggle;
  engine::Ref<engine::ui::Button> pravicyPolitice;
  engine::Ref<engine::ui::Button> bottomCloseButton;
  engine::Ref<engine::ui::Button> restartButton;
  engine::Ref<engine::ui::Button> shopButton;
  engine::Ref<engine::SceneObject> privacyPanel;
  engine::Ref<engine::ui::Button> privacyClosedButton;

  engine::Ref<engine::ui::Slider> aimSensitivitySlider;
  engine::Ref<engine::ui::Text> aimSensitivityValue;
  engine::Ref<ModernToggleElement> invertYToggle;
  engine::Ref<engine::ui::Slider> musicVolumeSlider;
  engine::Ref<engine::ui::Text> musicVolumeValue;
  engine::Ref<engine::ui::Button> quitButton;
  engine::Ref<engine::ui::Button> qualityLowButton;
  engine::Ref<engine::ui::Button> qualityMediumButton;
  engine::Ref<engine::ui::Button> qualityHighButton;
  engine::Ref<engine::SceneObject> qualityLowMark;
  engine::Ref<engine::SceneObject> qualityMediumMark;
  engine::Ref<engine::SceneObject> qualityHighMark;
};

}  // namespace Views
