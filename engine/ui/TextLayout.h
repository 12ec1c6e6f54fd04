#pragma once
// A text broken into lines and glyph positions for one font and size: what
// a Text measures and draws. A plain value; building it never touches the
// glyph atlas, so measuring is cheap and works without a renderer.
//
// Lines break at '\n'; when a wrap width is given, also before the word that
// would cross it (at spaces), and inside a word longer than the whole width.
// Spaces at a wrap point end the line and count in no line's width. Widths
// are summed in whole font units and scaled once, so the same text measures
// the same on every run.
//
// Units are canvas units; x runs right from a line's start, and a line's
// baseline lies Ascent() below its top.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Font;

class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint = 0;
    int glyph = 0;   // the font's glyph index
    float x = 0.0f;  // pen position from the line's start
    float advance = 0.0f;
  };
  struct Line {
    std::size_t first = 0;  // index into Glyphs()
    std::size_t count = 0;
    float width = 0.0f;  // without trailing spaces
  };

  // maxWidth <= 0 (or infinite) means no wrapping. lineSpacing multiplies the
  // font's line height.
  static TextLayout Build(const Font& font, std::string_view utf8, float fontSize,
                          float maxWidth = 0.0f, float lineSpacing = 1.0f);

  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  const std::vector<Line>& Lines() const { return lines_; }
  std::size_t LineCount() const { return lines_.size(); }
  // The text of one line, trailing spaces dropped (for tests and queries).
  std::string LineText(std::size_t line) const;

  float FontSize() const { return fontSize_; }
  // The widest line.
  float Width() const { return width_; }
  // From the first line's top to the last line's bottom: (lines - 1) line
  // heights plus one ascent-to-descent; 0 for an empty text.
  float Height() const;
  float LineHeight() const { return lineHeight_; }
  float Ascent() const { return ascent_; }
  // Below the baseline, as a positive distance.
  float Descent() const { return descent_; }

 private:
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  float fontSize_ = 0.0f;
  float width_ = 0.0f;
  float lineHeight_ = 0.0f;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
};

}  // namespace engine::ui
