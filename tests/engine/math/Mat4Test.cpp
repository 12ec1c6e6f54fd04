/*
 * Checks Mat4 construction, products, inverses and camera matrices against values worked out by
 * hand, or against the same transform built another way. Vectors are columns, so in a product the
 * right-hand matrix acts first, and a view matrix is multiplied by a projection on its left.
 * Results that pass through trigonometry or inversion are compared with a tolerance, while simple
 * integer cases must match exactly.
 */
#include <gtest/gtest.h>

#include "engine/math/Format.h"
#include "engine/math/Mat4.h"

namespace engine {
namespace {

constexpr float kMat4Tol = 1e-4f;

TEST(Mat4, StorageIsColumnMajor) {
  const Mat4 t = Mat4::Translate({1, 2, 3});
  // Column 3 holds the translation and starts at index 3 * 4 = 12.
  EXPECT_FLOAT_EQ(t.m[12], 1);
  EXPECT_FLOAT_EQ(t.m[13], 2);
  EXPECT_FLOAT_EQ(t.m[14], 3);
  EXPECT_FLOAT_EQ(t.At(0, 3), 1);
  EXPECT_EQ(GetPosition(t), (Vec3{1, 2, 3}));
  EXPECT_EQ(Mat4{}, Mat4::Identity());
  // With w = 1 the translation is added; with w = 0 the value is a direction and stays as it was.
  EXPECT_EQ(t * ToVec4({1, 1, 1}, 1), (Vec4{2, 3, 4, 1}));
  EXPECT_EQ(t * ToVec4({1, 1, 1}, 0), (Vec4{1, 1, 1, 0}));
  Mat4 a;
  a.At(1, 2) = 7;
  // At takes row, then column: (1, 2) is m[2 * 4 + 1] = m[9].
  EXPECT_FLOAT_EQ(a.m[2 * 4 + 1], 7);
  EXPECT_FLOAT_EQ(Transpose(a).At(2, 1), 7);
}

TEST(Mat4, ProductAppliesRightOperandFirst) {
  const Mat4 t = Mat4::Translate({1, 0, 0});
  const Mat4 s = Mat4::Scale({2, 2, 2});
  // Scale first: 1 -> 2, then move -> 3. The other order moves 1 -> 2, then scales -> 4. As a
  // vector the point skips the move and gives 2.
  EXPECT_EQ(MultiplyPoint(t * s, {1, 0, 0}), (Vec3{3, 0, 0}));
  EXPECT_EQ(MultiplyPoint(s * t, {1, 0, 0}), (Vec3{4, 0, 0}));
  EXPECT_EQ(MultiplyVector(t * s, {1, 0, 0}), (Vec3{2, 0, 0}));
}

TEST(Mat4, RotateMatchesQuaternionRotation) {
  const Quat rotations[] = {Quat::AngleAxis(90, Vec3::Up()), Quat::Euler(30, 45, 20),
                            Quat::Euler(-80, 170, 5)};
  // Three different sizes and mixed signs make a swapped axis or a flipped sign show up.
  const Vec3 v{0.5f, -2, 3};
  for (const Quat& q : rotations) {
    EXPECT_TRUE(Approximately(MultiplyVector(Mat4::Rotate(q), v), q * v)) << fmt::format("{}", q);
  }
}

TEST(Mat4, TrsScalesThenRotatesThenMoves) {
  const Mat4 m = Mat4::TRS({1, 2, 3}, Quat::AngleAxis(90, Vec3::Up()), {2, 3, 4});
  // (1,1,1) scaled -> (2,3,4); yaw 90 sends z to x and x to -z -> (4,3,-2);
  // moved -> (5,5,1).
  EXPECT_TRUE(Approximately(MultiplyPoint3x4(m, {1, 1, 1}), {5, 5, 1}));
  EXPECT_TRUE(Approximately(MultiplyPoint(m, {1, 1, 1}), {5, 5, 1}));
  EXPECT_TRUE(Approximately(MultiplyVector(m, {1, 1, 1}), {4, 3, -2}));
  const Mat4 manual = Mat4::Translate({1, 2, 3}) * Mat4::Rotate(Quat::AngleAxis(90, Vec3::Up())) *
                      Mat4::Scale({2, 3, 4});
  EXPECT_TRUE(Approximately(m, manual));
}

TEST(Mat4, InverseUndoesTheMatrix) {
  // The first case has a determinant of only 0.01 * 0.02 * 0.01 = 2e-6, so a singularity check
  // that rejects merely small determinants would fail here. The projections cover matrices whose
  // last row is not (0, 0, 0, 1) as well as ones with uneven scale.
  const Mat4 cases[] = {
      Mat4::TRS({1, -2, 30}, Quat::Euler(20, 75, -10), {0.01f, 0.02f, 0.01f}),
      Mat4::TRS({-100, 5, 7}, Quat::Euler(-60, 10, 170), {1, 2, 3}),
      Mat4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Mat4::Orthographic(-4, 4, -2, 2, 0.1f, 50),
  };
  for (const Mat4& m : cases) {
    const Mat4 inv = Inverse(m);
    EXPECT_TRUE(Approximately(inv * m, Mat4::Identity(), 1e-3f));
    EXPECT_TRUE(Approximately(m * inv, Mat4::Identity(), 1e-3f));
  }
  // A hand-checkable one: the inverse of a translate-scale.
  const Mat4 ts = Mat4::Translate({2, 4, 6}) * Mat4::Scale({2, 4, 8});
  // Undoing a product reverses its order: the move was applied last, so it is undone first.
  const Mat4 expected = Mat4::Scale({0.5f, 0.25f, 0.125f}) * Mat4::Translate({-2, -4, -6});
  EXPECT_TRUE(Approximately(Inverse(ts), expected, 1e-6f));
}

TEST(Mat4, SingularMatrixHasNoInverse) {
  const Mat4 flat = Mat4::Scale({1, 0, 1});
  // A recognisable starting value shows that a failed TryInverse leaves its output untouched,
  // while Inverse falls back to identity.
  Mat4 out = Mat4::Translate({9, 9, 9});
  EXPECT_FALSE(TryInverse(flat, out));
  EXPECT_EQ(out, Mat4::Translate({9, 9, 9}));
  EXPECT_EQ(Inverse(flat), Mat4::Identity());
}

TEST(Mat4, PerspectiveMapsTheFrustumToClipSpace) {
  const float fov = 60, aspect = 2, near = 0.5f, far = 200;
  const Mat4 p = Mat4::Perspective(fov, aspect, near, far);
  const float tanHalf = 0.5773503f;  // tan 30
  // At depth 10: (a * 10 + b) / 10 with a = 200.5 / 199.5, b = -200 / 199.5.
  struct Case {
    Vec3 view, ndc;
  };
  // The near and far centres give the ends of the depth range, the third case a corner of the near
  // plane, and the last the opposite corner at depth 10. Depth is not linear: 10 out of 200
  // already lands at 0.905.
  const Case cases[] = {
      {{0, 0, near}, {0, 0, -1}},
      {{0, 0, far}, {0, 0, 1}},
      {{near * tanHalf * aspect, near * tanHalf, near}, {1, 1, -1}},
      {{-10 * tanHalf * aspect, -10 * tanHalf, 10}, {-1, -1, 0.9047619f}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Approximately(MultiplyPoint(p, c.view), c.ndc))
        << fmt::format("{} -> {}", c.view, MultiplyPoint(p, c.view));
  }
  // Clip w is the view depth, so points behind the camera get w < 0.
  EXPECT_FLOAT_EQ((p * Vec4{0, 0, 7, 1}).w, 7);
  EXPECT_LT((p * Vec4{0, 0, -1, 1}).w, 0);
}

TEST(Mat4, OrthographicMapsTheBoxToClipSpace) {
  const Mat4 o = Mat4::Orthographic(-2, 2, -1, 1, 0.1f, 100);
  EXPECT_TRUE(Approximately(MultiplyPoint(o, {2, 1, 0.1f}), {1, 1, -1}));
  EXPECT_TRUE(Approximately(MultiplyPoint(o, {-2, -1, 100}), {-1, -1, 1}));
  // 50.05 is halfway between 0.1 and 100, and orthographic depth is linear, so it maps to 0.
  EXPECT_TRUE(Approximately(MultiplyPoint(o, {0, 0, 50.05f}), {0, 0, 0}));
}

TEST(Mat4, LookAtIsTheInverseOfTheCameraTransform) {
  const Vec3 eye{1, 2, 3};
  const Vec3 target{4, 2, -1};  // 5 units away, level
  const Mat4 view = Mat4::LookAt(eye, target, Vec3::Up());
  EXPECT_TRUE(Approximately(MultiplyPoint(view, eye), Vec3::Zero()));
  // View space looks along +z, so the target's distance appears as positive z.
  EXPECT_TRUE(Approximately(MultiplyPoint(view, target), {0, 0, 5}));
  EXPECT_TRUE(Approximately(MultiplyPoint(view, eye + Vec3::Up()), Vec3::Up()));
  const Quat rotation = Quat::LookRotation(target - eye, Vec3::Up());
  EXPECT_TRUE(Approximately(view, Inverse(Mat4::TRS(eye, rotation, Vec3::One()))));
  // A camera object placed by LookRotation sees the target straight ahead,
  // mid-screen.
  const Mat4 clip = Mat4::Perspective(60, 1.5f, 0.3f, 100) * view;
  // The point goes from world to view to clip space, and MultiplyPoint then divides by w.
  const Vec3 ndc = MultiplyPoint(clip, target);
  EXPECT_NEAR(ndc.x, 0, kMat4Tol);
  EXPECT_NEAR(ndc.y, 0, kMat4Tol);
  // Something to the camera's right lands on the right of the screen.
  EXPECT_GT(MultiplyPoint(clip, target + rotation * Vec3::Right()).x, 0);
}

TEST(Mat4, LookAtStraightDownStaysValid) {
  // The viewing direction is parallel to up here, so their cross product vanishes and cannot
  // supply the sideways axis.
  const Mat4 view = Mat4::LookAt({0, 10, 0}, {0, 0, 0}, Vec3::Up());
  EXPECT_TRUE(Approximately(MultiplyPoint(view, {0, 0, 0}), {0, 0, 10}));
  // Eye and target coincide, which leaves no direction to look in; the result is identity.
  const Mat4 same = Mat4::LookAt({0, 0, 0}, {0, 0, 0}, Vec3::Up());
  EXPECT_EQ(same, Mat4::Identity());
}

}  // namespace
}  // namespace engine
