#pragma once
// The celebration popup's view: an animated view with a close button.

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class ShowAnimView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<ShowAnimView>& type);

  engine::Ref<engine::ui::Button> closeButton;
};

}  // namespace Views
