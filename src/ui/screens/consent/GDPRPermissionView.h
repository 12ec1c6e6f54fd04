#pragma once
// The consent popup's view: an animated view with the agree button and the
// close button.

#include "engine/core/Handle.h"
#include "ui/framework/AnimatedView.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Views {

class GDPRPermissionView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<GDPRPermissionView>& type);

  engine::Ref<engine::ui::Button> agreeButton;
  engine::Ref<engine::ui::Button> closeButton;
};

}  // namespace Views
