/*
 * Checks the two computations behind the size of the scene's picture: the scale that the settings
 * give, and the pixel size that a window and a scale give. Neither needs a window or a display. A
 * table of cases goes through ScaledTargetSize, while one settings object is changed step by step,
 * so its last check still runs at High quality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/RenderSettings.h"
#include "engine/render/gl/RenderScale.h"

namespace engine {
namespace {

using gl::PixelSize;
using gl::ScaledTargetSize;

TEST(RenderScale, TheScenesPictureSizeForAWindowAndAScale) {
  struct Case {
    int width, height;
    float scale;
    PixelSize size;
  };
  // NaN fails every ordered comparison, so a clamp built from comparisons could let it through;
  // the table expects the window's full size.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {1280, 720, 1.0f, {1280, 720}}, {1280, 720, 0.75f, {960, 540}},
      {1280, 720, 0.6f, {768, 432}},  {1366, 768, 0.75f, {1025, 576}},  // 1024.5 rounds up
      {1280, 720, 0.1f, {320, 180}},                          // held at the smallest scale
      {1280, 720, 3.0f, {1280, 720}},                         // never above the window
      {1280, 720, nan, {1280, 720}},  {3, 2, 0.25f, {1, 1}},  // at least a pixel a side
      {0, 720, 0.75f, {0, 0}},        {1280, -1, 0.75f, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledTargetSize(c.width, c.height, c.scale), c.size)
        << c.width << " x " << c.height << " at " << c.scale;
  }
}

TEST(RenderScale, EachQualityHasItsScaleAndARunsOverrideWins) {
  RenderSettings settings;
  settings.quality = RenderQuality::Low;
  EXPECT_FLOAT_EQ(settings.RenderScale(), 1.0f);
  settings.quality = RenderQuality::Medium;
  EXPECT_FLOAT_EQ(settings.RenderScale(), 1.0f);
  settings.quality = RenderQuality::High;
  EXPECT_FLOAT_EQ(settings.RenderScale(), 1.0f);
  settings.renderScaleOverride = 0.5f;
  EXPECT_FLOAT_EQ(settings.RenderScale(), 0.5f);
}

}  // namespace
}  // namespace engine
