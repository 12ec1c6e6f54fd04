/*
 * Fetches interface pieces for gameplay code by way of ExistingInstance, so a call here does not
 * bring a manager into being. The manager is looked up afresh on each call and no pointer is kept
 * between calls.
 */
#include "gameplay/player/InterfaceLinks.h"

#include "engine/core/SceneObject.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Controller {

Models::TopBarModel* TopBar() {
  auto* module = ExistingInstance<Veldmark::Core::UIModule>();
  return module != nullptr ? module->GetModel<Models::TopBarModel>() : nullptr;
}

Models::DefeatModel* DefeatScreen() {
  auto* module = ExistingInstance<Veldmark::Core::UIModule>();
  return module != nullptr ? module->GetModel<Models::DefeatModel>() : nullptr;
}

void SetCrossHairShown(bool shown) {
  auto* ui = ExistingInstance<Managers::UIManager>();
  if (ui == nullptr) return;
  if (engine::SceneObject* crossHair = ui->crossHair.Get()) crossHair->SetActive(shown);
}

}  // namespace Controller
