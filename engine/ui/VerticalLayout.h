#pragma once
// Stacks the object's child rects from its top edge down, in sibling order,
// `spacing` apart and inside the padding. Each child keeps its own height
// (its size.y); with controlChildWidth it is stretched to the inner width,
// else it keeps its width and is aligned by childAlignment. The whole stack
// is placed at the top, middle or bottom (stackAlignment) when it is shorter
// than the rect. With fitHeight the object's own size.y becomes the stack's
// height plus padding (for scroll contents); children with a fitting layout
// of their own are fitted first. Inactive children take no room.

#include "engine/core/Component.h"
#include "engine/ui/LayoutDriver.h"

namespace engine {
template <typename T>
class ComponentType;
template <typename T>
class RecordType;
}  // namespace engine

namespace engine::ui {

class VerticalLayout final : public Component, public LayoutDriver {
 public:
  static void Describe(ComponentType<VerticalLayout>& type);

  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Middle, Bottom };
  struct Padding {
    static void Describe(RecordType<Padding>& type);
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  float spacing = 0.0f;
  Padding padding;
  Horizontal childAlignment = Horizontal::Left;
  Vertical stackAlignment = Vertical::Top;
  bool controlChildWidth = false;
  bool fitHeight = false;

  // The children's heights, spacing and padding added up.
  float StackHeight() const;

 protected:
  void FitSelf(UiRect& rect) override;
  void DriveLayout(UiRect& rect) override;
};

}  // namespace engine::ui
