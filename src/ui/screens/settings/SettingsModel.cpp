/*
 * Stands between the settings popup and the stored player settings, and carries out the popup's
 * actions. Reads clamp or map what is stored; writes store the value and, where something live
 * depends on it, pass it on at once to the audio manager, the music players or the render
 * settings. The accessors are static and hold no state, so they work with the popup closed. The
 * actions look the view model up through UIModule at each call and leave the popup alone when
 * there is none.
 */
#include "ui/screens/settings/SettingsModel.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/MusicSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/settings/SettingsViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Models {

using Managers::PlayerData;

// --- The settings ----------------------------------------------------------------

bool SettingsModel::Sounds() {
  return !Managers::AudioManager::Muted();
}

void SettingsModel::SetSounds(bool value) {
  if (Managers::AudioManager* audio = Managers::AudioManager::FindInstance()) {
    // The setting says "on" and the manager says "muted", hence the negation here and in Sounds.
    audio->SetMuted(!value);
  } else {
    PlayerData::SetSoundEnabled(value);  // the manager applies it as it starts
  }
}

bool SettingsModel::Vibrations() {
  return PlayerData::VibrationEnabled();
}

void SettingsModel::SetVibrations(bool value) {
  PlayerData::SetVibrationEnabled(value);
}

float SettingsModel::AimSensitivity() {
  // Clamped on reading as well as on writing, so a stored value outside the range cannot reach the
  // aim or the slider: a stored 10 reads as 3, a stored 0.1 as 0.25.
  return std::clamp(PlayerData::AimSensitivity(), kMinAimSensitivity, kMaxAimSensitivity);
}

void SettingsModel::SetAimSensitivity(float value) {
  PlayerData::SetAimSensitivity(std::clamp(value, kMinAimSensitivity, kMaxAimSensitivity));
}

bool SettingsModel::InvertY() {
  return PlayerData::AimInvertY();
}

void SettingsModel::SetInvertY(bool value) {
  PlayerData::SetAimInvertY(value);
}

float SettingsModel::MusicVolume() {
  return std::clamp(PlayerData::MusicVolume(), 0.0f, 1.0f);
}

void SettingsModel::SetMusicVolume(float value) {
  // Clamped once, so the store and the music players get the same volume.
  const float volume = std::clamp(value, 0.0f, 1.0f);
  PlayerData::SetMusicVolume(volume);
  Behaviours::MusicSettings::ApplyVolume(volume);
}

engine::RenderQuality SettingsModel::Quality() {
  // Cases instead of a cast: a stored 1 and an unknown number such as 7 both come out as Medium,
  // never as a value outside the enum.
  switch (PlayerData::RenderQuality()) {
    case 0:
      return engine::RenderQuality::Low;
    case 2:
      return engine::RenderQuality::High;
    default:
      return engine::RenderQuality::Medium;
  }
}

void SettingsModel::SetQuality(engine::RenderQuality value) {
  // Stores the enumerator's own number, so the cases in Quality must keep matching the enum. The
  // store is written even when there is no current world to apply it to.
  PlayerData::SetRenderQuality(static_cast<std::int32_t>(value));
  if (engine::World* world = engine::World::Current())
    engine::RenderSettings::In(*world).quality = value;
}

// --- When the popup and its restart are available --------------------------------------

bool SettingsModel::RestartAvailable() {
  return Managers::Gameplay().CanRestart();
}

bool SettingsModel::CanOpen() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  if (module == nullptr || viewModel() == nullptr) return false;
  // Without a UI manager no other popup can be asked about, and the check passes on to the top
  // bar.
  if (const Managers::UIManager* ui = Managers::UIManager::Instance();
      ui != nullptr && ui->MainPopupActiveBesides<ViewModels::SettingsViewModel>()) {
    return false;
  }
  const TopBarModel* topBar = module->GetModel<TopBarModel>();
  // A scene without a top bar does not block opening; with one, its settings button must be both
  // shown and interactable.
  return topBar == nullptr ||
         (topBar->SettingsButtonState.Value() && topBar->SettingsButtonInteractable.Value());
}

// --- Actions ---------------------------------------------------------------------

ViewModels::SettingsViewModel* SettingsModel::viewModel() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  return module != nullptr ? module->Get<ViewModels::SettingsViewModel>() : nullptr;
}

void SettingsModel::OpenPrivacyPanel() {
  ViewModels::SettingsViewModel* vm = viewModel();
  // Any missing link, be it view model, view or panel, makes this a no-op.
  Views::SettingsView* view = vm != nullptr ? vm->view.Get() : nullptr;
  if (view != nullptr && view->privacyPanel) view->privacyPanel->SetActive(true);
}

void SettingsModel::ClosedPrivacyPanel() {
  ViewModels::SettingsViewModel* vm = viewModel();
  Views::SettingsView* view = vm != nullptr ? vm->view.Get() : nullptr;
  if (view != nullptr && view->privacyPanel) view->privacyPanel->SetActive(false);
}

bool SettingsModel::PrivacyPanelShown() const {
  ViewModels::SettingsViewModel* vm = viewModel();
  const Views::SettingsView* view = vm != nullptr ? vm->view.Get() : nullptr;
  return view != nullptr && view->privacyPanel && view->privacyPanel->ActiveSelf();
}

void SettingsModel::Close() {
  if (ViewModels::SettingsViewModel* vm = viewModel()) vm->Close({});
}

void SettingsModel::Restart() {
  if (RestartAvailable()) Managers::Gameplay().SettingsRestart();
  Close();
}

void SettingsModel::OpenShop() {
  ViewModels::SettingsViewModel* vm = viewModel();
  if (vm == nullptr) return;
  // The shop is opened from the close callback, so it follows the settings popup instead of
  // opening over it. The manager is looked up inside the callback, when it is needed.
  vm->Close([] {
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->ShowShopPopup({});
  });
}

void SettingsModel::Quit() {
  if (engine::World* world = engine::World::Current()) world->Quit();
}

void SettingsModel::Back() {
  ViewModels::SettingsViewModel* vm = viewModel();
  if (vm == nullptr) return;
  if (vm->IsBound()) {
    // The panel is tested first, so with it showing one press hides it and a second closes the
    // popup.
    if (PrivacyPanelShown()) {
      ClosedPrivacyPanel();
    } else {
      Close();
    }
    // Without this return, the press that closed the popup could go on to open it again.
    return;
  }
  if (CanOpen()) vm->Open({});
}

}  // namespace Models
