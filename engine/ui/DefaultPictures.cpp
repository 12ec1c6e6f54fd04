/*
 * Paints the interface's stock pictures out of simple geometry and registers them by name. A
 * painting function opens a PicturePainter of a fixed size, lays down fills from back to front so
 * that later ones cover earlier ones, and returns the finished Picture. AddDefaultPictures gives
 * the library a name, a size, a slicing border and a callable, and the painting happens only when
 * that callable runs. Size and border are therefore written twice, at registration and in the
 * painting function, and the two must be changed together. No state is shared between pictures, so
 * they can be painted in any order.
 */
#include "engine/ui/DefaultPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/PictureLibrary.h"
#include "engine/ui/PicturePainter.h"

// Each picture is painted at a fixed size in pixels, origin bottom-left.
// Sizes are chosen for a 1920x1080 canvas: icons 128, reticles 512.

namespace engine::ui {
namespace {

using Shape = PicturePainter::Shape;

// Pictures meant for tinting are painted in this, because the draw colour is multiplied in: white
// times a tint gives exactly the tint.
constexpr Color kWhite = Color::White();

// Brightens or darkens the colour channels and leaves alpha alone. The cap at 1 matters for bright
// bases: orange (1.00, 0.60, 0.10) times 1.15 gives (1.00, 0.69, 0.115), so red stays put while
// the others rise. There is no lower cap, so f must not be negative.
Color Scaled(Color c, float f) {
  return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

// A sharp-cornered rectangle, given by its bottom-left corner and its size: a rounded box with a
// corner radius of zero.
Shape Box(float x, float y, float w, float h) {
  return PicturePainter::RoundedBox({x, y, w, h}, 0);
}

// --- Shapes ---------------------------------------------------------------

Picture MakeCircle() {
  PicturePainter p(64, 64);
  p.Fill(PicturePainter::Circle({32, 32}, 31), kWhite);
  return p.Finish();
}

Picture MakeRing() {
  PicturePainter p(64, 64);
  p.Fill(PicturePainter::Outline(PicturePainter::Circle({32, 32}, 27), 6), kWhite);
  return p.Finish();
}

Picture MakeRoundedRect() {
  PicturePainter p(64, 64);
  p.Fill(PicturePainter::RoundedBox({0, 0, 64, 64}, 16), kWhite);
  // The border of 20 is wider than the corner radius of 16, so the curves lie wholly in the corner
  // slices and stretching only touches straight edges. It leaves a middle of 24 pixels (64 - 2 *
  // 20).
  return p.Finish({20, 20, 20, 20});
}

// --- Scope ----------------------------------------------------------------

// Adds a line from `a` to `b` of the given thickness.
void Stroke(PicturePainter& p, Vec2 a, Vec2 b, float thickness) {
  p.Fill(PicturePainter::Line(a, b, thickness), kWhite);
}

// Paints black around a round hole, with all measures taken as shares of the size. At 512 the
// hole's radius is about 235.5 pixels and the fade is about 17.9 pixels wide.
Picture MakeScopeMask(int size) {
  PicturePainter p(size, size);
  const float s = static_cast<float>(size);
  const Vec2 c{s * 0.5f, s * 0.5f};
  const float hole = s * 0.46f;
  const float soft = s * 0.035f;
  // Everything outside the hole; its edge fades over `soft` pixels.
  Shape outside{[c, hole](Vec2 q) { return hole - Distance(q, c); }, Rect{0, 0, s, s}};
  // The colour is worked out per point from its distance to the centre. The 0.05 starts the fade
  // slightly dark right at the hole's edge and makes it reach full black after 95% of `soft`. At
  // size 512 that is a radius of about 252.5, just inside the 256 to the middle of each side, so
  // the picture's border is solid black all round.
  p.Fill(outside, [c, hole, soft](Vec2 q) {
    return WithAlpha(Color::Black(), Clamp01((Distance(q, c) - hole) / soft + 0.05f));
  });
  return p.Finish();
}

}  // namespace

// Gives the library name for a style. The views point at string literals, so they stay valid for
// the whole run. The last return catches a value outside the enum, such as one cast from a stored
// number, and falls back to the mil-dot name.
std::string_view ReticleName(ReticleStyle style) {
  switch (style) {
    case ReticleStyle::MilDot:
      return "reticle_mildot";
    case ReticleStyle::Duplex:
      return "reticle_duplex";
    case ReticleStyle::Circle:
      return "reticle_circle";
    case ReticleStyle::Chevron:
      return "reticle_chevron";
  }
  return "reticle_mildot";
}

// Paints one reticle in white, scaled from a 512 grid to the size asked for. The size must be
// above zero because the code divides by the scale. A style outside the enum matches no case and
// yields a picture with nothing painted, unlike ReticleName, which falls back to a name.
Picture MakeReticle(ReticleStyle style, int size) {
  PicturePainter p(size, size);
  const float s = static_cast<float>(size);
  const float u = s / 512.0f;  // designed on a 512 pixel grid
  const Vec2 c{s * 0.5f, s * 0.5f};
  const float edge = s * 0.5f;
  // Turns an offset from the centre, in grid units with y up, into pixels. Since `edge` is already
  // in pixels, callers pass edge / u, which is 256 at any size. At size 256, u is 0.5, edge is
  // 128, and at(256, 0) has x = 128 + 256 * 0.5 = 256, the right border.
  auto at = [&](float dx, float dy) { return Vec2{c.x + dx * u, c.y + dy * u}; };
  switch (style) {
    case ReticleStyle::MilDot: {
      Stroke(p, at(-edge / u, 0), at(edge / u, 0), 3 * u);
      Stroke(p, at(0, -edge / u), at(0, edge / u), 3 * u);
      // r mirrors the work to both sides of the centre: -1 for left and bottom, 1 for right and
      // top.
      for (float r : {-1.0f, 1.0f}) {
        Stroke(p, at(r * 170, 0), at(r * edge / u, 0), 11 * u);
        Stroke(p, at(0, r * 170), at(0, r * edge / u), 11 * u);
        for (int i = 1; i <= 4; ++i) {
          // Dots fall at 34, 68, 102 and 136 units from the centre. The heavy posts begin at 170,
          // which is 5 * 34, so where a post starts serves as the fifth mark of the same spacing.
          const float d = r * 34.0f * static_cast<float>(i);
          p.Fill(PicturePainter::Circle(at(d, 0), 5 * u), kWhite);
          p.Fill(PicturePainter::Circle(at(0, d), 5 * u), kWhite);
        }
      }
      break;
    }
    case ReticleStyle::Duplex: {
      // The thin cross stops at 110 units, exactly where the heavy posts below take over, so the
      // two numbers must move together.
      Stroke(p, at(-110, 0), at(110, 0), 2.5f * u);
      Stroke(p, at(0, -110), at(0, 110), 2.5f * u);
      for (float r : {-1.0f, 1.0f}) {
        Stroke(p, at(r * 110, 0), at(r * edge / u, 0), 12 * u);
        Stroke(p, at(0, r * 110), at(0, r * edge / u), 12 * u);
      }
      break;
    }
    case ReticleStyle::Circle: {
      p.Fill(PicturePainter::Outline(PicturePainter::Circle(c, 120 * u), 3 * u), kWhite);
      p.Fill(PicturePainter::Circle(c, 5 * u), kWhite);
      for (float r : {-1.0f, 1.0f}) {
        // Each arm has two parts: a thick tick from the ring's radius of 120 out to 160, then a
        // thin line from there to the border.
        Stroke(p, at(r * 120, 0), at(r * 160, 0), 6 * u);
        Stroke(p, at(0, r * 120), at(0, r * 160), 6 * u);
        Stroke(p, at(r * 160, 0), at(r * edge / u, 0), 2 * u);
        Stroke(p, at(0, r * 160), at(0, r * edge / u), 2 * u);
      }
      break;
    }
    case ReticleStyle::Chevron: {
      // Both arms start at the exact centre and fall away from it, so the aim point is the
      // chevron's tip and not its middle.
      Stroke(p, at(0, 0), at(-36, -46), 4 * u);
      Stroke(p, at(0, 0), at(36, -46), 4 * u);
      // The side lines start 70 units out, clear of the chevron, whose arms reach only 36 to each
      // side.
      for (float r : {-1.0f, 1.0f}) Stroke(p, at(r * 70, 0), at(r * edge / u, 0), 3 * u);
      Stroke(p, at(0, -80), at(0, -edge / u), 2.5f * u);
      Stroke(p, at(0, 90), at(0, edge / u), 2.5f * u);
      // The drop scale: ticks narrowing with range.
      for (int i = 1; i <= 4; ++i) {
        // Ticks sit at -120, -160, -200 and -240 with half widths of 28, 22, 16 and 10. A fifth
        // would fall at -280, beyond the border at -256.
        const float y = -80.0f - 40.0f * static_cast<float>(i);
        const float half = 34.0f - 6.0f * static_cast<float>(i);
        Stroke(p, at(-half, y), at(half, y), 2.5f * u);
      }
      break;
    }
  }
  return p.Finish();
}

namespace {

// --- Icons ----------------------------------------------------------------

Picture MakeRifleIcon() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  // The parts are merged into one shape and filled once at the end. Each Union takes the shape so
  // far by move and its result is assigned back, so `rifle` is whole again before the next line
  // uses it.
  Shape rifle = P::Polygon({{4, 46}, {6, 66}, {34, 68}, {44, 62}, {44, 56}, {30, 54}, {16, 46}});
  rifle = P::Union(std::move(rifle), P::RoundedBox({40, 56, 40, 12}, 3));
  rifle = P::Union(std::move(rifle), P::Line({78, 63}, {120, 63}, 4));
  rifle = P::Union(std::move(rifle), Box(116, 59.5f, 8, 7));
  rifle = P::Union(std::move(rifle), P::Polygon({{52, 57}, {60, 57}, {56, 42}, {48, 42}}));
  rifle = P::Union(std::move(rifle), P::Polygon({{64, 57}, {72, 57}, {70, 44}, {63, 44}}));
  rifle = P::Union(std::move(rifle), P::RoundedBox({46, 72, 34, 9}, 4.5f));
  // The two mounts span y 66 to 73, which overlaps both the body (its top is at 68) and the tube
  // above (its bottom is at 72), so no gap shows between them.
  rifle = P::Union(std::move(rifle), Box(52, 66, 4, 7));
  rifle = P::Union(std::move(rifle), Box(70, 66, 4, 7));
  rifle = P::Union(std::move(rifle), P::Polygon({{80, 71}, {90, 69}, {90, 84}, {80, 82}}));
  rifle = P::Union(std::move(rifle), P::Polygon({{46, 72.5f}, {38, 71}, {38, 82}, {46, 80.5f}}));
  p.Fill(rifle, kWhite);
  return p.Finish();
}

Picture MakeArmorIcon() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  Shape vest = P::Polygon({{28, 14},
                           {100, 14},
                           {102, 78},
                           {88, 94},
                           {84, 112},
                           {74, 112},
                           {64, 88},
                           {54, 112},
                           {44, 112},
                           {40, 94},
                           {26, 78}});
  // The seams are cut out, not drawn, so whatever is behind the icon shows through them. They run
  // from x 20 to 108, wider than the vest at that height, so they break through both sides.
  vest = P::Subtract(std::move(vest), P::Line({20, 40}, {108, 40}, 3));
  vest = P::Subtract(std::move(vest), P::Line({20, 62}, {108, 62}, 3));
  p.Fill(vest, kWhite);
  return p.Finish();
}

Picture MakeLockIcon() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  // Taking away everything below y 80, the circle's centre, turns the ring into an arch. The
  // straight legs then carry on from its ends at x 42 and 86, which are 64 - 22 and 64 + 22.
  Shape shackle = P::Subtract(P::Outline(P::Circle({64, 80}, 22), 9), Box(0, 0, 128, 80));
  shackle = P::Union(std::move(shackle), P::Line({42, 62}, {42, 80}, 9));
  shackle = P::Union(std::move(shackle), P::Line({86, 62}, {86, 80}, 9));
  // The body's top is at y 68 while the legs go down to 62, so they overlap and join. The keyhole
  // is cut from the body before the shackle is merged in.
  Shape body = P::RoundedBox({28, 14, 72, 54}, 9);
  body = P::Subtract(std::move(body), P::Circle({64, 46}, 8));
  body = P::Subtract(std::move(body), P::Polygon({{60, 44}, {68, 44}, {70, 26}, {58, 26}}));
  p.Fill(P::Union(std::move(shackle), std::move(body)), kWhite);
  return p.Finish();
}

Picture MakeVideoIcon() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  // The play triangle is a hole in the rounded box, so it shows the background and takes no tint.
  p.Fill(
      P::Subtract(P::RoundedBox({8, 24, 112, 80}, 16), P::Polygon({{52, 44}, {52, 84}, {86, 64}})),
      kWhite);
  return p.Finish();
}

Picture MakeCloseIcon() {
  PicturePainter p(64, 64);
  p.Fill(PicturePainter::Union(PicturePainter::Line({14, 14}, {50, 50}, 11),
                               PicturePainter::Line({14, 50}, {50, 14}, 11)),
         kWhite);
  return p.Finish();
}

Picture MakeCheckIcon() {
  PicturePainter p(64, 64);
  p.Fill(PicturePainter::Union(PicturePainter::Line({12, 34}, {26, 18}, 10),
                               PicturePainter::Line({26, 18}, {54, 48}, 10)),
         kWhite);
  return p.Finish();
}

Picture MakeCoinIcon() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  const Vec2 c{64, 64};
  const Color rim = FromRgba8(184, 122, 12);
  const Color low = FromRgba8(246, 190, 38);
  const Color high = FromRgba8(255, 234, 120);
  const Color emboss = FromRgba8(214, 150, 20);
  p.Fill(P::Circle(c, 61), rim);
  // The gradient runs from y 10 to 118, the exact bottom and top of this disc (64 - 54 and 64 +
  // 54). The disc is 7 pixels smaller than the one beneath, which leaves that much rim showing.
  p.Fill(P::Circle(c, 54), P::VerticalGradient(10, low, 118, high));
  p.Fill(P::Outline(P::Circle(c, 43), 4), emboss);
  p.Fill(P::Star({64, 62}, 28, 12, 5), emboss);
  p.Fill(P::Circle({44, 88}, 9), WithAlpha(kWhite, 0.35f));
  return p.Finish();
}

// Two round lobes and a four-cornered piece that closes them to a point at (64, 16). Its side
// corners lie almost on the lobes' circles (about 26.9 from their centres, radius 27), which keeps
// the outline smooth there. `grow` pushes the whole outline outwards by that many pixels.
Shape HeartShape(float grow) {
  using P = PicturePainter;
  Shape heart = P::Union(P::Circle({44, 82}, 27), P::Circle({84, 82}, 27));
  heart = P::Union(std::move(heart), P::Polygon({{19, 72}, {64, 84}, {109, 72}, {64, 16}}));
  return P::Grow(std::move(heart), grow);
}

Picture MakeHeartIcon() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  // The dark copy, grown by 3, goes first; the face painted over it leaves it visible as an even 3
  // pixel edge.
  p.Fill(HeartShape(3), FromRgba8(120, 10, 20));
  p.Fill(HeartShape(0),
         P::VerticalGradient(16, FromRgba8(200, 20, 36), 110, FromRgba8(255, 90, 100)));
  p.Fill(P::Circle({42, 92}, 9), WithAlpha(kWhite, 0.4f));
  return p.Finish();
}

// Both versions use the same centre, radii and edge, so swapping one for the other changes the
// colours but not the outline.
Picture MakeStarIcon(bool filled) {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  const Vec2 c{64, 60};
  if (filled) {
    p.Fill(P::Grow(P::Star(c, 58, 25, 5), 3), FromRgba8(196, 120, 0));
    p.Fill(P::Star(c, 58, 25, 5),
           P::VerticalGradient(8, FromRgba8(255, 180, 20), 118, FromRgba8(255, 240, 120)));
  } else {
    p.Fill(P::Grow(P::Star(c, 58, 25, 5), 3), FromRgba8(60, 60, 68));
    p.Fill(P::Star(c, 58, 25, 5), FromRgba8(110, 110, 120));
  }
  return p.Finish();
}

// --- Ranks and leagues ------------------------------------------------------

// A round badge with `chevrons` gold chevrons (at most 3) under a row of
// `stars` silver stars: the rank insignia, one more mark per rank.
Picture MakeRankInsignia(int chevrons, int stars) {
  PicturePainter p(256, 256);
  using P = PicturePainter;
  const Vec2 c{128, 128};
  p.Fill(P::Circle(c, 124), FromRgba8(150, 104, 18));
  p.Fill(P::Circle(c, 114),
         P::VerticalGradient(14, FromRgba8(38, 58, 30), 242, FromRgba8(78, 104, 52)));
  const Color gold = FromRgba8(255, 206, 64);
  const Color goldEdge = FromRgba8(170, 110, 10);
  // The chevrons start lower when there are stars, to make room for the row centred at y 196. Each
  // later chevron sits 38 pixels further down: 150, 112 and 74 with stars, 176, 138 and 100
  // without.
  const float top = stars > 0 ? 150.0f : 176.0f;
  for (int i = 0; i < chevrons; ++i) {
    const float y = top - static_cast<float>(i) * 38.0f;
    Shape chevron =
        P::Union(P::Line({58, y}, {128, y - 44}, 22), P::Line({128, y - 44}, {198, y}, 22));
    p.Fill(P::Grow(chevron, 3), goldEdge);
    p.Fill(chevron, gold);
  }
  const float spacing = 52.0f;
  // Centres the row on x 128. One star sits at 128; four start at 128 - 52 * 3 / 2 = 50 and stand
  // at 50, 102, 154 and 206. With no stars the value is not used, as the loop below does not run.
  const float start = 128.0f - spacing * static_cast<float>(stars - 1) / 2.0f;
  for (int i = 0; i < stars; ++i) {
    const Vec2 at{start + spacing * static_cast<float>(i), 196};
    p.Fill(P::Grow(P::Star(at, 24, 10, 5), 2), FromRgba8(90, 96, 110));
    p.Fill(P::Star(at, 24, 10, 5), FromRgba8(235, 240, 250));
  }
  return p.Finish();
}

// A shield of the league's metal with a star in the middle.
Picture MakeLeagueBadge(Color dark, Color light) {
  PicturePainter p(256, 256);
  using P = PicturePainter;
  Shape shield = P::Polygon({{28, 214}, {128, 246}, {228, 214}, {220, 110}, {128, 10}, {36, 110}});
  p.Fill(P::Grow(shield, 6), FromRgba8(30, 32, 40));
  p.Fill(shield, P::VerticalGradient(10, dark, 246, light));
  // Growing by a negative amount shrinks the shield, so this pale line follows its outline from
  // the inside.
  p.Fill(P::Outline(P::Grow(shield, -14), 6), WithAlpha(kWhite, 0.45f));
  p.Fill(P::Grow(P::Star({128, 136}, 62, 26, 5), 4), WithAlpha(dark, 1.0f));
  p.Fill(P::Star({128, 136}, 62, 26, 5), WithAlpha(kWhite, 0.92f));
  return p.Finish();
}

// An arrow pointing up, turned by `quarterTurns` quarter turns clockwise.
Picture MakeArrow(int quarterTurns) {
  PicturePainter p(64, 64);
  std::vector<Vec2> points = {{32, 60}, {60, 30}, {42, 30}, {42, 4}, {22, 4}, {22, 30}, {4, 30}};
  for (Vec2& v : points) {
    // One clockwise quarter turn about the centre of the 64 pixel square. The tip (32, 60) goes to
    // (60, 32), pointing right, and after a second turn to (32, 4), pointing down. The 64 must
    // match the picture's size, and the picture must be square.
    for (int i = 0; i < quarterTurns; ++i) v = {v.y, 64.0f - v.x};
  }
  p.Fill(PicturePainter::Polygon(std::move(points)), kWhite);
  return p.Finish();
}

// --- Level map ------------------------------------------------------------

Shape PinShape(float grow) {
  using P = PicturePainter;
  // A round head over a point at (64, 4), its sides tangent to the head.
  Shape pin =
      P::Union(P::Circle({64, 80}, 40), P::Polygon({{30, 58.9f}, {64, 4}, {98, 58.9f}, {64, 80}}));
  return P::Grow(std::move(pin), grow);
}

Picture MakePin() {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  const Shape hole = P::Circle({64, 80}, 15);
  // The grey layer keeps the full outline and the small hole. The lighter layer on top is 4 pixels
  // smaller outside and its hole 4 pixels larger, so grey shows as a rim along both edges. Being
  // only greys, both keep their contrast under a tint.
  p.Fill(P::Subtract(PinShape(0), P::Grow(hole, 0)), FromRgba8(150, 150, 150));
  p.Fill(P::Subtract(PinShape(-4), P::Grow(hole, 4)),
         P::VerticalGradient(4, FromRgba8(215, 215, 215), 120, kWhite));
  return p.Finish();
}

Picture MakeTrailDot() {
  PicturePainter p(16, 16);
  p.Fill(PicturePainter::Circle({8, 8}, 6), kWhite);
  return p.Finish();
}

// A coloured pin for the level map with a light disc in its head where the
// level number goes.
Picture MakeLevelPin(Color rim, Color low, Color high) {
  PicturePainter p(128, 128);
  using P = PicturePainter;
  p.Fill(PinShape(0), rim);
  // Shrinking by 5 leaves the rim visible and a head of radius 35. The disc of radius 27 painted
  // next, about the same centre, leaves an 8 pixel band of colour around it.
  p.Fill(PinShape(-5), P::VerticalGradient(4, low, 120, high));
  p.Fill(P::Circle({64, 80}, 27), FromRgba8(250, 250, 245));
  return p.Finish();
}

// A trail dot with a dark rim, readable on any ground.
Picture MakeMapDot(Color fill) {
  PicturePainter p(32, 32);
  // The dark disc is partly see-through and 4 pixels larger in radius than the coloured one, which
  // gives the rim.
  p.Fill(PicturePainter::Circle({16, 16}, 14), FromRgba8(30, 30, 30, 200));
  p.Fill(PicturePainter::Circle({16, 16}, 10), fill);
  return p.Finish();
}

// The map's ground: grass darkening towards the top, forest patches and a
// river winding up the middle. Painted from fixed shapes, so it is the same
// every time.
Picture MakeMapTerrain() {
  PicturePainter p(256, 512);
  using P = PicturePainter;
  p.Fill(P::RoundedBox({0, 0, 256, 512}, 0),
         P::VerticalGradient(0, FromRgba8(120, 176, 82), 512, FromRgba8(78, 132, 64)));
  // Each entry is the x, y and radius of one patch, in pixels.
  static constexpr float kForest[][3] = {
      {20, 40, 26},   {230, 90, 30}, {30, 170, 22},  {225, 240, 28}, {18, 320, 30},
      {236, 380, 24}, {40, 450, 26}, {210, 480, 22}, {70, 110, 14},  {190, 300, 16}};
  for (const auto& f : kForest) {
    p.Fill(P::Circle({f[0], f[1]}, f[2]), FromRgba8(52, 102, 48, 230));
    // A lighter spot towards the upper left, scaled with the patch. For the patch at (230, 90)
    // with radius 30 it is at (221, 99) with radius 13.5. Its far side stays within about 0.87 of
    // the patch's radius, so it never spills over the edge.
    p.Fill(P::Circle({f[0] - f[2] * 0.3f, f[1] + f[2] * 0.3f}, f[2] * 0.45f),
           FromRgba8(70, 128, 58, 200));
  }
  // The outline goes up the left bank and back down the right one. This order matters: listing
  // both banks upwards would make the polygon cross itself. Each bank has 33 points, 16 pixels
  // apart, from y 0 to 512.
  std::vector<Vec2> river;
  for (int i = 0; i <= 32; ++i) {
    const float y = 16.0f * static_cast<float>(i);
    // The middle of the river swings up to 60 pixels either side of x 128, and the banks lie 9 to
    // each side of it. At y 0 they are at 119 and 137.
    river.push_back({128.0f + 60.0f * std::sin(y * 0.018f) - 9.0f, y});
  }
  for (int i = 32; i >= 0; --i) {
    const float y = 16.0f * static_cast<float>(i);
    river.push_back({128.0f + 60.0f * std::sin(y * 0.018f) + 9.0f, y});
  }
  // The sandy copy is 3 pixels larger and goes down first, so it remains as a shore along the
  // water. The points are passed as a copy here because the next fill needs them too.
  p.Fill(P::Grow(P::Polygon(river), 3), FromRgba8(170, 150, 96));
  p.Fill(P::Polygon(river), FromRgba8(80, 150, 210));
  return p.Finish();
}

Picture MakeTrail() {
  PicturePainter p(64, 16);
  for (int i = 0; i < 4; ++i) {
    // Dots stand at x 8, 24, 40 and 56. The 8 pixels left at each end add up to the same 16 pixel
    // step, so the strip repeats without a visible seam; the width must stay a multiple of 16.
    p.Fill(PicturePainter::Circle({8.0f + 16.0f * static_cast<float>(i), 8}, 5), kWhite);
  }
  return p.Finish();
}

// --- Button faces ---------------------------------------------------------

constexpr Picture::Border kButtonBorder{32, 36, 32, 32};

// Builds a raised button from one colour, back to front: a dark lower edge, a body moved up 6
// pixels so that edge shows beneath, a face lit from above, and a pale gloss over its upper part.
// The outer corners end 30 pixels in from the sides (2 + 28), inside the 32 pixel side borders, so
// widening a button does not distort them.
Picture MakeButtonFace(Color base) {
  PicturePainter p(192, 96);
  using P = PicturePainter;
  p.Fill(P::RoundedBox({2, 0, 188, 88}, 28), Scaled(base, 0.45f));
  p.Fill(P::RoundedBox({2, 6, 188, 88}, 28), Scaled(base, 0.6f));
  p.Fill(P::RoundedBox({6, 10, 180, 80}, 24),
         P::VerticalGradient(10, Scaled(base, 0.85f), 90, Scaled(base, 1.15f)));
  p.Fill(P::RoundedBox({14, 54, 164, 30}, 15), WithAlpha(kWhite, 0.2f));
  return p.Finish(kButtonBorder);
}

constexpr Picture::Border kPanelBorder{32, 32, 32, 32};

Picture MakePanel(Color fill, Color edge) {
  PicturePainter p(96, 96);
  using P = PicturePainter;
  p.Fill(P::RoundedBox({0, 0, 96, 96}, 24), edge);
  // The fill is inset by 3 and its radius is smaller by the same 3 (24 - 21), which keeps the edge
  // equally wide around the corners.
  p.Fill(P::RoundedBox({3, 3, 90, 90}, 21), fill);
  return p.Finish(kPanelBorder);
}

struct ButtonColour {
  // A plain pointer to a literal, so that the table of buttons can be constexpr.
  const char* name;
  Color base;
};

}  // namespace

// Registers the pictures under the names listed in the header. Interface code finds them by these
// strings, so renaming one here means changing its users as well.
void AddDefaultPictures(PictureLibrary& library) {
  library.AddGenerated("circle", 64, 64, {}, MakeCircle);
  library.AddGenerated("ring", 64, 64, {}, MakeRing);
  library.AddGenerated("rounded_rect", 64, 64, {20, 20, 20, 20}, MakeRoundedRect);

  for (ReticleStyle style :
       {ReticleStyle::MilDot, ReticleStyle::Duplex, ReticleStyle::Circle, ReticleStyle::Chevron}) {
    // The style is captured by value because the loop variable is gone by the time the picture is
    // painted.
    library.AddGenerated(std::string(ReticleName(style)), 512, 512, {},
                         [style] { return MakeReticle(style, 512); });
  }
  library.AddGenerated("scope_mask", 512, 512, {}, [] { return MakeScopeMask(512); });

  library.AddGenerated("icon_rifle", 128, 128, {}, MakeRifleIcon);
  library.AddGenerated("icon_armor", 128, 128, {}, MakeArmorIcon);
  library.AddGenerated("icon_lock", 128, 128, {}, MakeLockIcon);
  library.AddGenerated("icon_video", 128, 128, {}, MakeVideoIcon);
  library.AddGenerated("icon_close", 64, 64, {}, MakeCloseIcon);
  library.AddGenerated("icon_check", 64, 64, {}, MakeCheckIcon);
  library.AddGenerated("icon_coin", 128, 128, {}, MakeCoinIcon);
  library.AddGenerated("icon_heart", 128, 128, {}, MakeHeartIcon);
  library.AddGenerated("icon_star", 128, 128, {}, [] { return MakeStarIcon(true); });
  library.AddGenerated("icon_star_empty", 128, 128, {}, [] { return MakeStarIcon(false); });

  for (int rank = 1; rank <= 7; ++rank) {
    // Ranks 1 to 3 show that many chevrons and no stars; later ranks keep three chevrons and add
    // stars. Rank 5 gives 3 chevrons and 2 stars, rank 7 gives 3 and 4.
    const int chevrons = rank <= 3 ? rank : 3;
    const int stars = rank <= 3 ? 0 : rank - 3;
    library.AddGenerated("rank_" + std::to_string(rank), 256, 256, {},
                         [chevrons, stars] { return MakeRankInsignia(chevrons, stars); });
  }
  library.AddGenerated("league_bronze", 256, 256, {}, [] {
    return MakeLeagueBadge(FromRgba8(120, 66, 26), FromRgba8(222, 146, 84));
  });
  library.AddGenerated("league_silver", 256, 256, {}, [] {
    return MakeLeagueBadge(FromRgba8(96, 104, 118), FromRgba8(226, 232, 240));
  });
  library.AddGenerated("league_gold", 256, 256, {}, [] {
    return MakeLeagueBadge(FromRgba8(168, 108, 0), FromRgba8(255, 222, 92));
  });
  library.AddGenerated("league_elite", 256, 256, {}, [] {
    return MakeLeagueBadge(FromRgba8(70, 30, 120), FromRgba8(186, 120, 255));
  });
  library.AddGenerated("icon_arrow_up", 64, 64, {}, [] { return MakeArrow(0); });
  library.AddGenerated("icon_arrow_right", 64, 64, {}, [] { return MakeArrow(1); });
  library.AddGenerated("icon_arrow_down", 64, 64, {}, [] { return MakeArrow(2); });

  library.AddGenerated("map_pin", 128, 128, {}, MakePin);
  library.AddGenerated("map_trail_dot", 16, 16, {}, MakeTrailDot);
  library.AddGenerated("map_trail", 64, 16, {}, MakeTrail);
  library.AddGenerated("map_pin_done", 128, 128, {}, [] {
    return MakeLevelPin(FromRgba8(30, 90, 20), FromRgba8(60, 160, 40), FromRgba8(130, 220, 90));
  });
  library.AddGenerated("map_pin_locked", 128, 128, {}, [] {
    return MakeLevelPin(FromRgba8(50, 55, 65), FromRgba8(100, 108, 122), FromRgba8(160, 168, 182));
  });
  library.AddGenerated("map_dot_lit", 32, 32, {},
                       [] { return MakeMapDot(FromRgba8(255, 210, 40)); });
  library.AddGenerated("map_dot_dim", 32, 32, {},
                       [] { return MakeMapDot(FromRgba8(225, 225, 225)); });
  library.AddGenerated("map_terrain", 256, 512, {}, MakeMapTerrain);

  static constexpr ButtonColour kButtons[] = {
      {"button_green", {0.30f, 0.75f, 0.25f, 1}},  {"button_blue", {0.20f, 0.55f, 0.95f, 1}},
      {"button_orange", {1.00f, 0.60f, 0.10f, 1}}, {"button_red", {0.90f, 0.25f, 0.20f, 1}},
      {"button_yellow", {0.98f, 0.80f, 0.15f, 1}}, {"button_grey", {0.55f, 0.55f, 0.58f, 1}},
  };
  for (const ButtonColour& b : kButtons) {
    // Copied out so that the callable holds just the colour, by value, and does not depend on the
    // loop's reference.
    const Color base = b.base;
    library.AddGenerated(b.name, 192, 96, kButtonBorder, [base] { return MakeButtonFace(base); });
  }
  library.AddGenerated("panel_dark", 96, 96, kPanelBorder, [] {
    return MakePanel({0.08f, 0.10f, 0.14f, 0.9f}, {1, 1, 1, 0.15f});
  });
  library.AddGenerated("panel_light", 96, 96, kPanelBorder, [] {
    return MakePanel({0.95f, 0.95f, 0.97f, 1}, {0.65f, 0.66f, 0.72f, 1});
  });
}

}  // namespace engine::ui
