#pragma once
// A text drawn in its UiRect, measured with the font's real metrics.
//
// - text: UTF-8; '\n' breaks lines.
// - font: a FontLibrary name (the default font when unknown).
// - fontSize: the em height in canvas units.
// - alignment: where the block of lines sits in the rect, and how each line
//   aligns horizontally.
// - wrap: break lines at the rect's width (else lines run past it).
// - truncate: draw only the lines that fit the rect's height (else lines
//   overflow it, centred or anchored as aligned).
// - shrinkToFit: lower the size (not below minFontSize) until the text fits
//   the rect; UsedFontSize() tells the size drawn.
// - lineSpacing: multiplies the font's line height.
//
// Texts do not take touches by default (see Graphic).

#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class Font;

class Text final : public Graphic {
 public:
  static void Describe(ComponentType<Text>& type);

  enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };

  std::string text;
  std::string font{"DejaVuSans"};
  float fontSize = 36.0f;
  Align alignment = Align::MiddleCenter;
  bool wrap = true;
  bool truncate = false;
  bool shrinkToFit = false;
  float minFontSize = 10.0f;
  float lineSpacing = 1.0f;

  Text() { takesTouches = false; }

  void SetText(const std::string& value) { text = value; }

  // The lines as laid out for a rect of `rectSize` (own units), cached until
  // a field or the size changes. nullptr when no font is loaded.
  const TextLayout* LayoutFor(FontLibrary& fonts, Vec2 rectSize);
  // Width and height the text needs unwrapped (or wrapped at `wrapWidth`
  // when above 0), at fontSize.
  Vec2 PreferredSize(FontLibrary& fonts, float wrapWidth = 0.0f);
  // The size of the last layout (fontSize unless shrunk to fit).
  float UsedFontSize() const { return cached_ ? cached_->FontSize() : fontSize; }

 protected:
  void Draw(const UiRect& rect, DrawList& out, FontLibrary& fonts,
            PictureLibrary& pictures) override;

 private:
  struct Key {
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0;
    float minFontSize = 0;
    float lineSpacing = 0;
    Vec2 rectSize;
    bool wrap = false;
    bool shrinkToFit = false;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  std::optional<TextLayout> cached_;
  bool reportedNoFont_ = false;
};

}  // namespace engine::ui
