#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mathf, DeltaAngleWrapsIntoHalfOpenRange) {
  struct Case {
    float current, target, expected;
  };
  const Case cases[] = {
      {0, 90, 90},     {0, 270, -90},   {350, 10, 20},   {10, 350, -20},
      {0, 180, 180},   {180, 0, 180},   {0, -180, 180},  {720, 45, 45},
      {-450, 90, 180}, {30, 30, 0},     {0, 181, -179},  {0, -181, 179},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaAngle(c.current, c.target), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
  }
}

}  // namespace
}  // namespace engine
