#pragma once
// The settings popup's model. It keeps no copy of the settings: each
// property reads and writes the stored value, and every write is applied at
// once.
//   Sounds          not AudioManager::Muted; writing it stores the sound
//                   setting and mutes or unmutes every listed source
//   Vibrations      PlayerData::VibrationEnabled
//   AimSensitivity  PlayerData::AimSensitivity, held to [0.25, 3]; the aim
//                   reads it on every drag
//   InvertY         PlayerData::AimInvertY
//   MusicVolume     PlayerData::MusicVolume, held to [0, 1]; set on the
//                   source of every music player of the world as well
//   Quality         PlayerData::RenderQuality (an unknown stored number reads
//                   as medium); set on the current world's RenderSettings as
//                   well, so the next frame is drawn at it
//
// Actions (the view model connects the view's controls to them):
//   OpenPrivacyPanel / ClosedPrivacyPanel   show or hide the privacy panel
//   Close      closes the popup
//   Restart    the running mission starts again (IGameplay::SettingsRestart,
//              which gameplay refuses while a bullet is followed), then the
//              popup closes; with no mission in play (RestartAvailable false:
//              the map, a won or lost mission) it only closes the popup
//   OpenShop   closes the popup, then opens the shop (UIManager::ShowShopPopup)
//   Quit       the application quits: every component hears OnAppQuitting
//              (the settings store is saved) and the runner ends with 0
//   Back       what Esc does: hides the privacy panel when it shows, else
//              closes the popup when it is open, else opens it when the top
//              bar's settings button could be pressed (CanOpen)
//
// CanOpen: the scene has the popup, no other main popup is active (a
// result popup, the loot-box screen, the shop: their reward, continue or way
// on must not be lost) and the top bar's settings button is shown.

#include "engine/render/RenderSettings.h"

namespace ViewModels {
class SettingsViewModel;
}  // namespace ViewModels

namespace Models {

class SettingsModel {
 public:
  static constexpr float kMinAimSensitivity = 0.25f;
  static constexpr float kMaxAimSensitivity = 3.0f;

  static bool Sounds();
  static void SetSounds(bool value);
  static bool Vibrations();
  static void SetVibrations(bool value);
  static float AimSensitivity();
  static void SetAimSensitivity(float value);
  static bool InvertY();
  static void SetInvertY(bool value);
  static float MusicVolume();
  static void SetMusicVolume(float value);
  static engine::RenderQuality Quality();
  static void SetQuality(engine::RenderQuality value);

  static bool RestartAvailable();
  static bool CanOpen();

  void OpenPrivacyPanel();
  void ClosedPrivacyPanel();
  bool PrivacyPanelShown() const;
  void Close();
  void Restart();
  void OpenShop();
  void Quit();
  void Back();

 private:
  // The view model registered in the screens' module, or null.
  static ViewModels::SettingsViewModel* viewModel();
};

}  // namespace Models
