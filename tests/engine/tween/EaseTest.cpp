#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  std::array<float, 5> at;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked from the Penner formulas by hand (c = 1.70158, c' = 1.525 c,
// elastic frequency 2π/3, two-sided 2π/4.5; bounce 7.5625, 2.75).
constexpr EaseCase kCases[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    // 1 - cos(πt/2): 1 - cos(π/8), 1 - cos(π/4), 1 - cos(3π/8)
    {Ease::InSine, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
    // sin(πt/2)
    {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    // (1 - cos(πt)) / 2: (1 - √2/2)/2, 1/2, (1 + √2/2)/2
    {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, {0, 1 / 16.0f, 1 / 4.0f, 9 / 16.0f, 1}},
    {Ease::OutQuad, {0, 7 / 16.0f, 3 / 4.0f, 15 / 16.0f, 1}},
    // 2t² below 1/2, 1 - (2 - 2t)²/2 above
    {Ease::InOutQuad, {0, 1 / 8.0f, 1 / 2.0f, 7 / 8.0f, 1}},
    {Ease::InCubic, {0, 1 / 64.0f, 1 / 8.0f, 27 / 64.0f, 1}},
    {Ease::OutCubic, {0, 37 / 64.0f, 7 / 8.0f, 63 / 64.0f, 1}},
    {Ease::InOutCubic, {0, 1 / 16.0f, 1 / 2.0f, 15 / 16.0f, 1}},
    {Ease::InQuart, {0, 1 / 256.0f, 1 / 16.0f, 81 / 256.0f, 1}},
    {Ease::OutQuart, {0, 175 / 256.0f, 15 / 16.0f, 255 / 256.0f, 1}},
    {Ease::InOutQuart, {0, 1 / 32.0f, 1 / 2.0f, 31 / 32.0f, 1}},
    {Ease::InQuint, {0, 1 / 1024.0f, 1 / 32.0f, 243 / 1024.0f, 1}},
    {Ease::OutQuint, {0, 781 / 1024.0f, 31 / 32.0f, 1023 / 1024.0f, 1}},
    {Ease::InOutQuint, {0, 1 / 64.0f, 1 / 2.0f, 63 / 64.0f, 1}},
    // 2^(10t - 10): 2^-7.5, 2^-5, 2^-2.5
    {Ease::InExpo, {0, 0.0055243f, 1 / 32.0f, 0.1767767f, 1}},
    {Ease::OutExpo, {0, 1 - 0.1767767f, 31 / 32.0f, 1 - 0.0055243f, 1}},
    // 2^(20t - 10)/2 below 1/2: 2^-5 / 2 at 1/4
    {Ease::InOutExpo, {0, 1 / 64.0f, 1 / 2.0f, 63 / 64.0f, 1}},
    // 1 - √(1 - t²): 1 - √15/4, 1 - √3/2, 1 - √7/4
    {Ease::InCirc, {0, 0.0317542f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    // (1 - √(1 - 4t²))/2 below 1/2: (1 - √3/2)/2 at 1/4
    {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    // (c + 1)t³ - ct²: 2.70158/64 - 1.70158/16, 2.70158/8 - 1.70158/4, ...
    {Ease::InBack, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    // (2t)²((c' + 1)2t - c')/2 below 1/2: (3.5949095 / 2 - 2.5949095) / 8 at 1/4
    {Ease::InOutBack, {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
    // -2^(10t - 10) sin((10t - 10.75)·2π/3): the sines are 1, 1/2 and -√2/2
    {Ease::InElastic, {0, -0.0055243f, -0.015625f, 0.0883883f, 1}},
    {Ease::OutElastic, {0, 0.9116117f, 1.015625f, 1.0055243f, 1}},
    // -2^(20t - 10) sin((20t - 11.125)·2π/4.5)/2 at 1/4: 2^-5 sin(π·13/18)/2
    {Ease::InOutElastic, {0, 0.0119694f, 0.5f, 0.9880306f, 1}},
    {Ease::InBounce, {0, 7 / 256.0f, 15 / 64.0f, 135 / 256.0f, 1}},
    // 7.5625t² + … on the second arch: 0.75 + 7.5625 (t - 1.5/2.75)² …
    {Ease::OutBounce, {0, 121 / 256.0f, 49 / 64.0f, 249 / 256.0f, 1}},
    {Ease::InOutBounce, {0, 15 / 128.0f, 0.5f, 113 / 128.0f, 1}},
};

TEST(EaseTest, EveryCurveMatchesItsFormulaAtTheQuarters) {
  constexpr float kTs[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::InOutBounce) + 1);
  for (const EaseCase& c : kCases) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(Evaluate(c.ease, kTs[i]), c.at[i], 2e-6f)
          << ToString(c.ease) << " at t = " << kTs[i];
    }
  }
}

TEST(EaseTest, EndsAreExactAndProgressIsClamped) {
  for (const EaseCase& c : kCases) {
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << ToString(c.ease);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << ToString(c.ease);
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << ToString(c.ease);
    EXPECT_EQ(Evaluate(c.ease, 2.0f), 1.0f) << ToString(c.ease);
    EXPECT_EQ(Evaluate(c.ease, std::nanf("")), 0.0f) << ToString(c.ease);
  }
}

// Between the quarters: each Out curve mirrors its In curve, and each InOut
// curve is the In curve squeezed into the first half and the Out curve into
// the second.
TEST(EaseTest, OutAndInOutCurvesAreBuiltFromTheInCurve) {
  for (int family = 0; family < 10; ++family) {
    const auto in = static_cast<Ease>(1 + 3 * family);
    const auto out = static_cast<Ease>(2 + 3 * family);
    const auto inOut = static_cast<Ease>(3 + 3 * family);
    ASSERT_EQ(std::string(ToString(in)).substr(0, 2), "In");
    // The two-sided Back and Elastic curves use their own constants.
    const bool ownConstants = inOut == Ease::InOutBack || inOut == Ease::InOutElastic;
    for (int i = 1; i < 40; ++i) {
      const float t = i / 40.0f;
      EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << ToString(out) << t;
      if (ownConstants) continue;
      const float expected =
          t < 0.5f ? Evaluate(in, 2 * t) / 2 : 0.5f + Evaluate(out, 2 * t - 1) / 2;
      EXPECT_NEAR(Evaluate(inOut, t), expected, 1e-5f) << ToString(inOut) << t;
    }
  }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesGiveNothing) {
  for (const EaseCase& c : kCases) EXPECT_EQ(ParseEase(ToString(c.ease)), c.ease);
  EXPECT_EQ(ToString(Ease::OutBack), "OutBack");
  EXPECT_EQ(ParseEase("outback"), std::nullopt);
  EXPECT_EQ(ParseEase(""), std::nullopt);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
