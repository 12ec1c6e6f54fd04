#pragma once
// Base of the elements that draw: Image and Text. A graphic draws into its
// object's UiRect, tinted by `color` times the look its Selectable gives it
// (pressed, disabled) times the opacity of the groups above it.
//
// takesTouches: whether the graphic catches touches for hit-testing (and so
// for the input service's "over the interface" question). Images take them
// by default, texts do not, so labels over the game view never steal a
// touch from it.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class DrawList;
class FontLibrary;
class PictureLibrary;
class UiRect;

class Graphic : public Component {
 public:
  static void Describe(ComponentType<Graphic>& type);

  Color color = Color::White();
  bool takesTouches = true;

  // The tint its Selectable applies for the current state (white when none).
  Color StateTint() const { return stateTint_; }
  // color × state tint × group opacity, as drawn.
  Color DrawnColor(const UiRect& rect) const;

 protected:
  friend class CanvasSystem;
  friend class Selectable;

  // Appends this graphic's quads for `rect` (already laid out).
  virtual void Draw(const UiRect& rect, DrawList& out, FontLibrary& fonts,
                    PictureLibrary& pictures) = 0;
  // A Selectable's look swaps in this picture (empty: the graphic's own);
  // graphics without pictures ignore it.
  virtual void SetStatePicture(const std::string& picture) { (void)picture; }

  Color stateTint_ = Color::White();
};

}  // namespace engine::ui
