/*
 * Checks the vector types through their free functions and operators, using inputs with
 * whole-number lengths such as (3, 4) and (2, 3, 6). Degenerate inputs get defined results instead
 * of NaN: zero vectors normalise to zero, have angle 0 and project to zero. SmoothDamp on Vec3 is
 * run over many frames, carrying its velocity along, to check that it works on the vector as a
 * whole and not on each axis apart.
 */
#include <gtest/gtest.h>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

TEST(Vec3, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
  EXPECT_EQ(Cross(Vec3::Up(), Vec3::Forward()), Vec3::Right());
  EXPECT_EQ(Cross(Vec3::Forward(), Vec3::Right()), Vec3::Up());
  // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
  EXPECT_EQ(Cross(Vec3{1, 2, 3}, Vec3{4, 5, 6}), (Vec3{-3, 6, -3}));
  EXPECT_FLOAT_EQ(Dot(Vec3{1, 2, 3}, Vec3{4, 5, 6}), 32);
}

TEST(Vec3, LengthsAndNormalising) {
  EXPECT_FLOAT_EQ(Length(Vec3{2, 3, 6}), 7);
  EXPECT_FLOAT_EQ(SqrLength(Vec3{2, 3, 6}), 49);
  EXPECT_FLOAT_EQ(Distance(Vec3{1, 1, 1}, Vec3{3, 4, 7}), 7);
  EXPECT_TRUE(Approximately(Normalized(Vec3{0, 3, 4}), Vec3{0, 0.6f, 0.8f}));
  EXPECT_EQ(Normalized(Vec3::Zero()), Vec3::Zero());
  // Not quite zero, but too short to give a dependable direction, so it is treated like the zero
  // vector.
  EXPECT_EQ(Normalized(Vec3{1e-7f, 0, 0}), Vec3::Zero());
  // The length of 5 is cut to 2 by a factor of 0.4, which keeps the direction; a vector below the
  // limit is returned unchanged.
  EXPECT_TRUE(Approximately(ClampMagnitude(Vec3{0, 3, 4}, 2), Vec3{0, 1.2f, 1.6f}));
  EXPECT_EQ(ClampMagnitude(Vec3{0, 3, 4}, 10), (Vec3{0, 3, 4}));
}

TEST(Vec3, AnglesAreDegreesAndSignedByAxis) {
  EXPECT_NEAR(Angle(Vec3::Forward(), Vec3::Right()), 90, kTol);
  EXPECT_NEAR(Angle(Vec3::Forward(), Vec3::Back()), 180, kTol);
  EXPECT_NEAR(Angle(Vec3{1, 0, 1}, Vec3::Forward() * 5), 45, kTol);
  EXPECT_FLOAT_EQ(Angle(Vec3::Zero(), Vec3::Up()), 0);
  // The sign follows rotation about the given axis: Forward to Right is positive about Up, and
  // swapping the two vectors flips it.
  EXPECT_NEAR(SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90, kTol);
  EXPECT_NEAR(SignedAngle(Vec3::Right(), Vec3::Forward(), Vec3::Up()), -90, kTol);
  EXPECT_NEAR(SignedAngle(Vec3::Forward(), Vec3::Down(), Vec3::Right()), 90, kTol);
}

TEST(Vec3, ProjectionAndReflection) {
  // The vector projected onto need not have unit length: the dot product 8 over the squared length
  // 4 gives 2, and 2 * (0, 2, 0) = (0, 4, 0).
  EXPECT_TRUE(Approximately(Project(Vec3{3, 4, 5}, Vec3{0, 2, 0}), Vec3{0, 4, 0}));
  EXPECT_EQ(Project(Vec3{3, 4, 5}, Vec3::Zero()), Vec3::Zero());
  EXPECT_TRUE(Approximately(ProjectOnPlane(Vec3{3, 4, 5}, Vec3::Up()), Vec3{3, 0, 5}));
  // Reflection takes away twice the part along the normal: -1 - 2 * (-1) = 1 in y, while x stays.
  EXPECT_TRUE(Approximately(Reflect(Vec3{1, -1, 0}, Vec3::Up()), Vec3{1, 1, 0}));
  EXPECT_EQ(Scale(Vec3{1, 2, 3}, Vec3{4, 5, 6}), (Vec3{4, 10, 18}));
  EXPECT_EQ(Min(Vec3{1, 5, 3}, Vec3{4, 2, 6}), (Vec3{1, 2, 3}));
  EXPECT_EQ(Max(Vec3{1, 5, 3}, Vec3{4, 2, 6}), (Vec3{4, 5, 6}));
}

TEST(Vec3, InterpolationAndMoveTowards) {
  EXPECT_EQ(Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.5f), (Vec3{1, 2, 3}));
  EXPECT_EQ(Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 3.0f), (Vec3{2, 4, 6}));
  EXPECT_EQ(LerpUnclamped(Vec3{0, 0, 0}, Vec3{2, 4, 6}, -1.0f), (Vec3{-2, -4, -6}));
  EXPECT_TRUE(Approximately(MoveTowards(Vec3{0, 0, 0}, Vec3{0, 3, 4}, 2.5f), Vec3{0, 1.5f, 2}));
  // A step equal to the remaining distance of 5 must land exactly on the target. In the next case
  // that distance is zero, so it cannot be used as a divisor.
  EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{0, 3, 4}, 5.0f), (Vec3{0, 3, 4}));
  EXPECT_EQ(MoveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 0.0f), (Vec3{1, 1, 1}));
}

TEST(Vec3, SmoothDampConvergesAlongTheLineWithoutOvershoot) {
  const Vec3 target{10, -4, 3};
  Vec3 value{0, 0, 0};
  // Left default-constructed, which has to mean zero for the path to begin at rest.
  Vec3 velocity;
  const float dt = 1.0f / 60.0f;
  float lastDistance = Distance(value, target);
  for (int i = 0; i < 600; ++i) {
    // The limit of 8 applies to the length of the velocity, so one step covers at most 8 / 60 =
    // 0.133 in total.
    const Vec3 next = SmoothDamp(value, target, velocity, 0.25f, 8.0f, dt);
    ASSERT_LE(Distance(value, next), 8.0f * dt + 1e-4f) << "too fast at step " << i;
    const float d = Distance(next, target);
    // The slack absorbs rounding once the value has all but arrived and the distance hardly
    // changes.
    ASSERT_LE(d, lastDistance + 1e-6f) << "moved away at step " << i;
    // Starting from rest the path stays on the segment: no sideways drift or overshoot.
    ASSERT_LE(Length(Cross(next - value, target - value)), 1e-3f);
    lastDistance = d;
    value = next;
  }
  EXPECT_TRUE(Approximately(value, target, 1e-3f));
  EXPECT_TRUE(Approximately(velocity, Vec3::Zero(), 1e-2f));
}

TEST(Vec2, OperatorsAndHelpers) {
  Vec2 v{1, 2};
  v += Vec2{3, 4};
  v -= Vec2::One();
  v *= 2.0f;
  // (1, 2) + (3, 4) = (4, 6), minus one is (3, 5), and doubled it is (6, 10).
  EXPECT_EQ(v, (Vec2{6, 10}));
  EXPECT_EQ(-v / 2.0f, (Vec2{-3, -5}));
  EXPECT_EQ(2.0f * (Vec2{1, 2}), (Vec2{2, 4}));
  EXPECT_EQ((Vec2{1, 2}) * 2.0f, (Vec2{2, 4}));
  EXPECT_NE(v, Vec2::Zero());
  EXPECT_FLOAT_EQ(Length(Vec2{3, 4}), 5);
  EXPECT_FLOAT_EQ(Distance(Vec2{1, 1}, Vec2{4, 5}), 5);
  EXPECT_FLOAT_EQ(Dot(Vec2{1, 2}, Vec2{3, 4}), 11);
  EXPECT_TRUE(Approximately(Normalized(Vec2{3, 4}), Vec2{0.6f, 0.8f}));
  EXPECT_EQ(Normalized(Vec2::Zero()), Vec2::Zero());
  EXPECT_EQ(Lerp(Vec2{0, 0}, Vec2{4, 8}, 1.5f), (Vec2{4, 8}));
}

TEST(Vec4, ConversionsAndDot) {
  const Vec4 p = ToVec4(Vec3{1, 2, 3}, 1.0f);
  EXPECT_EQ(p, (Vec4{1, 2, 3, 1}));
  EXPECT_EQ(XYZ(p), (Vec3{1, 2, 3}));
  // w takes part in the dot product: 2 + 4 + 6 + 2 = 14.
  EXPECT_FLOAT_EQ(Dot(p, Vec4{2, 2, 2, 2}), 14);
  EXPECT_EQ(p * 2.0f - p, p);
}

}  // namespace
}  // namespace engine
