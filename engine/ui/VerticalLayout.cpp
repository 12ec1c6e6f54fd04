/*
 * Places child rects in a vertical stack and can size a rect to fit one. StackedChildren picks the
 * children that count, StackHeight adds them up, and both FitSelf and DriveLayout rely on that
 * sum. Asking for the height also resizes nested fitting layouts, so it changes child rects
 * although StackHeight is const. DriveLayout therefore needs the sum before it reads any child's
 * height.
 */
#include "engine/ui/VerticalLayout.h"

#include <vector>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

std::vector<UiRect*> StackedChildren(const SceneObject& object) {
  std::vector<UiRect*> out;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject* child = object.Child(i);
    // ActiveSelf tests the child's own switch, so a stack under an inactive parent still measures
    // the same.
    if (child == nullptr || child->IsDestroyed() || !child->ActiveSelf()) continue;
    if (UiRect* rect = child->GetComponent<UiRect>()) out.push_back(rect);
  }
  return out;
}

}  // namespace

float VerticalLayout::StackHeight() const {
  float height = padding.top + padding.bottom;
  const std::vector<UiRect*> children = StackedChildren(Object());
  for (std::size_t i = 0; i < children.size(); ++i) {
    // A nested fitting layout is sized first, so its height is current.
    for (const UiRect::Part& part : children[i]->Parts()) {
      VerticalLayout* nested = part.verticalLayout;
      if (nested != nullptr && nested->fitHeight && nested->IsActiveAndEnabled()) {
        // The nested FitSelf calls its own StackHeight, so fitting runs depth first and the
        // innermost stack is settled before the ones around it.
        nested->FitSelf(*children[i]);
      }
    }
    height += children[i]->size.y;
    // Gaps lie only between stacked children: heights 40 and 60, spacing 5 and padding 10 above
    // and below give 20 + 40 + 5 + 60 = 125. With no children the result is the padding alone.
    if (i > 0) height += spacing;
  }
  return height;
}

void VerticalLayout::FitSelf(UiRect& rect) {
  if (fitHeight) rect.size.y = StackHeight();
}

void VerticalLayout::DriveLayout(UiRect& rect) {
  const std::vector<UiRect*> children = StackedChildren(Object());
  const Vec2 size = rect.Size();
  const float innerWidth = size.x - padding.left - padding.right;
  const float stack = StackHeight();
  // Distance from the rect's top edge to the first child's top edge.
  float cursor = padding.top;
  // Negative when the stack is taller than the rect. The cursor then stays at the top padding
  // whatever the alignment, and the surplus runs out below.
  const float spare = size.y - stack;
  if (spare > 0.0f && stackAlignment == Vertical::Middle) cursor += spare * 0.5f;
  if (spare > 0.0f && stackAlignment == Vertical::Bottom) cursor += spare;
  for (UiRect* child : children) {
    const float h = child->size.y;
    child->anchorMin.y = 1.0f;
    child->anchorMax.y = 1.0f;
    // Both y anchors sit on the parent's top edge and y grows upward, so the pivot goes below it
    // by the cursor plus the part of the child above its pivot. With cursor 10, height 40 and
    // pivot 0.5 that is -(10 + 20) = -30.
    child->position.y = -(cursor + (1.0f - child->pivot.y) * h);
    if (controlChildWidth) {
      child->anchorMin.x = 0.0f;
      child->anchorMax.x = 1.0f;
      // With stretched anchors size.x is a difference from the parent's width. Paddings 10 and 30
      // give -40, and with pivot 0.5 position.x is 10 - 20 = -10, so in a 200 wide rect the child
      // spans 10 to 170.
      child->size.x = -(padding.left + padding.right);
      child->position.x = padding.left - child->pivot.x * (padding.left + padding.right);
    } else {
      const float w = child->size.x;
      float left = padding.left;
      // A child wider than the inner width makes this term negative and sticks out equally on both
      // sides of the inner area.
      if (childAlignment == Horizontal::Center) left += (innerWidth - w) * 0.5f;
      if (childAlignment == Horizontal::Right) left += innerWidth - w;
      child->anchorMin.x = 0.0f;
      child->anchorMax.x = 0.0f;
      child->position.x = left + child->pivot.x * w;
    }
    cursor += h + spacing;
  }
}

void VerticalLayout::Padding::Describe(RecordType<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void VerticalLayout::Describe(ComponentType<VerticalLayout>& type) {
  type.Field("spacing", &VerticalLayout::spacing)
      .Field("padding", &VerticalLayout::padding)
      .Field("childAlignment", &VerticalLayout::childAlignment)
      .Field("stackAlignment", &VerticalLayout::stackAlignment)
      .Field("controlChildWidth", &VerticalLayout::controlChildWidth)
      .Field("fitHeight", &VerticalLayout::fitHeight);
}

}  // namespace engine::ui
