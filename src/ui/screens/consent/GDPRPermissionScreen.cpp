// The consent popup: view and view model.
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "services/ads/AdZetHelpers.h"
#include "ui/screens/consent/GDPRPermissionView.h"
#include "ui/screens/consent/GDPRPermissionViewModel.h"

namespace Views {

void GDPRPermissionView::Describe(engine::ComponentType<GDPRPermissionView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("agreeButton", &GDPRPermissionView::agreeButton);
  type.Field("closeButton", &GDPRPermissionView::closeButton);
}

}  // namespace Views

namespace ViewModels {

void GDPRPermissionViewModel::Describe(engine::ComponentType<GDPRPermissionViewModel>& type) {
  type.Field("view", &GDPRPermissionViewModel::view);
}

void GDPRPermissionViewModel::Bind() {
  Views::GDPRPermissionView* v = view.Get();
  // OnClick copes with an absent button, but the buttons are members of the view, so the view
  // itself has to be there before they are named.
  if (v == nullptr) return;
  // Both subscriptions are tracked and dropped by DoUnbind, which is why Unbind is empty and
  // reopening the popup does not make a click answer twice.
  OnClick(v->agreeButton, [this] { Answer(true); });
  OnClick(v->closeButton, [this] { Answer(false); });
}

void GDPRPermissionViewModel::Answer(bool agreed) {
  // Stored before closing starts, so the answer is in place when the close action lets the
  // start-up go on. Close gets a copy of that action and the model keeps its own.
  AdSettings::AdZetHelpers::SetAdConsent(agreed);
  Close(Model().CloseAction);
}

}  // namespace ViewModels
