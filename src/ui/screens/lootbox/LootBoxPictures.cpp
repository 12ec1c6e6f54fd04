// Each picture is a few shapes on a fixed design grid; see LootBoxPictures.h.

#include "ui/screens/lootbox/LootBoxPictures.h"

#include <cmath>

#include "engine/ui/PictureLibrary.h"
#include "engine/ui/PicturePainter.h"

namespace Views {
namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::Picture;
using engine::ui::PicturePainter;
using P = PicturePainter;

constexpr Color kWoodDark{0.36f, 0.18f, 0.08f, 1.0f};
constexpr Color kWoodLight{0.62f, 0.34f, 0.14f, 1.0f};
constexpr Color kGoldDark{0.78f, 0.52f, 0.08f, 1.0f};
constexpr Color kGoldLight{1.0f, 0.86f, 0.32f, 1.0f};
constexpr Color kOutline{0.16f, 0.07f, 0.03f, 1.0f};

P::Shape Box(float x, float y, float w, float h, float radius = 0) {
  return P::RoundedBox({x, y, w, h}, radius);
}

// Paints back to front, each fill covering part of the one before. The outline starts at 8 and the
// gold at 16, which leaves a rim of 8 units. Gradient ends repeat the shape's own edges (16 and 16
// + 224 = 240), so move them along with the box.
Picture MakeBody() {
  PicturePainter p(384, 256);
  p.Fill(Box(8, 8, 368, 240, 22), kOutline);
  p.Fill(Box(16, 16, 352, 224, 16), P::VerticalGradient(16, kGoldDark, 240, kGoldLight));
  p.Fill(Box(40, 30, 304, 196, 8), P::VerticalGradient(30, kWoodDark, 226, kWoodLight));
  for (float y : {92.0f, 158.0f}) p.Fill(Box(40, y, 304, 5), kWoodDark);
  for (float x : {112.0f, 266.0f}) {
    p.Fill(Box(x, 16, 8, 224), kOutline);
    // The gold strip lies left of the outline strip: for x = 112 it covers 102 to 112. The lid's
    // bands also start at 102 and 256, so lid and body line up.
    p.Fill(Box(x - 10, 16, 10, 224), P::VerticalGradient(16, kGoldDark, 240, kGoldLight));
  }
  for (Vec2 c : {Vec2{34, 34}, Vec2{350, 34}, Vec2{34, 222}, Vec2{350, 222}}) {
    p.Fill(P::Circle(c, 9), kOutline);
    p.Fill(P::Circle(c, 6), kGoldLight);
  }
  // The lock plate and its keyhole.
  p.Fill(Box(152, 120, 80, 100, 14), kOutline);
  p.Fill(Box(158, 126, 68, 88, 10), P::VerticalGradient(126, kGoldDark, 214, kGoldLight));
  p.Fill(P::Union(P::Circle({192, 180}, 10), Box(187, 144, 10, 36, 3)), kOutline);
  return p.Finish();
}

Picture MakeLid() {
  PicturePainter p(384, 192);
  // An arch standing on a band: the lid seen from the front.
  P::Shape arch = P::Union(P::RoundedBox({8, 8, 368, 100}, 16),
                           P::Subtract(P::Circle({192, -150}, 330), Box(0, -400, 384, 408)));
  // Outline and inside use circles about the same centre with radii 330 and 322, so the arch peaks
  // at y = 180 and the wood at 172, 8 units lower.
  p.Fill(arch, kOutline);
  P::Shape inner = P::Union(P::RoundedBox({16, 16, 352, 86}, 12),
                            P::Subtract(P::Circle({192, -150}, 322), Box(0, -400, 384, 416)));
  p.Fill(inner, P::VerticalGradient(16, kWoodDark, 180, kWoodLight));
  p.Fill(Box(16, 16, 352, 26, 8), P::VerticalGradient(16, kGoldDark, 42, kGoldLight));
  // The two bands follow the arch: each is cut to the lid's inside.
  const P::Shape outside = P::Subtract(Box(-10, -10, 404, 212), inner);
  // Subtracting everything outside the lid leaves the overlap of band and lid. The large box must
  // enclose each band completely, or the uncovered part would escape the cut.
  for (float x : {102.0f, 256.0f}) {
    p.Fill(P::Subtract(Box(x, 16, 26, 170), outside),
           P::VerticalGradient(16, kGoldDark, 176, kGoldLight));
  }
  p.Fill(Box(166, 16, 52, 44, 8), kOutline);
  p.Fill(Box(172, 22, 40, 34, 6), kGoldLight);
  return p.Finish();
}

// The closed chest's silhouette (lid on body), for the fill's shade.
Picture MakeShade() {
  // The lid is the arch of MakeLid raised by 208 units: its band moves from 8 to 216 and the
  // circle's centre from -150 to 58. A change to the arch or the body has to be repeated here.
  PicturePainter p(384, 400);
  P::Shape body = Box(8, 8, 368, 240, 22);
  P::Shape lid = P::Union(P::RoundedBox({8, 216, 368, 100}, 16),
                          P::Subtract(P::Circle({192, 58}, 330), Box(0, -200, 384, 416)));
  p.Fill(P::Union(std::move(body), std::move(lid)), Color::White());
  return p.Finish();
}

Picture MakeRays() {
  PicturePainter p(512, 512);
  const Vec2 c{256, 256};
  constexpr int kRays = 14;
  for (int i = 0; i < kRays; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / kRays;
    // Half a ray's angle in radians. Fourteen rays stand about 0.45 apart and each is 0.22 wide,
    // so the gaps are about as wide as the rays.
    const float h = 0.11f;
    const Vec2 l{c.x + 256 * std::cos(a - h), c.y + 256 * std::sin(a - h)};
    const Vec2 r{c.x + 256 * std::cos(a + h), c.y + 256 * std::sin(a + h)};
    p.Fill(P::Polygon({c, l, r}),
           P::RadialGradient(c, 256, Color{1, 1, 1, 0.85f}, Color{1, 1, 1, 0}));
  }
  p.Fill(P::Circle(c, 150), P::RadialGradient(c, 150, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}));
  return p.Finish();
}

Picture MakeFill() {
  PicturePainter p(256, 48);
  // The radius is half the height, which makes both ends half circles. The slice margins of 24
  // keep those ends unstretched when the bar is drawn wider.
  p.Fill(Box(0, 0, 256, 48, 24), Color::White());
  return p.Finish({24, 24, 24, 24});
}

}  // namespace

// Sizes and slice margins repeat those inside the maker functions, so change both together. The
// names must also match LootBoxPictureNames.
void AddLootBoxPictures(engine::ui::PictureLibrary& library) {
  library.AddGenerated("lootbox_body", 384, 256, {}, MakeBody);
  library.AddGenerated("lootbox_lid", 384, 192, {}, MakeLid);
  library.AddGenerated("lootbox_shade", 384, 400, {}, MakeShade);
  library.AddGenerated("lootbox_rays", 512, 512, {}, MakeRays);
  library.AddGenerated("lootbox_fill", 256, 48, {24, 24, 24, 24}, MakeFill);
}

std::vector<std::string_view> LootBoxPictureNames() {
  return {"lootbox_body", "lootbox_lid", "lootbox_shade", "lootbox_rays", "lootbox_fill"};
}

}  // namespace Views
