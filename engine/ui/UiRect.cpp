/*
 * Turns anchor settings into placements, answers questions about the last layout and sorts the
 * object's components by role. The geometry methods only read the results that CanvasSystem stores
 * in the private fields, so IsLaidOut tells whether those are current. Parts keeps its own cache,
 * which is checked on each call and does not depend on a layout pass.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VerticalLayout.h"

namespace engine::ui {

// The negative size insets the element and position recentres it. With left 10 and right 30 in a
// parent 200 wide, size.x is -40 and position.x is -10, so it spans 10 to 170.
void UiRect::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  size = {-(left + right), -(bottom + top)};
  position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void UiRect::Place(Vec2 anchor, Vec2 elementSize, Vec2 offset, Vec2 elementPivot) {
  anchorMin = anchor;
  anchorMax = anchor;
  size = elementSize;
  position = offset;
  pivot = elementPivot;
}

bool UiRect::IsLaidOut() const {
  return system_ != nullptr && pass_ != 0 && pass_ == system_->LayoutPass();
}

Rect UiRect::VisibleScreenRect() const {
  const float x0 = std::max(screenRect_.XMin(), clip_.XMin());
  const float y0 = std::max(screenRect_.YMin(), clip_.YMin());
  const float x1 = std::min(screenRect_.XMax(), clip_.XMax());
  const float y1 = std::min(screenRect_.YMax(), clip_.YMax());
  // Rectangles that miss each other, or only touch at an edge, give a zero size here instead of a
  // negative one.
  if (x1 <= x0 || y1 <= y0) return Rect{x0, y0, 0.0f, 0.0f};
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Undoes LocalToScreen. With origin 100, world scale 2 and canvas scale 1.5, local 10 maps to 180,
// and (180 - 150) / 3 gives 10 again. An axis scaled to zero has no inverse and yields 0.
Vec2 UiRect::ScreenToLocal(Vec2 p) const {
  const float sx = worldScale_.x * canvasScale_;
  const float sy = worldScale_.y * canvasScale_;
  return {sx != 0.0f ? (p.x - worldOrigin_.x * canvasScale_) / sx : 0.0f,
          sy != 0.0f ? (p.y - worldOrigin_.y * canvasScale_) / sy : 0.0f};
}

Vec2 UiRect::LocalToScreen(Vec2 p) const {
  return {(worldOrigin_.x + p.x * worldScale_.x) * canvasScale_,
          (worldOrigin_.y + p.y * worldScale_.y) * canvasScale_};
}

Canvas* UiRect::RootCanvas() const {
  return rootCanvas_.Get();
}

const std::vector<UiRect::Part>& UiRect::Parts() const {
  const auto& components = Object().Components();
  bool same = components.size() == partsOf_.size();
  for (std::size_t i = 0; same && i < components.size(); ++i) {
    same = components[i]->GetHandle() == partsOf_[i];
  }
  if (same) return parts_;
  // The components changed: sort them out once (type checks are costly).
  parts_.clear();
  partsOf_.clear();
  for (const auto& owned : components) {
    Component* c = owned.get();
    // Every component is recorded, even one that yields no part; otherwise the sizes compared
    // above would differ and each call would sort again.
    partsOf_.push_back(c->GetHandle());
    Part part;
    part.component = c;
    part.graphic = dynamic_cast<Graphic*>(c);
    part.group = dynamic_cast<OpacityGroup*>(c);
    part.mask = dynamic_cast<Mask*>(c);
    part.canvas = dynamic_cast<Canvas*>(c);
    part.driver = dynamic_cast<LayoutDriver*>(c);
    part.verticalLayout = dynamic_cast<VerticalLayout*>(c);
    part.selectable = dynamic_cast<Selectable*>(c);
    part.handler = dynamic_cast<PointerHandler*>(c);
    if (part.graphic || part.group || part.mask || part.canvas || part.driver || part.handler) {
      parts_.push_back(part);
    }
  }
  return parts_;
}

// Parts does not notice a component being switched on or off, so that state is tested on each
// call.
Graphic* UiRect::FirstGraphic() const {
  for (const Part& part : Parts()) {
    if (part.graphic != nullptr && part.component->IsActiveAndEnabled()) return part.graphic;
  }
  return nullptr;
}

void UiRect::Describe(ComponentType<UiRect>& type) {
  type.Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("position", &UiRect::position)
      .Field("size", &UiRect::size)
      .Field("scale", &UiRect::scale);
}

}  // namespace engine::ui
