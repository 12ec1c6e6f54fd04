#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnClick(const PointerEvent& event) {
  (void)event;
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine::ui
