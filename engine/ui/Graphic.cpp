/*
 * Computes the colour a graphic is drawn in and registers its fields by name.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

Color Graphic::DrawnColor(const UiRect& rect) const {
  Color c = color * stateTint_;
  // Group opacity scales only alpha.
  c.a *= rect.Alpha();
  return c;
}

void Graphic::Describe(ComponentType<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("takesTouches", &Graphic::takesTouches);
}

}  // namespace engine::ui
