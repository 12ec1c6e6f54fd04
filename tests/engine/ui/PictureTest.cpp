/*
 * Draws small pictures and reads their pixels back, first straight from the painter to check
 * coverage, row order and blending, then by way of the picture library to check the default set
 * and its bookkeeping. Shapes go into a PicturePainter, Finish turns them into a Picture, and two
 * small helpers read its alpha. Call order matters in the library tests: Get paints a generated
 * picture, so what should hold before painting is checked or copied first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/DefaultPictures.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/PicturePainter.h"

namespace engine::ui {
namespace {

// Goes through Pixel instead of indexing the pixel bytes, so coordinates outside the picture read
// as alpha 0. Index 3 is the alpha byte, after red, green and blue.
int Alpha(const Picture& p, int x, int y) {
  return p.Pixel(x, y)[3];
}

int OpaquePixels(const Picture& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) n += Alpha(p, x, y) > 128 ? 1 : 0;
  }
  return n;
}

TEST(PicturePainter, ShapesCoverWhatTheyEncloseWithAnAntialiasedEdge) {
  PicturePainter painter(64, 64);
  // The half in the radius matters: the centre of pixel 52 is at x = 52.5, which is 32 + 20.5, so
  // the outline runs through it and about half of that pixel is covered.
  painter.Fill(PicturePainter::Circle({32, 32}, 20.5f), Color::Red());
  const Picture p = painter.Finish();
  ASSERT_EQ(p.pixels.size(), 64u * 64u * 4u);
  EXPECT_EQ(p.Pixel(32, 32), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Alpha(p, 2, 2), 0);
  // A pixel whose centre lies on the outline is half covered.
  EXPECT_NEAR(Alpha(p, 52, 31), 128, 10);
  // Coverage adds up to the circle's area.
  int total = 0;
  // Starting at 3 and stepping by 4 visits the alpha bytes alone. Divided by 255 the sum is an
  // area in pixels, here about 1320.3, with 5 allowed for rounding.
  for (std::size_t i = 3; i < p.pixels.size(); i += 4) total += p.pixels[i];
  EXPECT_NEAR(total / 255.0, kPi * 20.5 * 20.5, 5.0);
  // Out-of-range reads are transparent, not a crash.
  EXPECT_EQ(Alpha(p, -1, 0), 0);
  EXPECT_EQ(Alpha(p, 64, 0), 0);
}

TEST(PicturePainter, RowsRunBottomUpAndShapesCombine) {
  PicturePainter painter(32, 32);
  // A bar along the bottom rows only.
  painter.Fill(PicturePainter::RoundedBox({0, 0, 32, 8}, 0), Color::White());
  // A ring: the disc less its middle.
  painter.Fill(PicturePainter::Subtract(PicturePainter::Circle({16, 20}, 10),
                                        PicturePainter::Circle({16, 20}, 5)),
               Color::Blue());
  const Picture p = painter.Finish({1, 2, 3, 4});
  EXPECT_EQ(Alpha(p, 16, 2), 255);  // y = 2 is near the bottom edge
  EXPECT_EQ(Alpha(p, 16, 30), 0);
  EXPECT_EQ(Alpha(p, 16, 20), 0);      // the ring's hole
  EXPECT_EQ(p.Pixel(16, 28)[2], 255);  // the ring itself
  EXPECT_EQ(p.border, (Picture::Border{1, 2, 3, 4}));
  // Blending over: half-transparent white over opaque blue stays opaque.
  PicturePainter over(4, 4);
  over.Clear(Color::Blue());
  over.Fill(PicturePainter::RoundedBox({0, 0, 4, 4}, 0), WithAlpha(Color::White(), 0.5f));
  const auto px = over.Finish().Pixel(1, 1);
  EXPECT_EQ(px[3], 255);
  // Red goes from 0 to half of 255, which is 127.5; the tolerance of 1 accepts either rounding.
  // Blue is 255 in both colours and so does not change.
  EXPECT_NEAR(px[0], 128, 1);
  EXPECT_EQ(px[2], 255);
}

TEST(DefaultPictures, EveryPicturePaintsOnFirstUseAtItsAnnouncedSize) {
  PictureLibrary library;
  AddDefaultPictures(library);
  const std::set<std::string> expected = {"circle",          "ring",           "rounded_rect",
                                          "reticle_mildot",  "reticle_duplex", "reticle_circle",
                                          "reticle_chevron", "scope_mask",     "icon_rifle",
                                          "icon_armor",      "icon_lock",      "icon_video",
                                          "icon_close",      "icon_check",     "icon_coin",
                                          "icon_heart",      "icon_star",      "icon_star_empty",
                                          "map_pin",         "map_trail_dot",  "map_trail",
                                          "map_pin_done",    "map_pin_locked", "map_dot_lit",
                                          "map_dot_dim",     "map_terrain",
                                          "rank_1",          "rank_2",         "rank_3",
                                          "rank_4",          "rank_5",         "rank_6",
                                          "rank_7",          "league_bronze",  "league_silver",
                                          "league_gold",     "league_elite",   "icon_arrow_up",
                                          "icon_arrow_right", "icon_arrow_down",
                                          "button_green",    "button_blue",    "button_orange",
                                          "button_red",      "button_yellow",  "button_grey",
                                          "panel_dark",      "panel_light"};
  const std::vector<std::string> names = library.Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  for (const std::string& name : names) {
    const std::uint32_t id = library.IdOf(name);
    EXPECT_FALSE(library.IsPainted(id)) << name << " is painted only when first used";
    // A copy, taken before Get: painting can overwrite the stored size with the painted one, and
    // the comparisons below would then hold even for a picture of the wrong size.
    const PictureLibrary::Info info = *library.InfoOf(id);
    LogCapture log;
    const Picture* p = library.Get(id);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_TRUE(log.Lines().empty()) << name << ": " << log.Lines().front().text;
    EXPECT_EQ(p->width, info.width) << name;
    EXPECT_EQ(p->height, info.height) << name;
    EXPECT_EQ(p->border, info.border) << name;
    const int opaque = OpaquePixels(*p);
    // More than about half a percent of the area must be opaque: a 64x64 picture has 4096 pixels
    // and 4096 / 200 is 20, so it would need 21.
    EXPECT_GT(opaque, p->width * p->height / 200) << name << " is (nearly) empty";
    // The map's ground is a whole landscape; every other picture is a shape.
    if (name != "map_terrain") {
      EXPECT_LT(opaque, p->width * p->height) << name << " has no shape";
    }
  }
  // Sliceable faces keep their corners out of the stretched middle.
  for (const char* name : {"rounded_rect", "button_green", "panel_dark"}) {
    const Picture::Border b = library.InfoOf(name)->border;
    EXPECT_GT(b.left, 0) << name;
    EXPECT_LT(b.left + b.right, library.InfoOf(name)->width) << name;
  }
}

TEST(DefaultPictures, ReticlesDifferAndCentreOnTheAimPoint) {
  std::vector<std::vector<std::uint8_t>> seen;
  for (ReticleStyle style :
       {ReticleStyle::MilDot, ReticleStyle::Duplex, ReticleStyle::Circle, ReticleStyle::Chevron}) {
    const Picture p = MakeReticle(style, 256);
    SCOPED_TRACE(std::string(ReticleName(style)));
    EXPECT_EQ(p.width, 256);
    // With an even width the centre falls between pixels 127 and 128, so a mark on either side of
    // it counts.
    EXPECT_GT(Alpha(p, 128, 128) + Alpha(p, 127, 127), 0) << "nothing marks the aim point";
    EXPECT_EQ(Alpha(p, 10, 10), 0);  // the corners stay clear
    EXPECT_EQ(Alpha(p, 245, 245), 0);
    // Left-right symmetric about the centre line.
    for (int y = 0; y < 256; y += 7) {
      for (int x = 0; x < 128; x += 5) {
        // Column x mirrors to 255 - x, so 0 pairs with 255 and 125 with 130.
        ASSERT_NEAR(Alpha(p, x, y), Alpha(p, 255 - x, y), 2) << x << "," << y;
      }
    }
    for (const std::vector<std::uint8_t>& earlier : seen) EXPECT_NE(p.pixels, earlier);
    seen.push_back(p.pixels);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(PictureLibrary, ReplacingKeepsTheIdAndMovesTheVersion) {
  PictureLibrary library;
  PicturePainter painter(8, 8);
  // Ids count up from 1, which leaves 0 free to mean that there is no such picture, as the lookups
  // of a missing name and of id 0 show below.
  const std::uint32_t first = library.Add("badge", painter.Finish());
  const std::uint32_t other = library.Add("other", painter.Finish());
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(other, 2u);
  EXPECT_EQ(library.InfoOf(first)->version, 0u);
  PicturePainter bigger(16, 4);
  EXPECT_EQ(library.Add("badge", bigger.Finish()), first);
  // The replacement keeps id 1 and raises the version from 0 to 1, so a holder of the id can tell
  // that the picture changed.
  EXPECT_EQ(library.InfoOf(first)->version, 1u);
  EXPECT_EQ(library.Get("badge")->width, 16);
  EXPECT_EQ(library.IdOf("missing"), 0u);
  EXPECT_EQ(library.Get(0u), nullptr);
  EXPECT_EQ(library.Get(99u), nullptr);

  // A generator that paints another size than announced is reported and
  // the painted size wins.
  library.AddGenerated("liar", 10, 10, {}, [] { return PicturePainter(20, 5).Finish(); });
  LogCapture log;
  // Get runs the generator, and that is when the mismatch is logged and the stored 10x10 becomes
  // 20x5. The capture must exist by then, and the height must be read afterwards.
  EXPECT_EQ(library.Get("liar")->width, 20);
  EXPECT_EQ(library.InfoOf("liar")->height, 5);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "\"liar\" was announced as 10x10 but painted as 20x5"));
  library.GenerateAll();
  EXPECT_TRUE(library.IsPainted(library.IdOf("liar")));
}

}  // namespace
}  // namespace engine::ui
