#pragma once
// The no-internet popup's view: an animated view with a close control.

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class NoInternetConnectionView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<NoInternetConnectionView>& type);

  engine::Ref<engine::ui::Button> _closebutton;  // may be absent
};

}  // namespace Views
