/*
 * Passes a click on to the onClick subscribers while the button is interactable, and otherwise
 * drops it.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine::ui {

void Button::OnClick(const PointerEvent& event) {
  (void)event;
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::Describe(ComponentType<Button>& type) {
  type.Inherit<Selectable>();
  type.Field("onClick", &Button::onClick);
}

}  // namespace engine::ui
