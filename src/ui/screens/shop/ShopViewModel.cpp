#include "ui/screens/shop/ShopViewModel.h"

#include "ui/framework/IGameplay.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace ViewModels {

void ShopViewModel::ItemVisionOnLevel(Enumerations::Visions levelVision) {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  Models::TopBarModel* topBar =
      module != nullptr ? module->GetModel<Models::TopBarModel>() : nullptr;
  switch (levelVision) {
    case Enumerations::Visions::TrijiconThermal:
      if (topBar != nullptr) {
        topBar->VisionButtonState = true;
        topBar->VisionText = std::string("THERMAL VISION ACTIVE");
      }
      break;
    case Enumerations::Visions::VulcanMGNight:
      if (topBar != nullptr) {
        topBar->VisionButtonState = true;
        topBar->VisionText = std::string("NIGHT VISION ACTIVE");
      }
      break;
    case Enumerations::Visions::Default:
    case Enumerations::Visions::NightDefaultMode:
      if (topBar != nullptr) topBar->VisionButtonState = false;
      break;
    default:
      return;  // not a vision mode
  }
  Managers::IGameplay& game = Managers::Gameplay();
  game.SetCurrentLevelVision(levelVision);
  game.ApplyVisionLighting(levelVision);
}

}  // namespace ViewModels
