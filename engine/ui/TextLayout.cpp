#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// A glyph while the line is being built: positions in whole font units.
struct UnitGlyph {
  char32_t codepoint;
  int glyph;
  long x;
  int advance;
};

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::string_view utf8, float fontSize,
                             float maxWidth, float lineSpacing) {
  TextLayout out;
  fontSize = std::max(fontSize, 0.0f);
  out.fontSize_ = fontSize;
  const float scale = font.ScaleForSize(fontSize);
  out.ascent_ = static_cast<float>(font.Ascent()) * scale;
  out.descent_ = static_cast<float>(-font.Descent()) * scale;
  out.lineHeight_ =
      static_cast<float>(font.Ascent() - font.Descent() + font.LineGap()) * scale * lineSpacing;
  const bool wrap = maxWidth > 0.0f && std::isfinite(maxWidth) && scale > 0.0f;
  // The wrap width in font units; a glyph may end exactly on it.
  const double limit = wrap ? static_cast<double>(maxWidth) / scale : 0.0;

  std::vector<UnitGlyph> line;
  const std::u32string text = DecodeUtf8(utf8);

  auto lineWidth = [](const std::vector<UnitGlyph>& glyphs) -> long {
    for (std::size_t i = glyphs.size(); i-- > 0;) {
      if (!IsSpace(glyphs[i].codepoint)) return glyphs[i].x + glyphs[i].advance;
    }
    return 0;
  };
  auto emit = [&](std::vector<UnitGlyph>& glyphs) {
    Line l;
    l.first = out.glyphs_.size();
    // Trailing spaces stay out of the line altogether.
    std::size_t keep = glyphs.size();
    while (keep > 0 && IsSpace(glyphs[keep - 1].codepoint)) --keep;
    for (std::size_t i = 0; i < keep; ++i) {
      const UnitGlyph& g = glyphs[i];
      out.glyphs_.push_back(Glyph{g.codepoint, g.glyph, static_cast<float>(g.x) * scale,
                                  static_cast<float>(g.advance) * scale});
    }
    l.count = keep;
    l.width = static_cast<float>(lineWidth(glyphs)) * scale;
    out.width_ = std::max(out.width_, l.width);
    out.lines_.push_back(l);
    glyphs.clear();
  };

  long pen = 0;
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n') {
      emit(line);
      pen = 0;
      continue;
    }
    if (c == U'\t') c = U' ';
    const Font::Glyph& g = font.GlyphFor(c);
    const long kern = line.empty() ? 0 : font.Kerning(line.back().glyph, g.index);
    const long x = pen + kern;
    if (wrap && !IsSpace(c) && !line.empty() && static_cast<double>(x + g.advance) > limit) {
      // Break after the last space before this word, or, when the word
      // fills the whole line by itself, just before this character.
      std::size_t breakAt = line.size();
      for (std::size_t i = line.size(); i-- > 0;) {
        if (IsSpace(line[i].codepoint)) {
          breakAt = i + 1;
          break;
        }
      }
      std::vector<UnitGlyph> tail;
      if (breakAt < line.size()) {
        tail.assign(line.begin() + static_cast<std::ptrdiff_t>(breakAt), line.end());
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(breakAt), line.end());
      }
      emit(line);
      // The carried word starts the new line at 0, without the kerning it
      // had against the space before it.
      const long shift = tail.empty() ? 0 : tail.front().x;
      for (UnitGlyph& t : tail) t.x -= shift;
      line = std::move(tail);
      pen = line.empty() ? 0 : line.back().x + line.back().advance;
      const long kern2 = line.empty() ? 0 : font.Kerning(line.back().glyph, g.index);
      line.push_back(UnitGlyph{c, g.index, pen + kern2, g.advance});
      pen += kern2 + g.advance;
      continue;
    }
    line.push_back(UnitGlyph{c, g.index, x, g.advance});
    pen = x + g.advance;
  }
  if (!line.empty() || (!text.empty() && text.back() == U'\n')) emit(line);
  return out;
}

std::string TextLayout::LineText(std::size_t line) const {
  std::string s;
  if (line >= lines_.size()) return s;
  const Line& l = lines_[line];
  for (std::size_t i = 0; i < l.count; ++i) AppendUtf8(s, glyphs_[l.first + i].codepoint);
  return s;
}

float TextLayout::Height() const {
  if (lines_.empty()) return 0.0f;
  return static_cast<float>(lines_.size() - 1) * lineHeight_ + ascent_ + descent_;
}

}  // namespace engine::ui
