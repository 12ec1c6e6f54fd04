#include <gtest/gtest.h>

#include "engine/math/Format.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

constexpr float kQuatTol = 1e-4f;

// Rotations of the basis vectors worked out by hand from the convention:
// yaw turns Forward to Right, pitch turns Forward to Down, roll turns Right to Up.
TEST(Quat, AngleAxisTurnsTheAxesTheDocumentedWay) {
  struct Case {
    float degrees;
    Vec3 axis, v, expected;
  };
  const Case cases[] = {
      {90, Vec3::Up(), Vec3::Forward(), Vec3::Right()},
      {90, Vec3::Up(), Vec3::Right(), Vec3::Back()},
      {-90, Vec3::Up(), Vec3::Forward(), Vec3::Left()},
      {90, Vec3::Right(), Vec3::Forward(), Vec3::Down()},
      {90, Vec3::Right(), Vec3::Up(), Vec3::Forward()},
      {90, Vec3::Forward(), Vec3::Right(), Vec3::Up()},
      {90, Vec3::Forward(), Vec3::Up(), Vec3::Left()},
      {180, Vec3::Up(), Vec3::Forward(), Vec3::Back()},
      {120, Vec3{1, 1, 1}, Vec3::Right(), Vec3::Up()},      // cycles x -> y -> z
      {90, Vec3{0, 5, 0}, Vec3::Forward(), Vec3::Right()},  // axis is normalised
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Approximately(Quat::AngleAxis(c.degrees, c.axis) * c.v, c.expected))
        << c.degrees << " about " << fmt::format("{}", c.axis) << " of " << fmt::format("{}", c.v);
  }
  EXPECT_EQ(Quat::AngleAxis(45, Vec3::Zero()), Quat::Identity());
}

TEST(Quat, ProductAppliesRightOperandFirst) {
  const Quat yaw = Quat::AngleAxis(90, Vec3::Up());
  const Quat pitch = Quat::AngleAxis(90, Vec3::Right());
  // Pitch first: Forward -> Down, and yaw leaves Down alone.
  EXPECT_TRUE(Approximately((yaw * pitch) * Vec3::Forward(), Vec3::Down()));
  // Yaw first: Forward -> Right, and pitch leaves Right alone.
  EXPECT_TRUE(Approximately((pitch * yaw) * Vec3::Forward(), Vec3::Right()));
  const Vec3 v{0.3f, -2, 1.5f};
  EXPECT_TRUE(Approximately((yaw * pitch) * v, yaw * (pitch * v)));
}

TEST(Quat, EulerAppliesRollThenPitchThenYaw) {
  struct Case {
    Vec3 euler, v, expected;
  };
  const float s = 0.6123724f;  // cos 30 * sin 45
  const float h = 0.3535534f;  // sin 30 * sin 45
  const Case cases[] = {
      {{0, 90, 0}, Vec3::Forward(), Vec3::Right()},
      {{90, 0, 0}, Vec3::Forward(), Vec3::Down()},
      {{0, 0, 90}, Vec3::Right(), Vec3::Up()},
      // Each of these tells the order apart from its alternatives.
      {{90, 90, 0}, Vec3::Forward(), Vec3::Down()},   // pitch before yaw
      {{90, 0, 90}, Vec3::Right(), Vec3::Forward()},  // roll before pitch
      {{0, 90, 90}, Vec3::Right(), Vec3::Up()},       // roll before yaw
      // Pitch 30 takes Forward to (0, -sin 30, cos 30), then yaw 45 swings it right.
      {{30, 45, 0}, Vec3::Forward(), {s, -0.5f, s}},
      {{30, 45, 0}, Vec3::Up(), {h, 0.8660254f, h}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Approximately(Quat::Euler(c.euler) * c.v, c.expected))
        << fmt::format("Euler{} * {} = {}", c.euler, c.v, Quat::Euler(c.euler) * c.v);
  }
  const Quat composed = Quat::AngleAxis(45, Vec3::Up()) * Quat::AngleAxis(30, Vec3::Right()) *
                        Quat::AngleAxis(20, Vec3::Forward());
  EXPECT_TRUE(Approximately(Quat::Euler(30, 45, 20), composed));
  EXPECT_EQ(Quat::Euler(Vec3{30, 45, 20}), Quat::Euler(30, 45, 20));
}

TEST(Quat, EulerAnglesRoundTrip) {
  struct Case {
    Vec3 in, expected;
    // Near pitch +-90 yaw and roll are ill-conditioned one by one (only
    // their sum or difference is well defined), so they are checked loosely.
    float tolerance = 2e-3f;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{10, 200, 350}, {10, 200, 350}},
      {{300, 10, 20}, {300, 10, 20}},
      {{-30, -90, 0}, {330, 270, 0}},
      {{0, 720.5f, 0}, {0, 0.5f, 0}},
      // Pitch past 90 is reported the other way round: flip yaw and roll.
      {{120, 0, 0}, {60, 180, 180}},
      // Looking straight up or down, roll folds into yaw.
      {{90, 30, 20}, {90, 10, 0}},
      {{270, 30, 20}, {270, 50, 0}},
      // A hair away from straight up or down the angles still come back.
      {{89.99f, 30, 20}, {89.99f, 30, 20}, 1e-2f},
      {{-89.98f, 300, 40}, {270.02f, 300, 40}, 1e-2f},
  };
  for (const Case& c : cases) {
    const Quat q = Quat::Euler(c.in);
    const Vec3 out = EulerAngles(q);
    EXPECT_TRUE(Approximately(out, c.expected, c.tolerance))
        << fmt::format("{} -> {}, expected {}", c.in, out, c.expected);
    EXPECT_NEAR(out.x, c.expected.x, 2e-3f) << fmt::format("{}", c.in);
    // The rotation itself must come back tightly, even where angles are loose.
    EXPECT_TRUE(Approximately(Quat::Euler(out), q, 2e-6f)) << fmt::format("{}", c.in);
    for (float a : {out.x, out.y, out.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

TEST(Quat, LookRotation) {
  struct Case {
    Vec3 forward, up;
    Quat expected;
  };
  const Case cases[] = {
      {Vec3::Forward(), Vec3::Up(), Quat::Identity()},
      {Vec3::Right(), Vec3::Up(), Quat::AngleAxis(90, Vec3::Up())},
      {Vec3::Back(), Vec3::Up(), Quat::AngleAxis(180, Vec3::Up())},
      {{3, 0, 3}, Vec3::Up(), Quat::AngleAxis(45, Vec3::Up())},
      {Vec3::Down(), Vec3::Forward(), Quat::Euler(90, 0, 0)},
      {Vec3::Forward(), Vec3::Right(), Quat::AngleAxis(-90, Vec3::Forward())},
      // up only has to be roughly up
      {Vec3::Forward(), {0, 1, 0.5f}, Quat::Identity()},
      {{0, -1, 1}, Vec3::Up(), Quat::Euler(45, 0, 0)},
      {Vec3::Zero(), Vec3::Up(), Quat::Identity()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Approximately(Quat::LookRotation(c.forward, c.up), c.expected)) << fmt::format(
        "forward {} up {}: got {}", c.forward, c.up, Quat::LookRotation(c.forward, c.up));
  }
  // Forward parallel to up still faces forward.
  for (Vec3 f : {Vec3::Up(), Vec3::Down() * 3.0f}) {
    const Quat q = Quat::LookRotation(f);
    EXPECT_TRUE(Approximately(q * Vec3::Forward(), Normalized(f))) << fmt::format("{}", f);
    EXPECT_NEAR(Dot(q, q), 1.0f, kQuatTol);
  }
}

TEST(Quat, FromToRotationTurnsFromOntoTo) {
  EXPECT_TRUE(Approximately(Quat::FromToRotation(Vec3::Forward(), Vec3::Right()),
                            Quat::AngleAxis(90, Vec3::Up())));
  const Vec3 pairs[][2] = {
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {Vec3::Forward(), Vec3::Back()},
      {Vec3::Up(), Vec3::Down()},
      {{0, 0, 2}, {0, 0, 7}},
  };
  for (const auto& p : pairs) {
    const Quat q = Quat::FromToRotation(p[0], p[1]);
    EXPECT_TRUE(Approximately(q * Normalized(p[0]), Normalized(p[1])))
        << fmt::format("{} -> {}", p[0], p[1]);
  }
  EXPECT_EQ(Quat::FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity());
}

TEST(Quat, SlerpAndLerpTakeTheShortestPath) {
  const Quat a = Quat::Identity();
  const Quat b = Quat::AngleAxis(90, Vec3::Up());
  const Quat negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(Approximately(Slerp(a, b, 0.5f), Quat::AngleAxis(45, Vec3::Up())));
  EXPECT_TRUE(Approximately(Slerp(a, negB, 0.5f), Quat::AngleAxis(45, Vec3::Up())));
  EXPECT_TRUE(Approximately(Slerp(a, b, 0.25f), Quat::AngleAxis(22.5f, Vec3::Up())));
  EXPECT_TRUE(Approximately(Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(Approximately(Slerp(a, b, -1.0f), a));
  EXPECT_TRUE(Approximately(SlerpUnclamped(a, b, 2.0f), Quat::AngleAxis(180, Vec3::Up())));
  // 270 one way is 90 the other.
  EXPECT_TRUE(Approximately(Slerp(a, Quat::AngleAxis(270, Vec3::Up()), 0.5f),
                            Quat::AngleAxis(-45, Vec3::Up())));
  EXPECT_TRUE(Approximately(Lerp(a, b, 0.5f), Quat::AngleAxis(45, Vec3::Up())));
  EXPECT_TRUE(Approximately(Lerp(a, negB, 0.5f), Quat::AngleAxis(45, Vec3::Up())));
  EXPECT_TRUE(Approximately(Lerp(a, b, 5.0f), b));
  // Close rotations take the linear path (the sine would vanish) and still
  // land where slerp would.
  const Quat c = Quat::AngleAxis(3, Vec3::Right());
  EXPECT_TRUE(Approximately(Slerp(a, c, 0.25f), Quat::AngleAxis(0.75f, Vec3::Right()), 1e-5f));
}

TEST(Quat, RotateTowardsClampsTheStep) {
  const Quat from = Quat::Identity();
  const Quat to = Quat::AngleAxis(90, Vec3::Up());
  EXPECT_TRUE(Approximately(RotateTowards(from, to, 30), Quat::AngleAxis(30, Vec3::Up())));
  EXPECT_EQ(RotateTowards(from, to, 120), to);
  EXPECT_EQ(RotateTowards(from, to, 90), to);
  EXPECT_TRUE(Approximately(RotateTowards(from, from, 10), from));
  // Stepping repeatedly arrives in ceil(90 / 25) = 4 steps.
  Quat q = from;
  int steps = 0;
  while (!(q == to) && steps < 10) {
    q = RotateTowards(q, to, 25);
    ++steps;
  }
  EXPECT_EQ(steps, 4);
}

TEST(Quat, InverseAngleAndAngleAxis) {
  const Quat q = Quat::Euler(20, -70, 35);
  EXPECT_TRUE(Approximately(Inverse(q) * q, Quat::Identity()));
  EXPECT_TRUE(Approximately(q * Inverse(q), Quat::Identity()));
  EXPECT_TRUE(
      Approximately(Inverse(Quat::AngleAxis(30, Vec3::Up())), Quat::AngleAxis(-30, Vec3::Up())));
  const Vec3 v{1, 2, 3};
  EXPECT_TRUE(Approximately(Inverse(q) * (q * v), v));
  // Not unit length: the inverse still undoes the product.
  EXPECT_TRUE(Approximately(Inverse(Quat{0, 0, 0, 2}), Quat{0, 0, 0, 0.5f}));

  EXPECT_NEAR(Angle(Quat::Identity(), Quat::AngleAxis(90, Vec3::Right())), 90, 1e-3f);
  EXPECT_NEAR(Angle(Quat::Identity(), Quat::AngleAxis(270, Vec3::Up())), 90, 1e-3f);
  EXPECT_NEAR(Angle(q, Quat{-q.x, -q.y, -q.z, -q.w}), 0, 1e-3f);
  EXPECT_NEAR(Angle(Quat::AngleAxis(10, Vec3::Up()), Quat::AngleAxis(60, Vec3::Up())), 50, 1e-3f);
  // Small angles resolve too (a scope's fine aim works in hundredths of a degree).
  EXPECT_NEAR(Angle(q, q * Quat::AngleAxis(0.01f, Vec3::Right())), 0.01f, 1e-4f);

  float degrees = 0;
  Vec3 axis;
  ToAngleAxis(Quat::AngleAxis(120, Vec3{1, 1, 1}), degrees, axis);
  EXPECT_NEAR(degrees, 120, 1e-3f);
  EXPECT_TRUE(Approximately(axis, Normalized(Vec3{1, 1, 1})));
  ToAngleAxis(Quat::AngleAxis(-90, Vec3::Up()), degrees, axis);
  EXPECT_NEAR(degrees, 90, 1e-3f);
  EXPECT_TRUE(Approximately(axis, Vec3::Down()));
  ToAngleAxis(Quat::Identity(), degrees, axis);
  EXPECT_FLOAT_EQ(degrees, 0);
  EXPECT_EQ(axis, Vec3::Right());
}

TEST(Quat, NormalizedAndApproximately) {
  EXPECT_TRUE(Approximately(Normalized(Quat{0, 0, 0, 3}), Quat::Identity()));
  EXPECT_EQ(Normalized(Quat{0, 0, 0, 0}), Quat::Identity());
  const Quat q = Quat::Euler(10, 20, 30);
  EXPECT_TRUE(Approximately(q, Quat{-q.x, -q.y, -q.z, -q.w}));
  EXPECT_FALSE(Approximately(q, Quat::Euler(10, 20, 31)));
}

TEST(Format, MathValuesFormatWithAFloatSpec) {
  EXPECT_EQ(fmt::format("{}", Vec3{1, 2.5f, -3}), "(1, 2.5, -3)");
  EXPECT_EQ(fmt::format("{:.2f}", Vec2{1, 2}), "(1.00, 2.00)");
  EXPECT_EQ(fmt::format("{:.1f}", Quat::Identity()), "(0.0, 0.0, 0.0, 1.0)");
  EXPECT_EQ(fmt::format("{}", Color::Red()), "(1, 0, 0, 1)");
}

}  // namespace
}  // namespace engine
