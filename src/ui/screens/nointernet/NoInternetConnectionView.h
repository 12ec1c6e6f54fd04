#pragma once
// The no-internet popup's view: an animated view with a close control.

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

class NoInternetConnectionView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<NoInternetConnectionView>& type);

  engine::Ref<engine::ui::Button> _closebutton;  // may be absent
};

}  // namespace Views
