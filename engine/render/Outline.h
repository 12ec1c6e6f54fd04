#pragma once
// Outline: draws a coloured silhouette outline around every mesh of its
// object and the object's children while the component is enabled (soldiers
// seen through the scope). Switching it on and off is enabling and
// disabling the component; colour and width may change at any time.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

template <typename T>
class ComponentType;

enum class OutlineMode {
  OutlineAll,      // the outline shows in front of and behind other geometry
  OutlineVisible,  // only where the object itself can be seen
  OutlineHidden,   // only where other geometry hides it
};

class Outline : public Component {
 public:
  OutlineMode mode = OutlineMode::OutlineAll;
  Color color = Color::White();
  // Pixels; the renderer clamps to 0..10.
  float width = 2.0f;

  // Content: "mode" (OutlineMode's names), "color", "width".
  static void Describe(ComponentType<Outline>& type);
};

}  // namespace engine
