/*
 * Exercises text from bytes to draw commands: UTF-8 decoding, font loading, measuring, line
 * breaking, the glyph atlas, and the Text element on a canvas. The FontTest cases share one
 * library loaded before the first of them, so they run only once that suite-wide setup has filled
 * it; the atlas case loads a Font of its own. The element cases set fields directly on a Text and
 * then rebuild the draw list or ask for a layout, because the effect of a change is read from that
 * result. Failures that must not stop the program are checked through captured log lines as well
 * as return values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

class FontTest : public ::testing::Test {
 protected:
  // Loading the fonts once keeps every test from parsing the files again. The expected count of 2
  // matches the two names the suite looks up, DejaVuSans and DejaVuSans-Bold.
  static void SetUpTestSuite() {
    fonts_ = new FontLibrary();
    ASSERT_EQ(fonts_->LoadFolder(SNIPER_SOURCE_DIR "/content/fonts"), 2);
  }
  static void TearDownTestSuite() {
    // The pointer is cleared because a repeated run in the same process calls the suite setup
    // again and builds a new library.
    delete fonts_;
    fonts_ = nullptr;
  }
  // Dereferences the lookup unchecked, so it relies on the suite setup having loaded this font.
  static Font& Regular() { return *fonts_->Find("DejaVuSans"); }
  // Builds a full layout without a wrap width, so a text that has no newline is measured as one
  // line, kerning included.
  static float Width(std::string_view text, float size = 40.0f) {
    return TextLayout::Build(Regular(), text, size).Width();
  }
  static FontLibrary* fonts_;
};
FontLibrary* FontTest::fonts_ = nullptr;

TEST_F(FontTest, ShippedFontsCoverLatinTextAndTheGameSymbols) {
  // Asserted first because the loop below dereferences both lookups.
  ASSERT_NE(fonts_->Find("DejaVuSans-Bold"), nullptr);
  // Decoding to code points makes the loop visit whole characters; walking the UTF-8 bytes would
  // test fragments of the accented letters and symbols.
  const std::u32string needed = DecodeUtf8(
      "ABCXYZabcxyz0123456789 .,:;!?'\"()[]+-=/%&#@*_"
      "ÀÁÂÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÖØÙÚÛÜÝßàáâäåæçèéêëìíîïñòóôöøùúûüýÿŒœŠšŽžĞğİıŞş"
      "×÷±°€£¥¢©®™•…–—‘’“”«»←↑→↓★☆♥♡✓✔✕✖▶◀●○■□▲▼✚");
  for (const char* name : {"DejaVuSans", "DejaVuSans-Bold"}) {
    const Font& font = *fonts_->Find(name);
    for (char32_t c : needed) {
      // The cast together with std::hex prints the code point as a number, so a missing star reads
      // as U+2605.
      EXPECT_TRUE(font.HasGlyph(c)) << name << " lacks U+" << std::hex << static_cast<int>(c);
    }
  }
}

TEST_F(FontTest, MeasuringIsExactAdditiveAndScalesWithTheSize) {
  const Font& font = Regular();
  // A width is the advances plus kerning in font units, scaled once.
  const Font::Glyph& a = font.GlyphFor(U'A');
  const Font::Glyph& v = font.GlyphFor(U'V');
  const float scale = font.ScaleForSize(40.0f);
  const int kern = font.Kerning(a.index, v.index);
  EXPECT_LT(kern, 0) << "the font kerns AV";
  // The sum is taken in integer font units and multiplied by the scale once, so rounding does not
  // build up per glyph as it would if each advance were scaled on its own.
  EXPECT_FLOAT_EQ(Width("AV"), static_cast<float>(a.advance + kern + v.advance) * scale);
  // Kerning belongs to the pair, so neither letter measured alone includes it and the pair comes
  // out narrower than the sum.
  EXPECT_LT(Width("AV"), Width("A") + Width("V"));
  EXPECT_NEAR(Width("Sniper mission 12", 80.0f), 2.0f * Width("Sniper mission 12", 40.0f), 1e-3f);
  // The same text measures the same every time.
  EXPECT_EQ(Width("Deterministic?"), Width("Deterministic?"));
  const TextLayout layout = TextLayout::Build(font, "Hg", 40.0f);
  // One line has no step to a next baseline, so its height is ascent plus descent and LineHeight
  // plays no part.
  EXPECT_NEAR(layout.Height(), layout.Ascent() + layout.Descent(), 1e-4f);
  EXPECT_GT(layout.LineHeight(), 40.0f);
}

TEST_F(FontTest, LinesBreakAtNewlinesAndBeforeTheWordThatWouldCrossTheWidth) {
  const Font& font = Regular();
  const float size = 40.0f;
  // This is the exact width of two words, so the cases using it also check that a line which just
  // reaches the limit still fits.
  const float two = Width("quick brown", size);
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // A width of 0 means no limit, leaving newlines as the only breaks. Note the two edge cases: a
  // trailing newline opens an empty last line, while an empty text has no lines at all.
  const Case cases[] = {
      {"the quick brown fox", 0.0f, {"the quick brown fox"}},
      {"quick brown fox jumps", two, {"quick brown", "fox jumps"}},
      {"quick brown   fox", two, {"quick brown", "fox"}},  // spaces end the line
      {"one\ntwo\n\nthree", 0.0f, {"one", "two", "", "three"}},
      {"ends in a newline\n", 0.0f, {"ends in a newline", ""}},
      {"", 0.0f, {}},
  };
  for (const Case& c : cases) {
    const TextLayout layout = TextLayout::Build(font, c.text, size, c.width);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.LineCount(); ++i) lines.push_back(layout.LineText(i));
    EXPECT_EQ(lines, c.lines) << c.text;
    for (const TextLayout::Line& line : layout.Lines()) {
      // The small allowance covers float rounding in a line that fills the limit exactly, such as
      // "quick brown" against its own measured width.
      EXPECT_TRUE(c.width == 0.0f || line.width <= c.width + 1e-3f) << c.text;
    }
  }
  // Trailing spaces are in no line's width.
  EXPECT_FLOAT_EQ(TextLayout::Build(font, "brown   ", size, two).Lines()[0].width,
                  Width("brown", size));
  // A word wider than the whole line is broken inside.
  const TextLayout broken =
      TextLayout::Build(font, "Unbreakableword", size, Width("Unbreak", size));
  ASSERT_GE(broken.LineCount(), 2u);
  EXPECT_EQ(broken.LineText(0), "Unbreak");
  // Joining the pieces shows that a break inside a word neither drops nor repeats a character,
  // unlike a break at spaces, where the spaces vanish from the line text.
  std::string joined;
  for (std::size_t i = 0; i < broken.LineCount(); ++i) joined += broken.LineText(i);
  EXPECT_EQ(joined, "Unbreakableword");
  // A wrapped text is as tall as its lines.
  const TextLayout three = TextLayout::Build(font, "a b c", size, Width("a", size));
  // The limit holds one letter but not a letter, a space and another letter, so each of the three
  // gets its own line.
  ASSERT_EQ(three.LineCount(), 3u);
  // LineHeight is the step between baselines: three lines have two steps, plus the ascent above
  // the first baseline and the descent below the last.
  EXPECT_NEAR(three.Height(), 2 * three.LineHeight() + three.Ascent() + three.Descent(), 1e-3f);
  EXPECT_EQ(TextLayout::Build(font, "", size).Height(), 0.0f);
}

TEST_F(FontTest, TheAtlasHoldsDistanceImagesAndRefusesGlyphsWhenFull) {
  // A separately loaded font has its own atlas, so glyphs drawn for other tests cannot affect this
  // one.
  std::unique_ptr<Font> font =
      Font::Load("Atlas", SNIPER_SOURCE_DIR "/content/fonts/DejaVuSans.ttf");
  ASSERT_NE(font, nullptr);
  // The atlas is keyed by the font's glyph index, not by the character code.
  const int o = font->GlyphFor(U'O').index;
  const GlyphAtlas::Entry* entry = font->AtlasGlyph(o);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(font->AtlasGlyph(o), entry) << "rasterised once";
  const GlyphAtlas& atlas = font->Atlas();
  // The ring of the O is inside (above the edge value), its hole outside.
  const auto at = [&](float fx, float fy) {
    // Fractions of the glyph's image become whole texels by truncation. With an image starting at
    // x = 10 and 30 wide, fx = 0.5 gives column 25; the pixel is then found at row times atlas
    // width plus column.
    const int x = static_cast<int>(entry->texels.x + fx * entry->texels.width);
    const int y = static_cast<int>(entry->texels.y + fy * entry->texels.height);
    return atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)];
  };
  EXPECT_LT(at(0.5f, 0.5f), GlyphAtlas::kOnEdge);
  EXPECT_GT(at(0.5f, 0.85f), GlyphAtlas::kOnEdge);  // the top of the ring (rows run upwards)
  EXPECT_LT(at(0.02f, 0.02f), 20);                  // the padding corner
  const std::vector<std::uint8_t> rgba = atlas.CoverageRgba();
  const auto alpha = [&](float fx, float fy) {
    const int x = static_cast<int>(entry->texels.x + fx * entry->texels.width);
    const int y = static_cast<int>(entry->texels.y + fy * entry->texels.height);
    // There are four bytes per pixel and alpha is the last, so pixel 10 has its alpha at byte 43.
    return rgba[static_cast<std::size_t>(y * atlas.Width() + x) * 4 + 3];
  };
  // Both sample points lie well away from the outline, so coverage has reached its full or zero
  // value and no partly covered edge pixel is read.
  EXPECT_EQ(alpha(0.5f, 0.85f), 255);
  EXPECT_EQ(alpha(0.5f, 0.5f), 0);
  // A space has no image; it is remembered as empty.
  const GlyphAtlas::Entry* space = font->AtlasGlyph(font->GlyphFor(U' ').index);
  // A non-null entry with zero width separates "known to be blank" from the null that a refused
  // insert returns.
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->texels.width, 0.0f);

  // Two 30-wide images take 60 of the 64 columns. The third has 4 columns left beside them and 10
  // rows above or below, too little for 30 by 30, so it must be refused.
  GlyphAtlas small(64, 40);
  const std::vector<std::uint8_t> image(30 * 30, 200);
  LogCapture log;
  EXPECT_NE(small.Insert(1, 30, 30, image.data(), 0, 0), nullptr);
  EXPECT_NE(small.Insert(2, 30, 30, image.data(), 0, 0), nullptr);
  EXPECT_EQ(small.Insert(3, 30, 30, image.data(), 0, 0), nullptr);
  EXPECT_EQ(small.Insert(4, 30, 30, image.data(), 0, 0), nullptr);
  // Two inserts were refused, yet one warning is expected, so a full atlas does not flood the log.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the 64x40 atlas is full"));
  // Images never overlap: the second sits beside the first.
  EXPECT_GE(small.Find(2)->texels.x, small.Find(1)->texels.XMax());
}

// Each byte that cannot be part of a valid sequence yields its own U+FFFD, and decoding resumes at
// the next byte, which is why the z after a stray 0xFF survives.
TEST(Utf8, MalformedBytesDecodeToReplacementCharacters) {
  // C3 A9 carries the bits 0x03 and 0x29: (0x03 << 6) + 0x29 = 0xE9, the code of é. The hex escape
  // ends at z because z is not a hex digit.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), U"aéz");
  EXPECT_EQ(DecodeUtf8("\xE2\x98\x85"), U"★");
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x8E\xAF"), U"\U0001F3AF");
  EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
  EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");                      // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
  // The string has one character of each encoded length, from one byte to four.
  EXPECT_EQ(EncodeUtf8(U"aé★\U0001F3AF"), "a\xC3\xA9\xE2\x98\x85\xF0\x9F\x8E\xAF");
}

TEST(FontLoading, BadFilesAreReportedNotFatal) {
  LogCapture log;
  EXPECT_EQ(Font::Load("Missing", "/nonexistent/font.ttf"), nullptr);
  // Sixty-four identical bytes are enough to read a header from, but it does not describe a font;
  // the empty buffer below covers having no header at all.
  EXPECT_EQ(Font::FromBytes("Junk", std::vector<unsigned char>(64, 0x41)), nullptr);
  EXPECT_EQ(Font::FromBytes("Short", {}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read font \"Missing\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Junk\" is not a TrueType font"));
  // A folder that yields no fonts gives a count of 0 and a warning, whereas a single unreadable
  // font is logged as an error.
  FontLibrary library;
  EXPECT_EQ(library.LoadFolder("/nonexistent"), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no fonts loaded from /nonexistent"));
}

// --- The Text element ---------------------------------------------------------

class TextElementTest : public UiFixture {
 protected:
  // The rect is in canvas units from the canvas's bottom left. The font name stays at its default,
  // which later tests expect to resolve to DejaVuSans.
  Text* MakeText(const std::string& s, Rect r) {
    UiRect* rect = Element("Label", r);
    Text* text = Add<Text>(rect);
    text->text = s;
    text->fontSize = 40.0f;
    return text;
  }
  // The screen bounds of the text's glyph quads.
  Rect InkBounds() {
    const DrawList& list = ui.BuildDrawList();
    // The bounds start inside out so the first glyph replaces all four values; with no glyph
    // drawn, the returned rect stays inverted.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawCommand& c : list.Commands()) {
      if (c.kind != DrawCommand::Kind::Glyph) continue;
      x0 = std::min(x0, c.rect.XMin());
      y0 = std::min(y0, c.rect.YMin());
      x1 = std::max(x1, c.rect.XMax());
      y1 = std::max(y1, c.rect.YMax());
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }
};

TEST_F(TextElementTest, AlignmentPlacesTheLinesInTheRect) {
  // The rect spans x from 100 to 700 and y from 100 to 400 with y running upwards, which gives the
  // edges and the centre (400, 250) expected below.
  Text* text = MakeText("Mission", {100, 100, 600, 300});
  // Glyph quads carry the distance field's padding: about 5 atlas pixels at
  // 48 pixels to the em.
  const float pad = 6.0f * 40.0f / 48.0f;
  struct Case {
    Text::Align align;
    bool leftEdge, rightEdge, topEdge, bottomEdge, centred;
  };
  const Case cases[] = {
      {Text::Align::UpperLeft, true, false, true, false, false},
      {Text::Align::MiddleCenter, false, false, false, false, true},
      {Text::Align::LowerRight, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    text->alignment = c.align;
    // The draw list is rebuilt on every pass, so each measurement reflects the alignment just set.
    const Rect ink = InkBounds();
    SCOPED_TRACE(static_cast<int>(c.align));
    if (c.leftEdge) {
      EXPECT_NEAR(ink.XMin(), 100.0f, pad);
    }
    if (c.rightEdge) {
      EXPECT_NEAR(ink.XMax(), 700.0f, pad);
    }
    if (c.topEdge) {
      EXPECT_NEAR(ink.YMax(), 400.0f, pad + 10.0f);  // ascent above the capitals
    }
    // "Mission" has no descenders, so its ink ends above the bottom of the line box; the extra 10
    // allows for that.
    if (c.bottomEdge) {
      EXPECT_NEAR(ink.YMin(), 100.0f, pad + 10.0f);
    }
    if (c.centred) {
      EXPECT_NEAR(ink.Center().x, 400.0f, 2.0f);
      // The line box is what gets centred, and it includes room for descenders this word lacks, so
      // the vertical tolerance is wider than the horizontal one.
      EXPECT_NEAR(ink.Center().y, 250.0f, 8.0f);
    }
  }
}

TEST_F(TextElementTest, GlyphQuadsComeFromTheAtlasAndFollowTheColour) {
  Text* text = MakeText("Go!", {0, 0, 400, 100});
  text->color = {0.2f, 0.4f, 0.6f, 0.5f};
  const DrawList& list = ui.BuildDrawList();
  // One quad per character, and nothing else is drawn for the element or the canvas.
  ASSERT_EQ(list.Size(), 3u);
  Font& font = *ui.Fonts().Find("DejaVuSans");
  for (const DrawCommand& c : list.Commands()) {
    EXPECT_EQ(c.kind, DrawCommand::Kind::Glyph);
    EXPECT_EQ(c.texture, ui.Fonts().IdOf("DejaVuSans"));
    EXPECT_EQ(c.color, text->color);
    EXPECT_GT(c.uv.width, 0.0f);
    EXPECT_LE(c.uv.XMax(), 1.0f);
    EXPECT_LE(c.uv.YMax(), 1.0f);
  }
  EXPECT_GE(font.Atlas().GlyphCount(), 3u);
  EXPECT_GT(font.Atlas().Version(), 0u);
  // Drawing again rasterises nothing new.
  const auto version = font.Atlas().Version();
  // Only the effect on the atlas version matters here, so the returned list is ignored.
  ui.BuildDrawList();
  EXPECT_EQ(font.Atlas().Version(), version);
  // A bold text draws from the bold font's atlas.
  text->font = "DejaVuSans-Bold";
  EXPECT_EQ(ui.BuildDrawList().Commands()[0].texture, ui.Fonts().IdOf("DejaVuSans-Bold"));
}

TEST_F(TextElementTest, WrapTruncateAndShrinkToFitKeepTheTextInsideTheRect) {
  // Wrapping is not switched on here: the first part relies on it being the default.
  Text* text = MakeText("Head shots earn coins on every mission", {0, 0, 300, 100});
  text->alignment = Text::Align::UpperLeft;
  FontLibrary& fonts = ui.Fonts();
  ui.Layout();
  const TextLayout* wrapped = text->LayoutFor(fonts, {300, 100});
  ASSERT_NE(wrapped, nullptr);
  // Three lines at this size are taller than the 100-unit rect, which gives the truncation check
  // below something to cut.
  EXPECT_GE(wrapped->LineCount(), 3u);
  EXPECT_LE(wrapped->Width(), 300.0f);

  text->truncate = true;
  const Rect truncated = InkBounds();
  EXPECT_GE(truncated.YMin(), 0.0f - 6.0f);  // no line below the rect
  EXPECT_LE(truncated.XMax(), 300.0f + 6.0f);

  // Shrinking is tested with wrapping off, so the text must fit as one line and only a smaller
  // font size can achieve that.
  text->truncate = false;
  text->wrap = false;
  text->shrinkToFit = true;
  text->minFontSize = 8.0f;
  const TextLayout* fitted = text->LayoutFor(fonts, {300, 100});
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(fitted->LineCount(), 1u);
  EXPECT_LE(fitted->Width(), 300.01f);
  EXPECT_GT(fitted->Width(), 280.0f);  // as large as still fits
  EXPECT_LT(text->UsedFontSize(), 40.0f);
  EXPECT_GE(text->UsedFontSize(), 8.0f);
}

TEST_F(TextElementTest, TextsDoNotTakeTouchesUnlessTold) {
  Text* text = MakeText("Label", {0, 0, 200, 100});
  ui.Layout();
  EXPECT_FALSE(ui.IsOverInterface({50, 50}));
  text->takesTouches = true;
  // Laid out again after the flag changes, before the hit test is repeated.
  ui.Layout();
  EXPECT_TRUE(ui.IsOverInterface({50, 50}));
}

TEST_F(TextElementTest, MissingFontsAreReportedOnceAndFallBack) {
  LogCapture log;
  Text* text = MakeText("Fallback", {0, 0, 400, 100});
  text->font = "NoSuchFont";
  EXPECT_FALSE(ui.BuildDrawList().Empty());
  // The second build would repeat the warning if it were issued per draw; the count below must
  // stay at 1.
  ui.BuildDrawList();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no font named \"NoSuchFont\""));

  // With no fonts at all a text draws nothing and says so once.
  World bare;
  // Default settings are used in place of the fixture's, so no font folder is given. The objects
  // are built by hand because the fixture's helpers create theirs in the other world.
  auto& empty = bare.AddService(std::make_unique<CanvasSystem>(bare, CanvasSettings{}));
  SceneObject* root = bare.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* label = bare.CreateObject("Label", root);
  label->AddComponent<UiRect>();
  label->AddComponent<Text>()->text = "Nothing";
  EXPECT_TRUE(empty.BuildDrawList().Empty());
  empty.BuildDrawList();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no font is loaded"));
  // The capture spans both worlds, so the total is one warning for the missing name plus one for
  // having no font, despite two builds of each.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace engine::ui
