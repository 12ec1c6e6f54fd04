// The celebration popup: model, view and view model.
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/showanim/ShowAnimModel.h"
#include "ui/screens/showanim/ShowAnimView.h"
#include "ui/screens/showanim/ShowAnimViewModel.h"

namespace Models {

// The model keeps no pointer to its view model, so it looks the popup up by type on each call.
// With no module, or no such popup registered in it, the call does nothing.
void ShowAnimModel::Close() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  if (module == nullptr) return;
  if (auto* popup = module->Get<ViewModels::ShowAnimViewModel>()) popup->Close({});
}

}  // namespace Models

namespace Views {

void ShowAnimView::Describe(engine::ComponentType<ShowAnimView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("closeButton", &ShowAnimView::closeButton);
}

}  // namespace Views

namespace ViewModels {

void ShowAnimViewModel::Describe(engine::ComponentType<ShowAnimViewModel>& type) {
  type.Field("view", &ShowAnimViewModel::view);
}

void ShowAnimViewModel::Bind() {
  Views::ShowAnimView* v = view.Get();
  // Without a view or a close button nothing is connected, and the popup can then only be closed
  // by a caller of Close.
  if (v == nullptr || !v->closeButton) return;
  engine::ui::Button& button = *v->closeButton;
  // The button is switched on at each bind, so a scene may store it hidden.
  button.Object().SetActive(true);
  Listen(button, button.onClick, [this] { Model().Close(); });
}

}  // namespace ViewModels
