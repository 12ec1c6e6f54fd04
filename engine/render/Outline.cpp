/*
 * Makes the outline's settings available to content files by name; no drawing happens here.
 */
#include "engine/render/Outline.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void Outline::Describe(ComponentType<Outline>& type) {
  type.Field("mode", &Outline::mode)
      .Field("color", &Outline::color)
      .Field("width", &Outline::width);
}

}  // namespace engine
