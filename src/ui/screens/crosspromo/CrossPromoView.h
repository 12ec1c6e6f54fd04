#pragma once
// The cross-promotion popup's view: an animated view with three promotion
// slots (small-win, large-win, small-map), each a picture, a button and the
// object that holds the slot, the large slot's close button and title, and
// a "no thanks" button that closes the popup too. Designer-set.

#include "engine/core/Handle.h"
#include "ui/framework/AnimatedView.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Views {

class CrossPromoView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<CrossPromoView>& type);

  engine::Ref<engine::ui::Image> promoSmallWinImage;
  engine::Ref<engine::ui::Image> promoLargeWinImage;
  engine::Ref<engine::ui::Image> promoSmallMapImage;
  engine::Ref<engine::ui::Button> promoSmallWinButton;
  engine::Ref<engine::ui::Button> promoLargeWinButton;
  engine::Ref<engine::ui::Button> promoSmallMapButton;
  engine::Ref<engine::ui::Button> promoLargeWinCloseButton;
  engine::Ref<engine::SceneObject> contentLargeWin;
  engine::Ref<engine::SceneObject> contentSmallWin;
  engine::Ref<engine::SceneObject> contentSmallMap;
  engine::Ref<engine::ui::Button> noThanksButton;
  engine::Ref<engine::ui::Text> promoLargeWinTitle;

  engine::SceneObject* ContentLargeWin() const { return contentLargeWin.Get(); }
  engine::SceneObject* ContentSmallWin() const { return contentSmallWin.Get(); }
  engine::SceneObject* ContenSmallMap() const { return contentSmallMap.Get(); }
};

}  // namespace Views
