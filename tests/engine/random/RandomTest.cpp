/*
 * Checks the seeded random generator and the 32-bit integer helpers. The generator tests use fixed
 * seeds, so each run draws the same numbers. The helpers are checked at the limits, where plain
 * int arithmetic would overflow.
 */
#include "engine/core/SafeInt.h"
#include "engine/math/Vec3.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, SequencesDependOnlyOnTheSeed) {
  Random a(7), b(7), c(8);
  for (int i = 0; i < 100; ++i) {
    std::uint64_t x = a.NextU64();
    EXPECT_EQ(x, b.NextU64());
    // `c` is drawn just once, so only first values are compared.
    if (i == 0) {
      EXPECT_NE(x, c.NextU64());
    }
  }
  a.Seed(7);
  Random fresh(7);
  EXPECT_EQ(a.NextU64(), fresh.NextU64());
}

TEST(Random, RangesStayInsideAndCoverTheirValues) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is excluded for integers, leaving the five values -2 to 2.
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    // Reversed float bounds are accepted.
    float f = r.Range(5.0f, 1.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 5.0f);
    ASSERT_LE(SqrLength(r.InsideUnitSphere()), 1.0f);
    ASSERT_NEAR(Length(r.OnUnitSphere()), 1.0f, 1e-5f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.Range(4, 4), 4);
  // Reversed integer bounds give the first argument.
  EXPECT_EQ(r.Range(4, 1), 4);
}

TEST(SafeInt, SaturatesAtThe32BitLimits) {
  EXPECT_EQ(SaturatingAdd(kInt32Max, 1), kInt32Max);
  EXPECT_EQ(SaturatingAdd(kInt32Min, -1), kInt32Min);
  EXPECT_EQ(SaturatingAdd(1000, 250), 1250);
  EXPECT_EQ(SaturatingSub(kInt32Min, 1), kInt32Min);
  // The product is 2^40, far above 2^31 - 1.
  EXPECT_EQ(SaturatingMul(1 << 20, 1 << 20), kInt32Max);
  EXPECT_EQ(SaturatingMul(-(1 << 20), 1 << 20), kInt32Min);
  EXPECT_EQ(SaturatingNeg(kInt32Min), kInt32Max);
  EXPECT_EQ(ClampToInt32(std::int64_t{1} << 40), kInt32Max);
}

TEST(SafeInt, ParsesWholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // Numbers out of range are clamped, while malformed text, even a leading space, gives no value.
  const Case cases[] = {{"42", 42},          {"-7", -7},
                        {"+3", 3},           {"99999999999999999999", kInt32Max},
                        {"-99999999999", kInt32Min}, {"", std::nullopt},
                        {"-", std::nullopt}, {"12a", std::nullopt},
                        {"1.5", std::nullopt}, {" 1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseInt32Saturating(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace engine
