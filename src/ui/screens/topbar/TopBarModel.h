#pragma once
// The top bar's state: observable values the top bar's view model shows
// while the bar is open (it opens at scene start and never closes), and the
// bar's button actions.
//
// Actions reach other screens through the game scene's module and the
// interface manager; a screen that is not registered makes its action do
// nothing (the button that asks for it is not shown either).

#include <cstdint>
#include <string>

#include "core/Subject.h"

namespace Models {

class TopBarModel {
 public:
  Veldmark::Core::Subject<std::int32_t> Money{0};
  Veldmark::Core::Subject<std::int32_t> Bullet{0};  // cartridges left in the magazine
  // The mounted weapon in the player's hands, shown in place of the clip
  // (it has no ammunition limit); empty: the rifle.
  Veldmark::Core::Subject<std::string> MountedWeapon{std::string{}};
  Veldmark::Core::Subject<std::int32_t> Level{0};   // one-based level number shown
  Veldmark::Core::Subject<bool> LevelIndicatorVisible{false};
  // The settings button and the coin-shop button shown.
  Veldmark::Core::Subject<bool> SettingsButtonState{true};
  // The settings button can be pressed: false while another main popup is
  // active (set by the interface manager), so the button shows disabled.
  Veldmark::Core::Subject<bool> SettingsButtonInteractable{true};
  Veldmark::Core::Subject<bool> ShowMoney{false};       // the coin counter slid in
  Veldmark::Core::Subject<bool> ShowTargetLock{false};  // kept; not displayed
  Veldmark::Core::Subject<bool> Shoot{false};           // kept; not displayed
  Veldmark::Core::Subject<bool> RightTouchLine{false};
  Veldmark::Core::Subject<bool> LeftTouchLine{false};
  Veldmark::Core::Subject<bool> VisionButtonState{false};
  Veldmark::Core::Subject<std::string> VisionText{std::string()};

  // Opens the settings popup when the scene has one.
  void OpenSettingsPopup();
  // The lighting of the current level's vision mode, through the top bar's
  // view model.
  void VisionOpen();
  // The shop over whatever popup is open (UIManager::ShowShopOnTop).
  void OpenShop();
  void ShootActive() {}
  void ShootDeactive() {}
};

}  // namespace Models
