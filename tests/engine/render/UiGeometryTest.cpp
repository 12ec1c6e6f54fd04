/*
 * Checks the triangles AppendUiQuad writes for partly filled interface rectangles. The tests fill
 * a UiQuad, append it to an empty float vector and use Measure to reduce the triangles to an area
 * and a centroid. The area tells how much is covered and the centroid on which side, so the checks
 * do not depend on how the shape is cut into triangles.
 */
#include "engine/render/gl/UiGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::gl::AppendUiQuad;
using engine::gl::kUiVertexFloats;
using engine::gl::UiQuad;

struct Shape {
  float area = 0, centroidX = 0, centroidY = 0;
};

// Reads x and y from the first two floats of each vertex. The absolute value makes winding
// irrelevant, but overlapping triangles count twice. The centroid is weighted by area and stays at
// 0, 0 for an empty list, where dividing would give NaN.
Shape Measure(const std::vector<float>& v) {
  Shape s;
  const std::size_t triangleFloats = 3 * kUiVertexFloats;
  for (std::size_t i = 0; i + triangleFloats <= v.size(); i += triangleFloats) {
    const float* a = &v[i];
    const float* b = a + kUiVertexFloats;
    const float* c = b + kUiVertexFloats;
    const float area = std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2;
    s.area += area;
    s.centroidX += area * (a[0] + b[0] + c[0]) / 3;
    s.centroidY += area * (a[1] + b[1] + c[1]) / 3;
  }
  if (s.area > 0) {
    s.centroidX /= s.area;
    s.centroidY /= s.area;
  }
  return s;
}

TEST(UiGeometry, ARadialFillCoversItsShareOfASquareSweptFromTwelveOClock) {
  // On a square, each eighth of a turn from twelve o'clock covers an eighth.
  for (float fill : {0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f}) {
    UiQuad q;
    q.screen = {100, 200, 40, 40};
    q.radialFill = fill;
    std::vector<float> v;
    AppendUiQuad(q, v);
    EXPECT_NEAR(Measure(v).area, fill * 1600, 0.5f) << "fill " << fill;
  }
  UiQuad empty;
  empty.screen = {0, 0, 10, 10};
  empty.radialFill = 0;
  std::vector<float> none;
  AppendUiQuad(empty, none);
  EXPECT_TRUE(none.empty());
}

TEST(UiGeometry, TheSweepRunsClockwiseOrBackAndTexturesFollowThePosition) {
  UiQuad q;
  q.screen = {0, 0, 100, 100};
  q.uv = {0.5f, 0.25f, 0.5f, 0.5f};
  q.radialFill = 0.25f;  // twelve to three o'clock: the top-right quarter
  std::vector<float> clockwise;
  AppendUiQuad(q, clockwise);
  Shape right = Measure(clockwise);
  EXPECT_GT(right.centroidX, 50);
  EXPECT_GT(right.centroidY, 50);
  // Every vertex samples the texture where it lies in the rectangle.
  for (std::size_t i = 0; i < clockwise.size(); i += kUiVertexFloats) {
    // u runs from 0.5 at x = 0 to 1.0 at x = 100, and v from 0.25 to 0.75: a partial fill cuts the
    // texture, it does not squeeze it.
    EXPECT_NEAR(clockwise[i + 2], 0.5f + clockwise[i] / 100 * 0.5f, 1e-5f);
    EXPECT_NEAR(clockwise[i + 3], 0.25f + clockwise[i + 1] / 100 * 0.5f, 1e-5f);
  }

  q.radialClockwise = false;  // twelve back to nine o'clock: the top-left quarter
  std::vector<float> back;
  AppendUiQuad(q, back);
  Shape left = Measure(back);
  EXPECT_NEAR(left.area, 2500, 0.5f);
  EXPECT_LT(left.centroidX, 50);
  EXPECT_GT(left.centroidY, 50);
}

}  // namespace
