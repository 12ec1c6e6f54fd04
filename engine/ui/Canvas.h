#pragma once
// The root of an interface: the elements on the objects under it are laid
// out, drawn and touched together. A root canvas fills the screen; its
// canvas units are pixels of its reference resolution, scaled to the screen:
// the scale factor runs from screen width / reference width (match 0) to
// screen height / reference height (match 1), interpolated logarithmically
// in between, so a 1920x1080 layout keeps its proportions on any screen.
// With screenMatchMode Expand the factor is instead the smaller of the two
// ratios, so the canvas is at least the reference resolution on both axes:
// a layout made for the reference screen fits whole on a portrait or
// ultra-wide screen, its elements as far apart as designed, with the extra
// room at the sides (wide) or above and below (tall).
//
// Root canvases draw in sortOrder (then in the order they were enabled);
// within a canvas, parents draw before their children and siblings in
// sibling order, so later siblings cover earlier ones. A canvas nested under
// another is laid out as an ordinary element; with overrideSorting it draws
// (and takes touches) as its own layer at its sortOrder.
//
// A canvas needs a CanvasSystem in its world, which finds it when enabled.
// Adding a Canvas adds a UiRect to its object if it has none.

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class UiRect;

class Canvas final : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

  static void Describe(ComponentType<Canvas>& type);

  Vec2 referenceResolution{1920.0f, 1080.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;  // MatchWidthOrHeight only
  int sortOrder = 0;
  bool overrideSorting = false;

  // Screen pixels per canvas unit for a screen of that size.
  float ScaleFactorFor(Vec2 screenSize) const;
  // The factor of the last layout pass (1 before any).
  float ScaleFactor() const { return scaleFactor_; }
  UiRect& Rect() const;
  // Whether no Canvas lies above this one.
  bool IsRoot() const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class CanvasSystem;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine::ui
