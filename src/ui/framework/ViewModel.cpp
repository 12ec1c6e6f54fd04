/*
 * Keeps the bound flag and the tracked subscriptions in step with a screen's own Bind and Unbind.
 */
#include "ui/framework/ViewModel.h"

#include "core/EngineExtensions.h"

namespace Veldmark::Core {

void ViewModel<>::DoBind() {
  // Set ahead of Bind, so IsBound() is already true inside it; DoUnbind clears it last, so it is
  // still true inside Unbind.
  bound_ = true;
  Bind();
}

void ViewModel<>::DoUnbind() {
  Unbind();
  bindings_.Clear();
  bound_ = false;
}

void ReportMissingView(const engine::Component& viewModel) {
  Extensions::EngineExtensions::LogError(viewModel, "has no view");
}

}  // namespace Veldmark::Core
