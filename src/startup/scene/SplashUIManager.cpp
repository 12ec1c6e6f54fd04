/*
 * Both public popup calls end in OpenPopup, which looks the popup up by type name, gives it the
 * caller's action and opens it. The action therefore runs either when the popup closes or, if it
 * cannot be found, at once. Nothing is stored here; the popup holds the action.
 */
#include "startup/scene/SplashUIManager.h"

#include <string>

#include "core/EngineExtensions.h"
#include "startup/AppManager.h"
#include "ui/framework/SplashUIModule.h"
#include "ui/screens/update/ForceOfferUpdateViewModel.h"

namespace Managers {

void SplashUIManager::Initialize() {
  if (auto* module = Veldmark::Core::SplashUIModule::Instance()) module->InitializeModule();
}

void SplashUIManager::ShowGDPRPopup(engine::Callback<> onPopupClosed) {
  OpenPopup("GDPRPermissionViewModel", std::move(onPopupClosed));
}

void SplashUIManager::OpenUpdatePopup(engine::Callback<> onPopupClosed) {
  // The screens are initialized before the settings are read, so the popup
  // takes the forced-update switch as it opens.
  auto* module = Veldmark::Core::SplashUIModule::Instance();
  // The switch is written only while the popup is not bound, so one already on screen keeps the
  // value it opened with. A missing popup is skipped here and dealt with in OpenPopup.
  if (auto* popup =
          module != nullptr ? module->Get<ViewModels::ForceOfferUpdateViewModel>() : nullptr;
      popup != nullptr && !popup->IsBound()) {
    popup->Model().forceUpdate = AppManager::Settings().ForceUpdate;
  }
  OpenPopup("ForceOfferUpdateViewModel", std::move(onPopupClosed));
}

void SplashUIManager::OpenPopup(std::string_view typeName, engine::Callback<> onPopupClosed) {
  auto* module = Veldmark::Core::SplashUIModule::Instance();
  Veldmark::Core::ViewModel<>* popup = module != nullptr ? module->Find(typeName) : nullptr;
  if (popup == nullptr) {
    Extensions::EngineExtensions::LogError(
        *this, "the start-up screens have no " + std::string(typeName) + "; going on without it");
    onPopupClosed.Invoke();
    return;
  }
  popup->SetCloseAction(std::move(onPopupClosed));
  popup->Open({});
}

}  // namespace Managers
