/*
 * Opens and closes a view in one step, with both calls going through ToggleImmediate.
 */
#include "ui/framework/SimpleView.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace Veldmark::Views {

void SimpleView::Describe(engine::ComponentType<SimpleView>& type) {
  type.Inherit<Core::View>();
  type.Field("contentRoot", &SimpleView::contentRoot);
}

void SimpleView::Open(engine::Callback<> onComplete) {
  ToggleImmediate(true);
  // Runs before Open returns, and even when contentRoot is empty, so a waiting caller still
  // continues.
  onComplete.Invoke();
}

void SimpleView::Close(engine::Callback<> onComplete) {
  ToggleImmediate(false);
  onComplete.Invoke();
}

void SimpleView::ToggleImmediate(bool state) {
  if (contentRoot) contentRoot->SetActive(state);
}

}  // namespace Veldmark::Views
