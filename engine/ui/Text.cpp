/*
 * Measures a text for its rect and turns the result into glyph draw commands. Draw asks LayoutFor
 * for the lines, then places each by the alignment and adds one command per glyph that has pixels.
 * LayoutFor keeps its last layout with the inputs that produced it and rebuilds when one of them
 * differs. PreferredSize builds a layout of its own and leaves that cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

// Rounding may leave an exact fit a hair too large; with this slack a height of 50.005 still fits
// a rect 50 high, while 50.02 does not.
constexpr float kFitSlack = 0.01f;

bool Fits(const TextLayout& layout, Vec2 size) {
  return layout.Height() <= size.y + kFitSlack && layout.Width() <= size.x + kFitSlack;
}

// Column and Row rely on Align listing three columns for each row in turn: MiddleRight is 5, so 5
// % 3 gives column 2 and 5 / 3 gives row 1.
int Column(Text::Align a) {
  return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(Text::Align a) {
  return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

const TextLayout* Text::LayoutFor(FontLibrary& fonts, Vec2 rectSize) {
  Font* f = fonts.Resolve(font);
  if (f == nullptr) {
    if (!reportedNoFont_) {
      reportedNoFont_ = true;
      Log::Warningf("[{}]: no font is loaded; the text is not measured or drawn", DisplayName());
    }
    return nullptr;
  }
  // Every field the layout depends on must be in the key, or a change to it would leave the old
  // lines in use. Alignment and truncate are absent because only Draw applies them.
  Key key{text, f, fontSize, minFontSize, lineSpacing, rectSize, wrap, shrinkToFit};
  if (cached_ && key == key_) return &*cached_;
  const float wrapWidth = wrap ? rectSize.x : 0.0f;
  TextLayout layout = TextLayout::Build(*f, text, fontSize, wrapWidth, lineSpacing);
  if (shrinkToFit && !Fits(layout, rectSize) && minFontSize < fontSize) {
    // Sizes that fit form a range from minFontSize up; search its top.
    float lo = std::max(minFontSize, 0.0f);
    float hi = fontSize;
    // If even the smallest size overflows, the search is skipped and this layout is used as it is.
    TextLayout best = TextLayout::Build(*f, text, lo, wrapWidth, lineSpacing);
    if (Fits(best, rectSize)) {
      // lo fits, hi does not, and best is the layout at lo. From 10 and 36 the gap of 26 halves to
      // about 0.025 in ten rounds, which ends the loop before its limit of 12.
      for (int i = 0; i < 12 && hi - lo > 0.05f; ++i) {
        const float mid = (lo + hi) * 0.5f;
        TextLayout trial = TextLayout::Build(*f, text, mid, wrapWidth, lineSpacing);
        if (Fits(trial, rectSize)) {
          lo = mid;
          best = std::move(trial);
        } else {
          hi = mid;
        }
      }
    }
    layout = std::move(best);
  }
  key_ = std::move(key);
  cached_ = std::move(layout);
  return &*cached_;
}

Vec2 Text::PreferredSize(FontLibrary& fonts, float wrapWidth) {
  Font* f = fonts.Resolve(font);
  if (f == nullptr) return {};
  const TextLayout layout = TextLayout::Build(*f, text, fontSize, wrapWidth, lineSpacing);
  return {layout.Width(), layout.Height()};
}

void Text::Draw(const UiRect& rect, DrawList& out, FontLibrary& fonts, PictureLibrary& pictures) {
  (void)pictures;
  const TextLayout* layout = LayoutFor(fonts, rect.Size());
  if (layout == nullptr || layout->LineCount() == 0) return;
  Font* f = fonts.Resolve(font);
  const std::uint32_t fontId = fonts.IdOf(f->Name());
  const Rect lr = rect.LocalRect();
  const float blockHeight = layout->Height();
  // y runs up, so lines descend from top. In a rect from -50 to 50, a block 40 high starts at 50,
  // 20 or -10 for the upper, middle and lower rows.
  float top = lr.YMax();
  if (Row(alignment) == 1) top = lr.Center().y + blockHeight * 0.5f;
  if (Row(alignment) == 2) top = lr.YMin() + blockHeight;

  const float k = layout->FontSize() / GlyphAtlas::kBaseSize;
  const float atlasW = static_cast<float>(f->Atlas().Width());
  const float atlasH = static_cast<float>(f->Atlas().Height());
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Glyph;
  cmd.texture = fontId;
  cmd.color = DrawnColor(rect);
  cmd.clip = rect.ClipRect();
  cmd.element = rect.GetHandle();

  for (std::size_t i = 0; i < layout->LineCount(); ++i) {
    const TextLayout::Line& line = layout->Lines()[i];
    const float lineTop = top - static_cast<float>(i) * layout->LineHeight();
    const float baseline = lineTop - layout->Ascent();
    if (truncate) {
      // Lines go downward, so the first whose bottom leaves the rect ends the drawing, while one
      // that starts above the rect is only skipped, as later ones may still fit.
      if (baseline - layout->Descent() < lr.YMin() - kFitSlack) break;
      if (lineTop > lr.YMax() + kFitSlack) continue;
    }
    float x = lr.XMin();
    if (Column(alignment) == 1) x = lr.Center().x - line.width * 0.5f;
    if (Column(alignment) == 2) x = lr.XMax() - line.width;
    for (std::size_t g = line.first; g < line.first + line.count; ++g) {
      const TextLayout::Glyph& glyph = layout->Glyphs()[g];
      const GlyphAtlas::Entry* entry = f->AtlasGlyph(glyph.glyph);
      if (entry == nullptr || entry->texels.width <= 0.0f) continue;
      const float x0 = x + glyph.x + entry->left * k;
      const float y1 = baseline + entry->top * k;
      const Vec2 a = rect.LocalToScreen({x0, y1 - entry->texels.height * k});
      const Vec2 b = rect.LocalToScreen({x0 + entry->texels.width * k, y1});
      cmd.rect = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                  std::max(a.y, b.y));
      cmd.uv = Rect{entry->texels.x / atlasW, entry->texels.y / atlasH,
                    entry->texels.width / atlasW, entry->texels.height / atlasH};
      out.Add(cmd);
    }
  }
}

void Text::Describe(ComponentType<Text>& type) {
  type.Inherit<Graphic>();
  type.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("truncate", &Text::truncate)
      .Field("shrinkToFit", &Text::shrinkToFit)
      .Field("minFontSize", &Text::minFontSize)
      .Field("lineSpacing", &Text::lineSpacing);
  type.Operation("SetText", &Text::SetText);
}

}  // namespace engine::ui
