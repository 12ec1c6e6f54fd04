#pragma once
// The celebration popup's view: an animated view with a close button.

#include "engine/core/Handle.h"
#include "ui/framework/AnimatedView.h"

namespace engine {
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Views {

class ShowAnimView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<ShowAnimView>& type);

  engine::Ref<engine::ui::Button> closeButton;
};

}  // namespace Views
