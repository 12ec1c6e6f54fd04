// Draws a scene with known content into a real window (under Xvfb on
// machines without a display) and checks the picture.

#include "engine/math/Math.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/UiRenderer.h"

#include "PixelRead.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine::gl {
namespace {

// Each test gets its own window and renderer. Tests fill a RenderFrame, draw it, then read single
// pixels back from the framebuffer, so a picture must be read before the next Draw replaces it.
class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display: run under Xvfb (xvfb-run) to test drawing";
    }
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    settings.hidden = false;
    // A skip in SetUp returns at once and the test body is not run, so no test meets the null
    // renderer.
    if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context on this display";
    // The window comes first because the renderer's OpenGL work needs a current context.
    renderer = std::make_unique<SceneRenderer>();
    ASSERT_TRUE(renderer->Ready());
  }
  // A camera at (0, 2, -10) looking at the origin.
  RenderFrame Frame() {
    RenderFrame f;
    Vec3 eye{0, 2, -10};
    f.view = Mat4::LookAt(eye, {0, 1, 0}, Vec3::Up());
    // The aspect ratio repeats the 320 x 180 asked for in SetUp; change both together, or the
    // pixel positions worked out in the tests no longer match.
    f.projection = Mat4::Perspective(60, 320.0f / 180.0f, 0.1f, 500);
    f.cameraPosition = eye;
    f.lightDirection = {0.2f, -1, 0.5f};
    f.fog = false;
    return f;
  }
  Window window;
  // Declared after the window so that it is destroyed before it, while the context still exists.
  std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(SceneRendererTest, DrawsKnownObjectsWhereTheyStand) {
  RenderFrame f = Frame();
  MeshInstance ground;
  ground.mesh = static_cast<std::uint32_t>(BuiltinMesh::Plane);
  ground.model = Mat4::TRS({0, 0, 0}, Quat::Identity(), {10, 1, 10});
  ground.color = {0.1f, 0.6f, 0.1f, 1};
  f.meshes.push_back(ground);
  MeshInstance box;  // a red box left of centre
  box.mesh = static_cast<std::uint32_t>(BuiltinMesh::Box);
  box.model = Mat4::TRS({-3, 1, 0}, Quat::Identity(), {2, 2, 2});
  box.color = Color::Red();
  box.unlit = true;
  f.meshes.push_back(box);
  // Copying the box carries over unlit, so the ball's colour is also checked without shading.
  MeshInstance ball = box;  // a blue sphere right of centre
  ball.mesh = static_cast<std::uint32_t>(BuiltinMesh::Sphere);
  ball.model = Mat4::TRS({3, 1, 0}, Quat::Identity(), {2, 2, 2});
  ball.color = Color::Blue();
  f.meshes.push_back(ball);
  renderer->Draw(f, window.Width(), window.Height());

  const int w = window.Width(), h = window.Height();
  Pixel sky = ReadPixel(w / 2, 5, h);
  // x = ±3 at 10 m with a 60° view: ±0.29 of the half width from the centre.
  const int offset = static_cast<int>(0.29f * static_cast<float>(w) / 2);
  // The half width seen at 10 m is 10 * tan(30°) * 16/9, about 10.26 m, and 3 / 10.26 is 0.29. In
  // a window 320 wide the offset is 46, so columns 114 and 206 are read.
  Pixel left = ReadPixel(w / 2 - offset, h / 2, h);
  Pixel right = ReadPixel(w / 2 + offset, h / 2, h);
  Pixel floor = ReadPixel(w / 2, h - 5, h);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.g, 40);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 40);
  EXPECT_GT(floor.g, floor.r + 30);
  EXPECT_GT(sky.b, sky.r) << "day sky is blue";
  // An upper bound, not an exact count: three meshes and the sky have to fit in five calls.
  EXPECT_LE(renderer->LastDrawCalls(), 5);

  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(window.SaveScreenshot("screenshots/scene_renderer_test.png"));
}

// A box held over the ground in a sun from straight above: with the sun's
// map the ground under it is dark and the ground beside it lit; without the
// map both are lit alike.
TEST_F(SceneRendererTest, TheSunsMapShadowsTheGroundUnderABox) {
  RenderFrame f = Frame();
  f.quality = 2;
  f.sky = false;
  f.lightDirection = {0, -1, 0};
  f.ambient = {0.2f, 0.2f, 0.2f, 1};
  f.lightIntensity = 2;  // the lit ground saturates whatever its grain
  MeshInstance ground;
  ground.mesh = static_cast<std::uint32_t>(BuiltinMesh::Plane);
  ground.model = Mat4::Scale({4, 1, 4});
  ground.ground = true;
  // Keeps the plane from shadowing itself, so the box is what darkens the ground.
  ground.castsShadow = false;
  f.meshes.push_back(ground);
  MeshInstance box;
  box.mesh = static_cast<std::uint32_t>(BuiltinMesh::Box);
  box.model = Mat4::TRS({-3, 2, 0}, Quat::Identity(), {2, 0.5f, 2});
  f.meshes.push_back(box);
  // The light looks straight down, so Vec3::Up would be parallel to the view and +z serves as up
  // instead. The eye is at the origin, below the box at y = 2; the near plane of -20 keeps the box
  // inside the map's volume.
  f.shadow.lightViewProjection = Mat4::Orthographic(-10, 10, -10, 10, -20, 20) *
                                 Mat4::LookAt({0, 0, 0}, {0, -1, 0}, {0, 0, 1});
  f.shadow.mapSize = 512;
  f.shadow.filtered = true;

  const int w = window.Width(), h = window.Height();
  // Projects a world point to the pixel that shows it: clip space, divide by w, then -1..1 to
  // window pixels, with y flipped because ReadPixel counts rows from the top. A clip.y / clip.w of
  // 0.5 in a window 180 high gives row 45. It holds f by reference, so it follows the view set
  // below; the point must lie in front of the camera.
  auto groundAt = [&](Vec3 p) {
    const Vec4 clip = f.projection * f.view * Vec4{p.x, p.y, p.z, 1};
    const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(w));
    const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(h));
    return ReadPixel(x, y, h);
  };
  // Seen from the side and above, the ground under the box's middle shows
  // beneath it.
  f.view = Mat4::LookAt({6, 8, 0}, {-3, 0, 0}, Vec3::Up());
  f.shadow.enabled = true;
  renderer->Draw(f, w, h);
  const Pixel shaded = groundAt({-3, 0, 0});
  // This point is about 28° below the view's axis, just inside the 30° half angle; a small move of
  // the camera can push it out of the window.
  const Pixel lit = groundAt({3, 0, 0});
  EXPECT_LT(shaded.r + 60, lit.r) << "shaded " << shaded.r << " lit " << lit.r;

  // Nothing else in the frame changes, so the difference between the two pictures comes from the
  // map.
  f.shadow.enabled = false;
  renderer->Draw(f, w, h);
  const Pixel unshaded = groundAt({-3, 0, 0});
  EXPECT_NEAR(unshaded.r, groundAt({3, 0, 0}).r, 25);
  EXPECT_GT(unshaded.r, shaded.r + 60);
}

TEST_F(SceneRendererTest, ThermalMakesHotThingsGlowAndNightIsGreen) {
  RenderFrame f = Frame();
  MeshInstance man;
  man.mesh = static_cast<std::uint32_t>(BuiltinMesh::Capsule);
  man.model = Mat4::TRS({0, 1, 0}, Quat::Identity(), {1.5f, 1.5f, 1.5f});
  man.color = {0.3f, 0.3f, 0.3f, 1};
  // The man's own colour is a dark grey, so the bright body expected below has to come from the
  // heat.
  man.heat = 1;
  f.meshes.push_back(man);
  f.effect = ImageEffect::Thermal;
  renderer->Draw(f, window.Width(), window.Height());
  const int w = window.Width(), h = window.Height();
  Pixel body = ReadPixel(w / 2, h / 2, h);
  Pixel background = ReadPixel(10, 10, h);
  EXPECT_GT(body.r, 200);
  EXPECT_GT(body.g, 150);
  EXPECT_LT(background.r, 40);

  f.effect = ImageEffect::NightVision;
  // Without grain, one pixel is enough to judge the tint.
  f.nightGrain = 0;
  renderer->Draw(f, window.Width(), window.Height());
  Pixel green = ReadPixel(w / 2, h / 2, h);
  EXPECT_GT(green.g, green.r + 20);
  EXPECT_GT(green.g, green.b + 20);
}

TEST_F(SceneRendererTest, OutlinesStandOutInTheirColour) {
  RenderFrame f = Frame();
  f.sky = false;
  f.clearColor = Color::Black();
  MeshInstance box;
  box.mesh = static_cast<std::uint32_t>(BuiltinMesh::Box);
  box.model = Mat4::TRS({0, 1, 0}, Quat::Identity(), {2, 2, 2});
  box.color = Color::White();
  box.unlit = true;
  f.meshes.push_back(box);
  // The outline reuses the box's mesh and model, and the box itself stays in the mesh list, so the
  // rim appears around a white shape.
  f.outlines.push_back({box.mesh, box.model, Color::Yellow(), 0.3f});
  renderer->Draw(f, window.Width(), window.Height());
  const int w = window.Width(), h = window.Height();
  // Scan right from the centre: white box, then a yellow rim, then black.
  bool sawYellow = false;
  // The camera looks at the box's centre, so the middle row starts on the box and leaves it
  // through its right edge.
  for (int x = w / 2; x < w; ++x) {
    Pixel p = ReadPixel(x, h / 2, h);
    // White fails on blue and black fails on red and green, so neither the box nor the background
    // can pass for the rim.
    if (p.r > 200 && p.g > 200 && p.b < 60) sawYellow = true;
  }
  EXPECT_TRUE(sawYellow);
}

TEST_F(SceneRendererTest, InterfaceQuadsDrawOnTopAndClip) {
  RenderFrame f = Frame();
  renderer->Draw(f, window.Width(), window.Height());
  // Created after the scene is drawn, and destroyed at the end of the test body while the
  // fixture's window is still open.
  UiRenderer ui;
  ASSERT_TRUE(ui.Ready());
  const int w = window.Width(), h = window.Height();
  std::vector<UiQuad> quads(2);
  quads[0].screen = {10, 10, 50, 50};  // bottom left, red
  quads[0].color = Color::Red();
  quads[1].screen = {100, 10, 100, 50};  // clipped to its left half, half-transparent white
  quads[1].color = WithAlpha(Color::White(), 0.5f);
  // The clip ends at x = 150 and the quad at x = 200: the reads at 120, 180 and 250 fall inside
  // the clip, in the part cut off, and beyond the quad.
  quads[1].clip = {100, 0, 50, 1000};
  // Quad rectangles count y from the bottom, ReadPixel from the top: h - 30 is row 29 from the
  // bottom, within both quads. The lookup answers 0 for any texture id.
  ui.Draw(quads, w, h, [](TextureId) { return 0u; });
  Pixel red = ReadPixel(30, h - 30, h);
  Pixel inside = ReadPixel(120, h - 30, h);
  Pixel clipped = ReadPixel(180, h - 30, h);
  Pixel sky = ReadPixel(250, h - 30, h);  // same height, no quad
  EXPECT_GT(red.r, 240);
  EXPECT_LT(red.g, 20);
  EXPECT_GT(inside.r, clipped.r + 40) << "the white quad blends over the scene";
  EXPECT_NEAR(clipped.r, sky.r, 40) << "outside the clip the scene shows";
  EXPECT_EQ(ui.LastDrawCalls(), 2);
}

TEST(MeshData, ShapesAreClosedAndSized) {
  struct Case {
    const char* name;
    MeshData mesh;
    Vec3 size;
  };
  const Case cases[] = {{"box", MakeBox(), {1, 1, 1}},
                        {"sphere", MakeSphere(), {1, 1, 1}},
                        {"capsule", MakeCapsule(), {1, 2, 1}},
                        {"cylinder", MakeCylinder(), {1, 2, 1}},
                        {"plane", MakePlane(), {10, 0, 10}}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.mesh.indices.size() % 3, 0u) << c.name;
    Vec3 size = c.mesh.ComputeBounds().Size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
    EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
    EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
    // An assert, not an expect: it ends the test at a bad index, before the loop below uses the
    // box's indices to read vertices.
    for (std::uint32_t i : c.mesh.indices) ASSERT_LT(i, c.mesh.vertices.size()) << c.name;
  }
  // Every triangle of the box winds clockwise seen from outside: its face
  // normal (left-handed: (b - a) x (c - a)) points away from the centre.
  MeshData box = MakeBox();
  for (std::size_t i = 0; i < box.indices.size(); i += 3) {
    Vec3 a = box.vertices[box.indices[i]].position, b = box.vertices[box.indices[i + 1]].position,
         c = box.vertices[box.indices[i + 2]].position;
    Vec3 n = Cross(b - a, c - a);
    // With the box centred on the origin, a triangle's centroid is itself the outward direction. A
    // triangle wound the other way gives a negative product and one without area gives zero, so
    // both fail.
    EXPECT_GT(Dot(n, (a + b + c) / 3.0f), 0) << "triangle " << i / 3;
  }
}

TEST(MeshData, HeightFieldFollowsItsHeights) {
  // Two by two cells need three by three heights. The single 4 is at row 1, column 1, index 1 * 3
  // + 1 = 4, which is the vertex checked below.
  MeshData ground = MakeHeightField(2, 2, 5, {0, 0, 0, 0, 4, 0, 0, 0, 0});
  EXPECT_EQ(ground.vertices.size(), 9u);
  EXPECT_EQ(ground.indices.size(), 2u * 2u * 6u);
  EXPECT_FLOAT_EQ(ground.vertices[4].position.y, 4);
  EXPECT_FLOAT_EQ(ground.vertices[4].position.x, 0);
  // The neighbours on opposite sides of the peak are equally high, so their slopes cancel and the
  // normal points straight up.
  EXPECT_GT(ground.vertices[4].normal.y, 0.99f);
}

}  // namespace
}  // namespace engine::gl
