#pragma once
// An interface rectangle: the component that places a scene object's
// interface element inside its parent's rectangle. Every element of a canvas
// sits on an object with a UiRect, in the object hierarchy under a Canvas;
// the scene object's Transform is not used by the interface. An object
// without a UiRect, and everything under it, is not part of the interface.
//
// Placement (designer-set, in canvas units: pixels of the canvas's reference
// resolution, y up):
// - anchorMin / anchorMax: fractions of the parent's rectangle. Equal anchors
//   pin the element to one point; different ones stretch it with the parent.
// - size: added to the span between the anchors (with equal anchors it is the
//   size; with stretched anchors, a negative size insets the element).
// - pivot: the point of the element (0..1 of its own size) that position
//   places and that scale scales about.
// - position: the pivot's offset from the anchors' reference point (the
//   point `pivot` of the way between the anchors).
// - scale: scales the element and everything under it about its pivot.
//
// The layout results (rectangles, clip, opacity) are written by the
// CanvasSystem's layout pass: in its Update, its EndFrame and whenever
// CanvasSystem::Layout is called; they reflect that pass.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasSystem;
class Graphic;
class LayoutDriver;
class Mask;
class OpacityGroup;
class PointerHandler;
class Selectable;
class VerticalLayout;

class UiRect final : public Component {
 public:
  static void Describe(ComponentType<UiRect>& type);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100.0f, 100.0f};
  Vec2 scale{1.0f, 1.0f};

  // Stretches the element over its parent, inset by the given margins.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Pins the element's pivot point to one anchor point with a fixed size.
  void Place(Vec2 anchor, Vec2 elementSize, Vec2 offset = {}, Vec2 elementPivot = {0.5f, 0.5f});

  // --- Layout results --------------------------------------------------
  // Whether the last layout pass reached this element (it is active under
  // an active canvas).
  bool IsLaidOut() const;
  // The laid-out size, in the element's own units (before any scale).
  Vec2 Size() const { return size_; }
  // The rectangle in the element's own units, relative to its pivot.
  Rect LocalRect() const { return localRect_; }
  // In root canvas units.
  Rect CanvasRect() const { return canvasRect_; }
  // In screen pixels, origin bottom left.
  Rect ScreenRect() const { return screenRect_; }
  // The screen area children are clipped to by the masks above this element
  // (the screen when there are none).
  Rect ClipRect() const { return clip_; }
  // ScreenRect clipped by ClipRect (empty when wholly masked or off screen).
  Rect VisibleScreenRect() const;
  // Screen pixels per unit of the element's own space, per axis.
  Vec2 ScreenScale() const { return screenScale_; }
  // Product of the opacity groups above (and on) this element.
  float Alpha() const { return alpha_; }
  // False when an opacity group above forbids interaction.
  bool GroupsAllowInteraction() const { return interactable_; }
  // False when an opacity group above lets touches through.
  bool GroupsBlockTouches() const { return blocksTouches_; }
  // A screen point in the element's own units, relative to its pivot.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  // The root canvas it was laid out under.
  Canvas* RootCanvas() const;

  // --- Parts (for the canvas module) ------------------------------------
  // One interface component on the object and what it is, found once and
  // kept until the object's components change, so layout passes need no
  // type checks. The pointers are valid while the list is; check the
  // component's IsActiveAndEnabled before use.
  struct Part {
    Component* component = nullptr;
    Graphic* graphic = nullptr;
    OpacityGroup* group = nullptr;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;
    LayoutDriver* driver = nullptr;
    VerticalLayout* verticalLayout = nullptr;
    Selectable* selectable = nullptr;
    PointerHandler* handler = nullptr;
  };
  const std::vector<Part>& Parts() const;
  // The first active and enabled Graphic on the object, or nullptr.
  Graphic* FirstGraphic() const;

 private:
  friend class CanvasSystem;

  mutable std::vector<Part> parts_;
  mutable std::vector<Handle> partsOf_;  // the object's components when parts_ was made

  std::uint64_t pass_ = 0;  // the layout pass that wrote the results
  Vec2 size_{};
  Rect localRect_{};
  Vec2 worldOrigin_{};  // the pivot, in root canvas units
  Vec2 worldScale_{1.0f, 1.0f};
  Rect canvasRect_{};
  Rect screenRect_{};
  Rect clip_{};
  Vec2 screenScale_{1.0f, 1.0f};
  float canvasScale_ = 1.0f;
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksTouches_ = true;
  const CanvasSystem* system_ = nullptr;
  Ref<Canvas> rootCanvas_;
};

}  // namespace engine::ui
