// The frame as the window shows it: the scene drawn off-screen at a render
// scale, then scaled up, smoothed and graded onto the window (under Xvfb on
// machines without a display).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "PixelRead.h"
#include "engine/math/Math.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/gl/FramePipeline.h"
#include "engine/render/gl/SceneRenderer.h"

namespace engine::gl {
namespace {

class FramePipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display: run under Xvfb (xvfb-run) to test drawing";
    }
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    settings.hidden = false;
    if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context on this display";
    renderer = std::make_unique<SceneRenderer>();
    ASSERT_TRUE(renderer->Ready());
    pipeline = std::make_unique<FramePipeline>(*renderer);
  }
  // A camera at (0, 2, -10) looking at the origin, no sky: the clear colour
  // fills what nothing covers.
  RenderFrame Frame() const {
    RenderFrame f;
    const Vec3 eye{0, 2, -10};
    f.view = Mat4::LookAt(eye, {0, 1, 0}, Vec3::Up());
    f.projection = Mat4::Perspective(60, 320.0f / 180.0f, 0.1f, 500);
    f.cameraPosition = eye;
    f.fog = false;
    f.sky = false;
    f.renderScale = 1;
    return f;
  }
  int W() const { return window.Width(); }
  int H() const { return window.Height(); }

  Window window;
  std::unique_ptr<SceneRenderer> renderer;
  std::unique_ptr<FramePipeline> pipeline;
};

TEST_F(FramePipelineTest, TheSceneDrawnAtHalfScaleFillsTheWholeWindow) {
  RenderFrame f = Frame();
  f.renderScale = 0.5f;
  f.clearColor = {0.2f, 0.3f, 0.9f, 1};
  MeshInstance ground;
  ground.mesh = static_cast<std::uint32_t>(BuiltinMesh::Plane);
  ground.model = Mat4::TRS({0, 0, 0}, Quat::Identity(), {40, 1, 40});
  ground.color = {0.1f, 0.7f, 0.1f, 1};
  ground.unlit = true;
  f.meshes.push_back(ground);
  MeshInstance box;  // a red box left of centre
  box.mesh = static_cast<std::uint32_t>(BuiltinMesh::Box);
  box.model = Mat4::TRS({-3, 1, 0}, Quat::Identity(), {2, 2, 2});
  box.color = Color::Red();
  box.unlit = true;
  f.meshes.push_back(box);
  pipeline->Draw(f, W(), H());

  EXPECT_EQ(pipeline->LastSceneSize(), (PixelSize{160, 90}));
  EXPECT_EQ(pipeline->LastPath(), FramePath::OffScreen);
  GLint bound = -1;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, 0) << "the window's framebuffer is bound again for the interface";
  // x = -3 at 10 m with a 60° view: 0.29 of the half width left of centre.
  const int offset = static_cast<int>(0.29f * static_cast<float>(W()) / 2);
  const Pixel left = ReadPixel(W() / 2 - offset, H() / 2, H());
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.g, 40);
  // The picture reaches every corner of the window: ground below, the clear
  // colour above.
  for (const Pixel p : {ReadPixel(1, H() - 2, H()), ReadPixel(W() - 2, H() - 2, H())}) {
    EXPECT_GT(p.g, 150);
    EXPECT_LT(p.r, 60);
  }
  for (const Pixel p : {ReadPixel(1, 1, H()), ReadPixel(W() - 2, 1, H())}) {
    EXPECT_NEAR(p.r, 51, 3);
    EXPECT_NEAR(p.b, 230, 3);
  }
}

TEST_F(FramePipelineTest, TheGradeChangesTheColoursOfTheWholePicture) {
  // The clear colour (0.6, 0.3, 0.2), which no shader draws, graded on the
  // CPU as the shaders grade what they draw; read in the middle.
  struct Case {
    const char* name;
    ColorGrade grade;
    Pixel middle;
  };
  ColorGrade grey;
  grey.saturation = 0;  // luminance 0.3729
  ColorGrade half;
  half.gain = {0.5f, 0.5f, 0.5f};
  ColorGrade contrast;
  contrast.contrast = 2;  // 2 (c - 0.5) + 0.5
  ColorGrade lift;
  lift.lift = {0.5f, 0.5f, 0.5f};  // c + 0.5 (1 - c)
  ColorGrade brighter;
  brighter.gamma = {2, 2, 2};  // c + 0.83 c (1 - c): 0.5 ^ (1 / 2) at mid-grey
  const Case cases[] = {
      {"as drawn", ColorGrade{}, {153, 77, 51}}, {"grey", grey, {95, 95, 95}},
      {"half gain", half, {77, 38, 26}},         {"contrast", contrast, {179, 26, 0}},
      {"lift", lift, {204, 166, 153}},           {"gamma", brighter, {204, 121, 85}},
  };
  const Color paint{0.6f, 0.3f, 0.2f, 1};
  for (const Case& c : cases) {
    RenderFrame f = Frame();
    f.clearColor = paint;
    f.grade = c.grade;
    pipeline->Draw(f, W(), H());
    const Pixel p = ReadPixel(W() / 2, H() / 2, H());
    EXPECT_NEAR(p.r, c.middle.r, 3) << c.name;
    EXPECT_NEAR(p.g, c.middle.g, 3) << c.name;
    EXPECT_NEAR(p.b, c.middle.b, 3) << c.name;
  }

  // A wall of that paint filling the view: the shader grades it (grey stays
  // grey whatever the surface grain), the vignette darkens only the corners,
  // and the low quality's flat surfaces and the thermal look are left as
  // drawn.
  MeshInstance wall;
  wall.mesh = static_cast<std::uint32_t>(BuiltinMesh::Box);
  wall.model = Mat4::TRS({0, 1, 0}, Quat::Identity(), {60, 60, 1});
  wall.color = paint;
  wall.unlit = true;
  RenderFrame f = Frame();
  f.meshes.push_back(wall);
  f.grade = grey;
  pipeline->Draw(f, W(), H());
  const Pixel greyWall = ReadPixel(W() / 2, H() / 2, H());
  EXPECT_NEAR(greyWall.r, greyWall.g, 3);
  EXPECT_NEAR(greyWall.g, greyWall.b, 3);
  f.grade = ColorGrade{};
  f.grade.vignette = 0.8f;
  pipeline->Draw(f, W(), H());
  const Pixel middle = ReadPixel(W() / 2, H() / 2, H());
  const Pixel corner = ReadPixel(1, 1, H());
  EXPECT_GT(middle.r, 100);
  EXPECT_LT(corner.r * 2, middle.r) << "the corners darken";
  f.grade = grey;
  f.quality = 0;
  pipeline->Draw(f, W(), H());
  const Pixel flat = ReadPixel(W() / 2, H() / 2, H());
  EXPECT_NEAR(flat.r, 153, 3) << "low quality: as drawn";
  EXPECT_NEAR(flat.b, 51, 3);
  f.quality = 1;
  f.effect = ImageEffect::Thermal;
  f.thermalPalette = {{0.0f, Color{0.03f, 0.03f, 0.14f, 1}}, {1.0f, Color::White()}};
  f.meshes.clear();
  pipeline->Draw(f, W(), H());
  const Pixel thermal = ReadPixel(W() / 2, H() / 2, H());
  EXPECT_GT(thermal.b, thermal.r + 20) << "the thermal background stays its palette's coldest blue, not grey";
}

// A white box turned on black: its slanted edges step from white to black
// in one pixel as drawn, and through grey once smoothed.
TEST_F(FramePipelineTest, EdgesAreSmoothedAtHighQualityOnly) {
  auto softPixels = [&](int quality) {
    RenderFrame f = Frame();
    f.quality = quality;
    f.clearColor = Color::Black();
    MeshInstance box;
    box.mesh = static_cast<std::uint32_t>(BuiltinMesh::Box);
    box.model = Mat4::TRS({0, 1, 0}, Quat::Euler(0, 0, 20), {4, 4, 4});
    box.color = Color::White();
    box.unlit = true;
    f.meshes.push_back(box);
    pipeline->Draw(f, W(), H());
    int soft = 0;
    for (int y = 20; y < H() - 20; y += 4) {
      for (int x = 0; x < W(); ++x) {
        const Pixel p = ReadPixel(x, y, H());
        if (p.r > 40 && p.r < 215) ++soft;
      }
    }
    return soft;
  };
  const int medium = softPixels(1);
  EXPECT_EQ(pipeline->LastPath(), FramePath::Direct) << "at the window's size, nothing to scale";
  const int high = softPixels(2);
  EXPECT_EQ(pipeline->LastPath(), FramePath::OffScreen);
  EXPECT_LE(medium, 2) << "as drawn, without smoothing";
  EXPECT_GT(high, 20) << "smoothed edges";
}

}  // namespace
}  // namespace engine::gl
