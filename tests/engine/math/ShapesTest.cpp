/*
 * Checks the geometric value types, Ray, Bounds and Rect, and then Color, with small inputs whose
 * results can be worked out by hand. The boundary rules matter most: Bounds counts touching faces
 * as contact, whereas Rect includes its minimum edges and excludes its maximum ones. For Color the
 * cases cover which hex strings parse, and that arithmetic does not clamp while Lerp does.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Ray, NormalisesDirectionAndWalksAlongIt) {
  const Ray ray({1, 0, 0}, {0, 0, 5});
  // The direction (0, 0, 5) is stored with unit length, so the argument of GetPoint is a real
  // distance.
  EXPECT_EQ(ray.direction, Vec3::Forward());
  EXPECT_EQ(ray.GetPoint(3), (Vec3{1, 0, 3}));
}

TEST(Bounds, RayIntersection) {
  // The second vector holds half sizes, so the box runs from (-1, -1, 4) to (1, 1, 6).
  const Bounds box{{0, 0, 5}, {1, 1, 1}};
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
  };
  // The diagonal hit reaches z = 4 at (0, 0, 4), a path of 4 * sqrt(2). The diagonal miss has x
  // within the box only while z runs from 1.5 to 2.5, short of the near face at 4. An origin
  // inside the box reports distance 0.
  const Case cases[] = {
      {"straight in", Ray({0, 0, 0}, Vec3::Forward()), true, 4},
      {"behind the origin", Ray({0, 0, 0}, Vec3::Back()), false, 0},
      {"origin inside", Ray({0.5f, 0, 5}, Vec3::Up()), true, 0},
      {"parallel, outside a slab", Ray({2, 0, 0}, Vec3::Forward()), false, 0},
      {"grazing a face", Ray({1, 0, 0}, Vec3::Forward()), true, 4},
      {"from the far side", Ray({0, 0, 10}, Vec3::Back()), true, 4},
      {"diagonal, enters at an edge", Ray({-4, 0, 0}, {1, 0, 1}), true, 4 * std::sqrt(2.0f)},
      {"diagonal miss", Ray({-4, 0, 0}, {1, 0, 0.5f}), false, 0},
      {"upwards through", Ray({0, -3, 4.5f}, Vec3::Up()), true, 2},
  };
  for (const Case& c : cases) {
    float distance = -1;
    EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.name;
    // On a miss the distance is not compared, so callers should not rely on its value.
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    }
  }
}

TEST(Bounds, ContainmentGrowthAndDistance) {
  Bounds b = Bounds::FromMinMax({-1, 0, 2}, {3, 4, 4});
  EXPECT_EQ(b.center, (Vec3{1, 2, 3}));
  EXPECT_EQ(b.extents, (Vec3{2, 2, 1}));
  EXPECT_EQ(b.Size(), (Vec3{4, 4, 2}));
  EXPECT_TRUE(b.Contains({3, 4, 4}));
  EXPECT_FALSE(b.Contains({3.01f, 4, 4}));

  // The point pulls min z from 2 down to 1 and pushes max x from 3 up to 5; the other sides stay.
  b.Encapsulate(Vec3{5, 1, 1});
  EXPECT_EQ(b.Min(), (Vec3{-1, 0, 1}));
  EXPECT_EQ(b.Max(), (Vec3{5, 4, 4}));
  b.Encapsulate(Bounds{{0, 0, 0}, {2, 2, 2}});
  EXPECT_EQ(b.Min(), (Vec3{-2, -2, -2}));
  EXPECT_EQ(b.Max(), (Vec3{5, 4, 4}));
  // The amount is added to the full size, so each face moves out by half of it: -2 becomes -3 and
  // 5 becomes 6.
  b.Expand(2);
  EXPECT_EQ(b.Min(), (Vec3{-3, -3, -3}));
  EXPECT_EQ(b.Max(), (Vec3{6, 5, 5}));

  const Bounds unit{{0, 0, 0}, {1, 1, 1}};
  EXPECT_EQ(unit.ClosestPoint({3, 0.5f, -4}), (Vec3{1, 0.5f, -1}));
  EXPECT_EQ(unit.ClosestPoint({0.2f, 0.3f, 0.4f}), (Vec3{0.2f, 0.3f, 0.4f}));
  // The closest point is (1, 0.5, -1), leaving an offset of (2, 0, -3) and 4 + 9 = 13. Points
  // inside are their own closest point, at distance 0.
  EXPECT_FLOAT_EQ(unit.SqrDistance({3, 0.5f, -4}), 13);
  EXPECT_FLOAT_EQ(unit.SqrDistance({0, 0, 0}), 0);

  EXPECT_TRUE(unit.Intersects(Bounds{{2, 0, 0}, {1, 1, 1}}));  // touching
  EXPECT_TRUE(unit.Intersects(Bounds{{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}}));
  // The boxes touch in x but are apart in y, 2.5 against a combined reach of 2; one separated axis
  // is enough.
  EXPECT_FALSE(unit.Intersects(Bounds{{2, 2.5f, 0}, {1, 1, 1}}));
}

TEST(Rect, EdgesAndOverlap) {
  const Rect r = Rect::MinMaxRect(1, 2, 4, 6);
  // A Rect is stored as position and size: 4 - 1 = 3 wide and 6 - 2 = 4 high.
  EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(r.XMax(), 4);
  EXPECT_FLOAT_EQ(r.YMax(), 6);
  EXPECT_EQ(r.Center(), (Vec2{2.5f, 4}));
  EXPECT_EQ(r.Size(), (Vec2{3, 4}));
  EXPECT_EQ(r.Position(), (Vec2{1, 2}));
  EXPECT_TRUE(r.Contains({1, 2}));
  EXPECT_FALSE(r.Contains({4, 3}));
  EXPECT_FALSE(r.Contains({2, 6}));
  EXPECT_FALSE(r.Contains({0.99f, 3}));
  // Abutting rects share no point and do not overlap.
  const Rect right = Rect::MinMaxRect(4, 2, 6, 6);
  EXPECT_FALSE(r.Overlaps(right));
  // The inequality acts as an exclusive or: a point near the shared edge belongs to exactly one of
  // the two rects.
  EXPECT_TRUE(r.Contains({3.99f, 3}) != right.Contains({3.99f, 3}));
  EXPECT_TRUE(r.Overlaps(Rect{3.5f, 5.5f, 2, 2}));
  EXPECT_TRUE(r.Overlaps(Rect{2, 3, 0.5f, 0.5f}));
}

TEST(Color, FromHex) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // Valid text is '#' followed by six or eight hex digits in either case, with alpha 1 when it is
  // left out. The embedded space matters because number parsers that skip leading blanks would
  // accept " 4" as a digit pair.
  const Case cases[] = {
      {"#FF8000", Color{1, 128 / 255.0f, 0, 1}},
      {"#ff8000", Color{1, 128 / 255.0f, 0, 1}},
      {"#00000080", Color{0, 0, 0, 128 / 255.0f}},
      {"#FFFFFFFF", Color::White()},
      {"#0a1B2c", FromRgba8(10, 27, 44)},
      {"FF8000", std::nullopt},
      {"#FF800", std::nullopt},
      {"#FF8000F", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#12 456", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromHex(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(Color, ArithmeticAndLerp) {
  // Sums are not clamped and alpha takes part, so two opaque colours add up to alpha 2.
  EXPECT_EQ(Color::Red() + Color::Green(), (Color{1, 1, 0, 2}));
  EXPECT_EQ(Color::White() - Color::Red(), (Color{0, 1, 1, 0}));
  EXPECT_EQ(Color::Gray() * (Color{1, 0.5f, 0, 1}), (Color{0.5f, 0.25f, 0, 1}));
  EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
  EXPECT_EQ(WithAlpha(Color::Cyan(), 0.5f), (Color{0, 1, 1, 0.5f}));
  EXPECT_EQ(FromRgba8(255, 0, 51), (Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(Color::Clear().a, 0);
}

}  // namespace
}  // namespace engine
