#include "engine/ui/Graphic.h"

#include "engine/ui/UiRect.h"

namespace engine::ui {

Color Graphic::DrawnColor(const UiRect& rect) const {
  Color c = color * stateTint_;
  c.a *= rect.Alpha();
  return c;
}

}  // namespace engine::ui
