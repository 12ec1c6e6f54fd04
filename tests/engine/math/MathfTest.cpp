/*
 * Checks the scalar helpers against tables of hand-worked values, with most attention on the
 * edges: wrapping of negative and large inputs, clamping, equal endpoints and zero time steps.
 * SmoothDamp is tested three ways: one step against its formula, many steps for direction, speed
 * limit and arrival, and the degenerate steps that could divide by zero. Its velocity argument is
 * both input and output, so a caller must carry it from one step to the next.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, DeltaAngleWrapsIntoHalfOpenRange) {
  struct Case {
    float current, target, expected;
  };
  // The range is (-180, 180]: half a turn comes out as +180 from either side. For -450 to 90 the
  // difference is 540, and 540 - 360 = 180.
  const Case cases[] = {
      {0, 90, 90},     {0, 270, -90}, {350, 10, 20},  {10, 350, -20},
      {0, 180, 180},   {180, 0, 180}, {0, -180, 180}, {720, 45, 45},
      {-450, 90, 180}, {30, 30, 0},   {0, 181, -179}, {0, -181, 179},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaAngle(c.current, c.target), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
  }
}

TEST(Mathf, RepeatAndPingPongWrapNegatives) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // PingPong has a period of twice the length: 3 with length 2 folds back to 4 - 3 = 1, while -4.5
  // with length 4 first wraps to 8 - 4.5 = 3.5.
  const Case cases[] = {
      {-1, 360, 359, 1},      {-360, 360, 0, 360}, {725, 360, 5, 5},
      {-0.5f, 2, 1.5f, 0.5f}, {3, 2, 1, 1},        {5, 2, 1, 1},
      {2.5f, 2, 0.5f, 1.5f},  {0, 4, 0, 0},        {-4.5f, 4, 3.5f, 3.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-4f) << c.t << " % " << c.length;
    EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-4f) << c.t << " ~ " << c.length;
  }
  // A tiny negative must not round up to the length itself.
  const float r = Repeat(-1e-9f, 360.0f);
  // 360 - 1e-9 has no float of its own and rounds to 360, which lies outside the half-open range
  // [0, length).
  EXPECT_GE(r, 0.0f);
  EXPECT_LT(r, 360.0f);
}

TEST(Mathf, InterpolationClampsWhereDocumented) {
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(2, 4, 2), 4);
  EXPECT_FLOAT_EQ(Lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 2), 6);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3.5f), 0.75f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 10), 1);
  // Reversed ends work as well: (3.5 - 4) / (2 - 4) = 0.25. Equal ends would give 0 / 0, and 0 is
  // expected instead.
  EXPECT_FLOAT_EQ(InverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(InverseLerp(3, 3, 3), 0);
  EXPECT_FLOAT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0);
  // Through 360 along the short way, not back through 180.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  // The short way from 10 to 350 is -20, a quarter of which is -5. Results are not wrapped, as the
  // 360 above shows.
  EXPECT_NEAR(LerpAngle(10, 350, 0.25f), 5, 1e-4f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(MoveTowards(10, 0, 4), 6);
  EXPECT_FLOAT_EQ(MoveTowards(5, 5, 1), 5);
  // Angles go the short way round and land on the target as given.
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // The step of 30 exceeds the 20 degrees left, so the result is the given 10 and not the
  // equivalent 370.
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 30), 10);
  EXPECT_NEAR(MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
}

TEST(Mathf, ApproximatelyIsAbsoluteNearZeroAndRelativeFarFromIt) {
  EXPECT_TRUE(Approximately(0.0f, 1e-6f));
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-6f));
  EXPECT_FALSE(Approximately(1.0f, 1.0001f));
  // A gap of 8 at 1e7 is a relative 8e-7 and passes; a gap of 100 is 1e-5 and fails.
  EXPECT_TRUE(Approximately(1e7f, 1e7f + 8.0f));
  EXPECT_FALSE(Approximately(1e7f, 1e7f + 100.0f));
  // Zero counts as positive, so Sign never returns 0 here.
  EXPECT_FLOAT_EQ(Sign(0), 1);
  EXPECT_FLOAT_EQ(Sign(-2), -1);
}

TEST(Mathf, SmoothDampFirstStepMatchesSpringFormula) {
  // omega = 2, x = 0.2, exp = 1 / 1.22108 = 0.818947; temp = -2;
  // velocity = 4 * exp; output = 10 - 12 * exp.
  float velocity = 0.0f;
  const float out = SmoothDamp(0.0f, 10.0f, velocity, 1.0f, kInfinity, 0.1f);
  EXPECT_NEAR(out, 0.172634f, 1e-5f);
  EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float start, target, smoothTime, maxSpeed;
  };
  const Case cases[] = {{0, 10, 0.3f, kInfinity}, {10, -5, 0.1f, kInfinity}, {0, 100, 0.5f, 20}};
  for (const Case& c : cases) {
    float value = c.start;
    float velocity = 0.0f;
    // Multiplying by the direction lets the same two inequalities serve rising and falling cases;
    // from 10 to -5 it is -1.
    const float dir = Sign(c.target - c.start);
    const float dt = 1.0f / 60.0f;
    // 600 steps of 1/60 s make 10 s. The capped case needs at least 100 / 20 = 5 s just to cover
    // the distance.
    for (int i = 0; i < 600; ++i) {
      const float next = SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
      ASSERT_GE((next - value) * dir, 0.0f) << "moved away at step " << i;
      ASSERT_LE((next - c.target) * dir, 0.0f) << "overshot at step " << i;
      ASSERT_LE(std::fabs(next - value), c.maxSpeed * dt + 1e-4f) << "too fast at step " << i;
      value = next;
    }
    EXPECT_NEAR(value, c.target, 1e-3f) << c.start << " -> " << c.target;
  }
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeChangesNothing) {
  float velocity = 2.0f;
  // A velocity recomputed as distance over dt would be 0 / 0 here, so both value and velocity must
  // come back as they went in.
  EXPECT_FLOAT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.3f, kInfinity, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(velocity, 2.0f);
  // Arriving exactly must leave a finite, zero velocity (no 0 / dt).
  velocity = 0.0f;
  EXPECT_FLOAT_EQ(SmoothDamp(5.0f, 5.0f, velocity, 0.3f, kInfinity, 0.02f), 5.0f);
  EXPECT_FLOAT_EQ(velocity, 0.0f);
}

}  // namespace
}  // namespace engine
