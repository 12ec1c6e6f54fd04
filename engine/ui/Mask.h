#pragma once
// Clips everything under the object to its rectangle, for drawing and for
// touches alike (a touch outside the mask never reaches a clipped element).
// Masks nest: the clip is the intersection of every mask above. With
// showGraphic false the object's own Graphic is not drawn (it still takes
// touches).

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class Mask final : public Component {
 public:
  static void Describe(ComponentType<Mask>& type);

  bool showGraphic = true;
};

}  // namespace engine::ui
