/*
 * Carries out the top bar's button actions by finding their targets at the moment of the press.
 * Settings and vision go through the module, the shop through the interface manager, and a target
 * that is not found ends the action quietly.
 */
#include "ui/screens/topbar/TopBarModel.h"

#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/settings/SettingsViewModel.h"

namespace Models {

void TopBarModel::OpenSettingsPopup() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  if (module == nullptr) return;
  if (auto* settings = module->Get<ViewModels::SettingsViewModel>()) settings->Open({});
}

void TopBarModel::VisionOpen() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  if (module == nullptr) return;
  if (auto* topBar = module->GetByModel<TopBarModel>()) topBar->VisionActive({});
}

void TopBarModel::OpenShop() {
  if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->ShowShopOnTop();
}

}  // namespace Models
