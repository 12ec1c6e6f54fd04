#pragma once
// The update popup's view: an animated view with the update button, the
// close button and the address of the game's store page.

#include <string>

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

class ForceOfferUpdateView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<ForceOfferUpdateView>& type);

  engine::Ref<engine::ui::Button> updateButton;
  engine::Ref<engine::ui::Button> closeButton;
  std::string storeUrl;  // an http or https address
};

}  // namespace Views
