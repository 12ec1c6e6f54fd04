/*
 * Registers the mask's single field, showGraphic, for reflection by name.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine::ui {

void Mask::Describe(ComponentType<Mask>& type) {
  type.Field("showGraphic", &Mask::showGraphic);
}

}  // namespace engine::ui
