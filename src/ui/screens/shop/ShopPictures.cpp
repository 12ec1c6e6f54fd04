// Each picture is a few shapes on a fixed design grid; see ShopPictures.h.

#include "ui/screens/shop/ShopPictures.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/PictureFile.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/PicturePainter.h"

namespace Views {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::ui::Picture;
using engine::ui::PicturePainter;
using Shape = PicturePainter::Shape;

constexpr Color kWhite = Color::White();
// At has half of this, 256, written into it, so the two must change together.
constexpr int kReticle = 512;

// The position is the corner with the smallest x and y, not the centre: Box(84, 40, 40, 200)
// covers x 84 to 124 and y 40 to 240.
Shape Box(float x, float y, float w, float h, float radius = 0) {
  return PicturePainter::RoundedBox({x, y, w, h}, radius);
}

// Reticles are drawn on a 512 grid around the centre (256, 256).
Vec2 At(float dx, float dy) {
  return {256 + dx, 256 + dy};
}

void Line(PicturePainter& p, Vec2 a, Vec2 b, float width) {
  p.Fill(PicturePainter::Line(a, b, width), kWhite);
}

Picture MakePostReticle() {
  PicturePainter p(kReticle, kReticle);
  // Three heavy posts and a pointed top post that ends on the aim point.
  Line(p, At(-256, 0), At(-40, 0), 14);
  // The two side bars stop 40 short of the centre; the thin lines further down carry them on to
  // 12, which leaves a gap around the aim point.
  Line(p, At(40, 0), At(256, 0), 14);
  // The polygon is 14 wide from the edge of the grid until 20 before the centre, then tapers to
  // its tip at (256, 256).
  p.Fill(PicturePainter::Polygon({At(-7, -256), At(7, -256), At(7, -20), At(0, 0), At(-7, -20)}),
         kWhite);
  Line(p, At(-40, 0), At(-12, 0), 3);
  Line(p, At(12, 0), At(40, 0), 3);
  return p.Finish();
}

Picture MakeDotReticle() {
  PicturePainter p(kReticle, kReticle);
  // A fine cross broken at the centre, a ring and a centre dot.
  for (float r : {-1.0f, 1.0f}) {
    Line(p, At(r * 256, 0), At(r * 24, 0), 2.5f);
    Line(p, At(0, r * 256), At(0, r * 24), 2.5f);
  }
  p.Fill(PicturePainter::Outline(PicturePainter::Circle(At(0, 0), 64), 2.5f), kWhite);
  p.Fill(PicturePainter::Circle(At(0, 0), 6), kWhite);
  return p.Finish();
}

Picture MakeHorseshoeReticle() {
  PicturePainter p(kReticle, kReticle);
  // An open ring (a horseshoe, open at the bottom) around a centre dot, and
  // range ticks below.
  Shape ring = PicturePainter::Outline(PicturePainter::Circle(At(0, 0), 56), 4);
  // The wedge starts at the centre and reaches 80 down, past the ring's radius of 56, so it cuts
  // right through the stroke. Its sides open 40 for every 80, a gap of about 53 degrees.
  ring = PicturePainter::Subtract(std::move(ring),
                                  PicturePainter::Polygon({At(0, 0), At(-40, -80), At(40, -80)}));
  p.Fill(ring, kWhite);
  p.Fill(PicturePainter::Circle(At(0, 0), 5), kWhite);
  for (int i = 1; i <= 5; ++i) {
    // The ticks sit 26 apart, from 96 below the centre for i = 1 to 200 for i = 5, clear of the
    // ring.
    const float y = -70.0f - 26.0f * static_cast<float>(i);
    Line(p, At(-6, y), At(6, y), 3);
  }
  for (float r : {-1.0f, 1.0f}) Line(p, At(r * 256, 0), At(r * 110, 0), 6);
  // Only three bars are drawn; the fourth direction belongs to the range ticks.
  Line(p, At(0, 256), At(0, 110), 6);
  return p.Finish();
}

Picture MakeRangingReticle() {
  PicturePainter p(kReticle, kReticle);
  // A ranging tree: a thin cross with hash marks and, below the centre,
  // rows of hold-over dots widening with range.
  Line(p, At(-256, 0), At(256, 0), 2);
  Line(p, At(0, -256), At(0, 256), 2);
  for (int i = -6; i <= 6; ++i) {
    // The vertical line of the cross already stands at 0.
    if (i == 0) continue;
    const float x = 30.0f * static_cast<float>(i);
    // Marks lie every 30 out to 180 on both sides; even ones are 28 tall and odd ones 14, so every
    // second mark stands out.
    const float h = i % 2 == 0 ? 14.0f : 7.0f;
    Line(p, At(x, -h), At(x, h), 2);
  }
  for (int row = 1; row <= 5; ++row) {
    const float y = -30.0f * static_cast<float>(row);
    // A row has 2 * row + 1 dots, 16 apart: 3 in the first row, 30 below the centre, and 11 in the
    // fifth, 150 below it and reaching 80 to each side.
    for (int k = -row; k <= row; ++k) {
      p.Fill(PicturePainter::Circle(At(16.0f * static_cast<float>(k), y), 3.5f), kWhite);
    }
  }
  for (float r : {-1.0f, 1.0f}) Line(p, At(r * 256, 0), At(r * 200, 0), 10);
  Line(p, At(0, 256), At(0, 200), 10);
  return p.Finish();
}

// --- The figure: 256 x 512, the feet at the bottom, facing the viewer. ---

Picture MakeFigureUniform() {
  // The figure's pictures share this one grid of 256 x 512, so they line up when laid over each
  // other at the same size. Moving a part here means moving its neighbours in the other pictures
  // too.
  PicturePainter p(256, 512);
  using P = PicturePainter;
  // The legs reach up to 240 and the jacket starts at 220; the overlap keeps the joined shape free
  // of a gap at the waist.
  Shape legs = P::Union(Box(84, 40, 40, 200, 14), Box(132, 40, 40, 200, 14));
  Shape jacket = P::Polygon({{72, 220}, {184, 220}, {196, 380}, {60, 380}});
  Shape shoulders = Box(52, 330, 152, 58, 26);
  Shape arms = P::Union(P::Line({60, 360}, {40, 220}, 34), P::Line({196, 360}, {216, 220}, 34));
  Shape neck = Box(112, 380, 32, 24, 6);
  p.Fill(P::Union(P::Union(std::move(legs), std::move(jacket)),
                  P::Union(P::Union(std::move(shoulders), std::move(arms)), std::move(neck))),
         kWhite);
  return p.Finish();
}

Picture MakeFigureSkin() {
  PicturePainter p(256, 512);
  using P = PicturePainter;
  // The head starts at 392, inside the uniform's neck, which ends at 404. The two circles are the
  // hands, placed at the ends of the uniform's arms and as wide as they are, 34.
  p.Fill(P::Union(P::RoundedBox({96, 392, 64, 80}, 30),
                  P::Union(P::Circle({38, 202}, 17), P::Circle({218, 202}, 17))),
         kWhite);
  return p.Finish();
}

Picture MakeFigureVest() {
  PicturePainter p(256, 512);
  using P = PicturePainter;
  Shape vest = P::Polygon(
      {{76, 226}, {180, 226}, {190, 372}, {152, 384}, {128, 350}, {104, 384}, {66, 372}});
  // Pouches along the bottom, cut as grooves.
  for (float x : {88.0f, 122.0f, 156.0f}) {
    // Only the outline of each pouch is taken away, so the grooves stay unpainted while the
    // pouches keep the vest's white. The loop values are the pouch centres: 88 gives a box from 76
    // to 100.
    vest = P::Subtract(std::move(vest), P::Outline(Box(x - 12, 240, 24, 34, 4), 2));
  }
  vest = P::Subtract(std::move(vest), P::Line({72, 290}, {184, 290}, 3));
  p.Fill(vest, kWhite);
  return p.Finish();
}

Picture MakeFigureHelmet() {
  PicturePainter p(256, 512);
  using P = PicturePainter;
  // The box removes the circle up to 442 and leaves the cap above it. The brim spans 436 to 446
  // and so covers the cut edge.
  Shape dome = P::Subtract(P::Circle({128, 448}, 44), Box(70, 380, 116, 62));
  Shape brim = Box(80, 436, 96, 10, 5);
  p.Fill(P::Union(std::move(dome), std::move(brim)), kWhite);
  return p.Finish();
}

Picture MakeFigureBoots() {
  PicturePainter p(256, 512);
  using P = PicturePainter;
  // The boots reach up to 60 and the uniform's legs start at 40, so the two overlap by 20.
  p.Fill(P::Union(Box(78, 20, 48, 40, 10), Box(130, 20, 48, 40, 10)), kWhite);
  return p.Finish();
}

Picture MakePreviewRifle() {
  PicturePainter p(512, 160);
  using P = PicturePainter;
  // Neighbouring parts overlap or touch, as the stock ends at 150 and the body starts at 140, so
  // that the union reads as a single silhouette with its muzzle at the right.
  Shape stock =
      P::Polygon({{8, 40}, {12, 96}, {120, 100}, {150, 86}, {150, 70}, {96, 64}, {40, 40}});
  Shape body = Box(140, 72, 150, 30, 6);
  Shape barrel = P::Line({288, 88}, {500, 88}, 9);
  Shape muzzle = Box(480, 80, 28, 16, 3);
  Shape scope = Box(170, 112, 130, 22, 10);
  Shape mounts = P::Union(Box(190, 100, 12, 14), Box(268, 100, 12, 14));
  Shape bell = P::Polygon({{300, 108}, {330, 104}, {330, 142}, {300, 138}});
  Shape grip = P::Polygon({{150, 72}, {176, 72}, {166, 30}, {146, 30}});
  Shape mag = P::Polygon({{204, 72}, {236, 72}, {232, 36}, {206, 36}});
  Shape bipod = P::Union(P::Line({360, 84}, {340, 14}, 5), P::Line({366, 84}, {390, 14}, 5));
  Shape all =
      P::Union(P::Union(P::Union(std::move(stock), std::move(body)),
                        P::Union(std::move(barrel), std::move(muzzle))),
               P::Union(P::Union(P::Union(std::move(scope), std::move(mounts)), std::move(bell)),
                        P::Union(P::Union(std::move(grip), std::move(mag)), std::move(bipod))));
  p.Fill(all, kWhite);
  // The lens glints in a shade darker than the body.
  p.Fill(P::Circle({322, 123}, 9), Color{0.55f, 0.75f, 0.95f, 1});
  return p.Finish();
}

Picture MakeSpotlight() {
  PicturePainter p(256, 256);
  // The radius of 127 stays 1 short of the picture's edge, and the gradient reaches full
  // transparency at that same radius, so the light fades out without a visible rim.
  p.Fill(PicturePainter::Circle({128, 128}, 127),
         PicturePainter::RadialGradient({128, 128}, 127, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}));
  return p.Finish();
}

}  // namespace

void AddShopPictures(engine::ui::PictureLibrary& library) {
  // The sizes repeat those each drawing function gives its painter and have to be changed in both
  // places. A picture added here also needs its name in ShopPictureNames.
  library.AddGenerated("reticle_post", kReticle, kReticle, {}, MakePostReticle);
  library.AddGenerated("reticle_dot", kReticle, kReticle, {}, MakeDotReticle);
  library.AddGenerated("reticle_horseshoe", kReticle, kReticle, {}, MakeHorseshoeReticle);
  library.AddGenerated("reticle_ranging", kReticle, kReticle, {}, MakeRangingReticle);
  library.AddGenerated("figure_uniform", 256, 512, {}, MakeFigureUniform);
  library.AddGenerated("figure_skin", 256, 512, {}, MakeFigureSkin);
  library.AddGenerated("figure_vest", 256, 512, {}, MakeFigureVest);
  library.AddGenerated("figure_helmet", 256, 512, {}, MakeFigureHelmet);
  library.AddGenerated("figure_boots", 256, 512, {}, MakeFigureBoots);
  library.AddGenerated("preview_rifle", 512, 160, {}, MakePreviewRifle);
  library.AddGenerated("shop_spotlight", 256, 256, {}, MakeSpotlight);
}

std::vector<std::string_view> ShopPictureNames() {
  // The views point at string literals, so they stay valid for the whole run.
  return {"reticle_post",   "reticle_dot",   "reticle_horseshoe", "reticle_ranging",
          "figure_uniform", "figure_skin",   "figure_vest",       "figure_helmet",
          "figure_boots",   "preview_rifle", "shop_spotlight"};
}

std::string ItemPreviewName(std::string_view id) {
  // AddItemPreviews registers files under this same name, so previews/12.png is found as
  // preview_12. The id "rifle" would give the name of the generated preview_rifle.
  return "preview_" + std::string(id);
}

std::filesystem::path ItemPreviewFile(std::string_view id) {
  // The path is relative to the content root. Its folder and extension must match what
  // AddItemPreviews scans for.
  return std::filesystem::path("previews") / (std::string(id) + ".png");
}

void AddItemPreviews(engine::ui::PictureLibrary& library,
                     const std::filesystem::path& contentRoot) {
  std::error_code error;
  const std::filesystem::path folder = contentRoot / "previews";
  // With the error code passed in, a folder that is missing or cannot be opened yields an empty
  // range instead of an exception, and no previews are added.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // The comparison is exact, so a file ending in ".PNG" is passed over.
    if (entry.path().extension() != ".png") continue;
    Picture picture;
    std::string problem;
    if (!engine::ui::LoadPicturePng(entry.path().string(), picture, problem)) {
      engine::Log::Warningf("shop preview left out: {}", problem);
      // One unreadable picture costs only its own preview; the rest of the folder is still loaded.
      continue;
    }
    library.Add(ItemPreviewName(entry.path().stem().string()), std::move(picture));
  }
}

}  // namespace Views
