// The update popup: model, view and view model.
#include "engine/platform/UrlOpener.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "startup/AppManager.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/update/ForceOfferUpdateModel.h"
#include "ui/screens/update/ForceOfferUpdateView.h"
#include "ui/screens/update/ForceOfferUpdateViewModel.h"

namespace Models {

ForceOfferUpdateModel::ForceOfferUpdateModel()
    : forceUpdate(Managers::AppManager::Settings().ForceUpdate) {}

void ForceOfferUpdateModel::Close() {
  // CloseAction is handed over as the completion of the popup's close, not called here; if the
  // handle yields no view model, neither the close nor the action happens.
  if (Veldmark::Core::ViewModel<>* viewModel = _viewModel.Get()) viewModel->Close(CloseAction);
}

}  // namespace Models

namespace Views {

void ForceOfferUpdateView::Describe(engine::ComponentType<ForceOfferUpdateView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("updateButton", &ForceOfferUpdateView::updateButton);
  type.Field("closeButton", &ForceOfferUpdateView::closeButton);
  type.Field("storeUrl", &ForceOfferUpdateView::storeUrl);
}

}  // namespace Views

namespace ViewModels {

void ForceOfferUpdateViewModel::Describe(engine::ComponentType<ForceOfferUpdateViewModel>& type) {
  type.Field("view", &ForceOfferUpdateViewModel::view);
}

void ForceOfferUpdateViewModel::Initialize() {
  ViewModel::Initialize();
  // The module that registers this screen initializes it: the model closes
  // the module's view model, this one.
  Model()._viewModel = this;
}

void ForceOfferUpdateViewModel::Bind() {
  Views::ForceOfferUpdateView* v = view.Get();
  if (v == nullptr) return;
  OnClick(v->updateButton, [this] { OpenStorePage(); });
  if (engine::ui::Button* update = v->updateButton.Get()) {
    if (auto* rect = update->Object().GetComponent<engine::ui::UiRect>()) {
      // Saved on the first bind only. A forced bind moves the button to x 0, so reading the place
      // again on a later bind could take that 0 for the layout's own x. With a saved place of
      // (-160, -90), a forced update gives (0, -90) and an optional one gives (-160, -90) back.
      if (!updateHome_) updateHome_ = rect->position;
      rect->position = Model().forceUpdate ? engine::Vec2{0.0f, updateHome_->y} : *updateHome_;
    }
  }
  Veldmark::Views::SetShown(v->closeButton, !Model().forceUpdate);
  // A forced update leaves the click unconnected as well as the button hidden, so the button has
  // no route to Model().Close().
  if (!Model().forceUpdate) OnClick(v->closeButton, [this] { Model().Close(); });
}

void ForceOfferUpdateViewModel::OpenStorePage() {
  Views::ForceOfferUpdateView* v = view.Get();
  if (v == nullptr) return;
  // Made on the first tap and kept for later ones. The null test lets an opener given through
  // SetUrlOpener stay in use.
  if (!opener_) opener_ = std::make_unique<engine::UrlOpener>();
  opener_->Open(v->storeUrl);
}

}  // namespace ViewModels
