#pragma once
// A button: a Selectable that raises onClick when a touch that went down on
// it comes up on it again without having dragged, while it is interactable.
// onClick is called from the canvas system's update; subscribers may close
// the screen the button is on.

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class Button final : public Selectable {
 public:
  static void Describe(ComponentType<Button>& type);

  CallbackList<> onClick;

 protected:
  void OnClick(const PointerEvent& event) override;
};

}  // namespace engine::ui
