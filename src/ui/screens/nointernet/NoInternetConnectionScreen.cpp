// The no-internet popup: view and view model.
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "ui/screens/nointernet/NoInternetConnectionView.h"
#include "ui/screens/nointernet/NoInternetConnectionViewModel.h"

namespace Views {

void NoInternetConnectionView::Describe(engine::ComponentType<NoInternetConnectionView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("_closebutton", &NoInternetConnectionView::_closebutton);
}

}  // namespace Views

namespace ViewModels {

void NoInternetConnectionViewModel::Describe(
    engine::ComponentType<NoInternetConnectionViewModel>& type) {
  type.Field("view", &NoInternetConnectionViewModel::view);
}

// Opened is set before the view is looked up, so the model reports an open popup even when no view
// is attached.
void NoInternetConnectionViewModel::Bind() {
  Model().Opened = true;
  if (Views::NoInternetConnectionView* v = view.Get()) {
    // The close action is looked up at the moment of the click, so one given through
    // SetCloseAction after Bind still takes effect.
    OnClick(v->_closebutton, [this] { Model().Close(); });
  }
}

}  // namespace ViewModels
