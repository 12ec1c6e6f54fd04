#pragma once
// The consent popup's view: an animated view with the agree button and the
// close button.

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class GDPRPermissionView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<GDPRPermissionView>& type);

  engine::Ref<engine::ui::Button> agreeButton;
  engine::Ref<engine::ui::Button> closeButton;
};

}  // namespace Views
