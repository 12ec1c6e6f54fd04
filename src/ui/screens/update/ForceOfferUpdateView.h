#pragma once
// The update popup's view: an animated view with the update button, the
// close button and the address of the game's store page.

#include <string>

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class ForceOfferUpdateView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<ForceOfferUpdateView>& type);

  engine::Ref<engine::ui::Button> updateButton;
  engine::Ref<engine::ui::Button> closeButton;
  std::string storeUrl;  // an http or https address
};

}  // namespace Views
