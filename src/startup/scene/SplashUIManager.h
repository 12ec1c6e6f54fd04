#pragma once
// The start-up scene's interface manager: it initializes the start-up
// screens (SplashUIModule) and opens the consent and update popups.
//
// Opening a popup stores the caller's action as the popup's close action,
// then opens it; a popup already open or busy stays as it is, so repeated
// calls only replace the action. A popup missing from the scene is a
// configuration error: logged, and the action runs at once, so the caller
// never waits for a screen that cannot open.
// A SingletonBehaviour; main thread only.

#include <string_view>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"

namespace Managers {

class SplashUIManager final : public Veldmark::Core::SingletonBehaviour<SplashUIManager> {
 public:
  // Registers and initializes the start-up screens (all closed).
  void Initialize();
  // The consent popup ("GDPRPermissionViewModel"), for the analytics layer.
  void ShowGDPRPopup(engine::Callback<> onPopupClosed);
  // The update popup (ForceOfferUpdateViewModel), with the forced-update
  // switch of the application settings.
  void OpenUpdatePopup(engine::Callback<> onPopupClosed);

 private:
  void OpenPopup(std::string_view typeName, engine::Callback<> onPopupClosed);
};

}  // namespace Managers
