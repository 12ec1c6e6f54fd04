#pragma once
// The settings popup's view model. Bind connects the privacy, close,
// restart, shop and quit buttons to the model, shows the stored settings on
// the switches and sliders (before their handlers are subscribed, so showing
// them writes nothing back), shows the restart button interactable only
// while a mission is in play, connects the privacy panel's close button and
// then subscribes to the switches and sliders; a quality button stores and
// applies its quality and moves the mark. Unbind drops every
// subscription and connection. The privacy panel is hidden at every opening.
//
// Esc (the keyboard's back key) is read every frame, open or not, and goes
// to SettingsModel::Back.

#include "ui/framework/ViewModel.h"
#include "ui/screens/settings/SettingsModel.h"
#include "ui/screens/settings/SettingsView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class SettingsViewModel final
    : public Veldmark::Core::ViewModel<Views::SettingsView, Models::SettingsModel> {
 public:
  static void Describe(engine::ComponentType<SettingsViewModel>& type);

  void Bind() override;
  void Unbind() override {}

  // "x1.50", "80%": the sliders' value labels.
  static std::string SensitivityText(float value);
  static std::string VolumeText(float value);

 protected:
  void EachFrame() override;

 private:
  void ShowSensitivity(float value);
  void ShowVolume(float value);
  // The mark on the chosen quality's button, none on the others.
  void ShowQuality(engine::RenderQuality value);
};

}  // namespace ViewModels
