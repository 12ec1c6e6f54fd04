/*
 * Checks how a camera turns world points into pixels, viewport fractions and rays, and back again.
 * Most tests share a fixture with one camera in a known place, so the expected numbers can be
 * worked out by hand from its field of view and the screen size. Others cover unusable lens
 * values, how a world picks its main and frontmost camera, and the limits put on the screen size
 * and safe area. Pixels count from the bottom-left corner, and the z of a screen point is its
 * distance ahead of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A 60° camera 10 units behind the origin at height 2, looking along +z, on
// the headless 1920 x 1080 screen. At distance 10 the view is
// 2 × 10 × tan 30° = 11.547 units high and 16/9 of that wide.
class CameraFixture : public ::testing::Test {
 protected:
  CameraFixture() {
    SceneObject* o = world.CreateObject("Main Camera");
    o->SetTag(std::string(Camera::kMainCameraTag));
    o->GetTransform().SetPosition({0.0f, 2.0f, -10.0f});
    camera = o->AddComponent<Camera>();
  }
  static constexpr float kHalfHeight = 5.7735027f;  // 10 × tan 30°
  // About 10.264, the half width of the view at distance 10.
  static constexpr float kHalfWidth = kHalfHeight * 16.0f / 9.0f;

  World world;
  Camera* camera = nullptr;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraFixture, WorldToScreenPointMatchesHandWorkedPixels) {
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  // In the last case the point is 20 ahead, where the view is twice as large, so the same offsets
  // reach only half-way from the centre to the edges: 960 + 480 = 1440 and 540 + 270 = 810.
  const Case cases[] = {
      {{0, 2, 0}, {960, 540, 10}},                      // straight ahead: the centre
      {{0, 2 + kHalfHeight, 0}, {960, 1080, 10}},       // top edge
      {{-kHalfWidth, 2 - kHalfHeight, 0}, {0, 0, 10}},  // bottom-left corner
      {{kHalfWidth / 2, 2, 0}, {1440, 540, 10}},        // half-way to the right edge
      {{kHalfWidth, 2 + kHalfHeight, 10},
       {1440, 810, 20}},  // the top-right corner ray, twice as far
  };
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.05f);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
  }
  ExpectNear(camera->WorldToViewportPoint({0, 2 + kHalfHeight, 0}), {0.5f, 1.0f, 10.0f}, 1e-5f);
}

TEST_F(CameraFixture, ConversionsRoundTripForATurnedCamera) {
  camera->GetTransform().SetRotation(Quat::Euler(20.0f, 135.0f, 5.0f));
  camera->fieldOfView = 35.0f;
  const Vec3 points[] = {{3, 1, 7}, {-40, 12, -60}, {0.5f, -3, -25}};
  for (const Vec3& p : points) {
    const Vec3 screen = camera->WorldToScreenPoint(p);
    ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f);
    const Vec3 viewport = camera->WorldToViewportPoint(p);
    ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
    // The ray through the point's pixel passes through the point.
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // The distance along the ray to the point nearest `p`, which holds for a direction of length
    // 1. If the ray misses `p`, GetPoint gives a different point and the check fails.
    const float along = Dot(p - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), p, 2e-3f);
  }
}

TEST_F(CameraFixture, RayStartsOnTheNearPlaneAndFollowsTheView) {
  const Ray centre = camera->ScreenPointToRay({960, 540});
  // The default near plane is 0.3 ahead of the camera, so the ray starts at z = -9.7 and not at
  // the camera itself.
  ExpectNear(centre.origin, {0, 2, -10 + 0.3f}, 1e-5f);
  ExpectNear(centre.direction, Vec3::Forward(), 1e-6f);

  const Ray corner = camera->ViewportPointToRay({1, 1});
  ExpectNear(corner.direction, Normalized(Vec3{kHalfWidth, kHalfHeight, 10}), 1e-5f);
}

TEST_F(CameraFixture, MatricesAreTheEnginesPerspectiveAndLookAt) {
  // The third angle stays 0 because LookAt is given the world's up direction; a rolled camera
  // would not match it.
  camera->GetTransform().SetRotation(Quat::Euler(10.0f, -30.0f, 0.0f));
  const Vec3 eye = camera->GetTransform().Position();
  const Vec3 ahead = eye + camera->GetTransform().Forward();
  EXPECT_TRUE(Approximately(camera->WorldToCameraMatrix(), Mat4::LookAt(eye, ahead, Vec3::Up())));
  EXPECT_TRUE(Approximately(camera->ProjectionMatrix(),
                            Mat4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f)));
  EXPECT_TRUE(Approximately(camera->CameraToWorldMatrix() * camera->WorldToCameraMatrix(),
                            Mat4::Identity()));
  // Near and far planes land on the clip depths -1 and +1.
  const Vec3 nearPoint =
      MultiplyPoint(camera->ViewProjectionMatrix(), eye + camera->GetTransform().Forward() * 0.3f);
  const Vec3 farPoint = MultiplyPoint(camera->ViewProjectionMatrix(),
                                      eye + camera->GetTransform().Forward() * 1000.0f);
  EXPECT_NEAR(nearPoint.z, -1.0f, 1e-4f);
  EXPECT_NEAR(farPoint.z, 1.0f, 1e-3f);
}

TEST_F(CameraFixture, ViewportRectAndScreenSizeShapeThePixels) {
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half
  // The rect holds fractions of the screen: 0.5 × 1920 = 960 for both the left edge and the width.
  // Straight ahead is then the middle of that half, 960 + 480 = 1440.
  EXPECT_EQ(camera->PixelRect(), (Rect{960, 0, 960, 1080}));
  EXPECT_NEAR(camera->Aspect(), 960.0f / 1080.0f, 1e-6f);
  ExpectNear(camera->WorldToScreenPoint({0, 2, 0}), {1440, 540, 10}, 0.05f);

  Screen::In(world).SetSize(800, 600);
  camera->rect = {0, 0, 1, 1};
  ExpectNear(camera->WorldToScreenPoint({0, 2, 0}), {400, 300, 10}, 0.05f);
  // The field of view is vertical, so the same height still meets the top edge, now at 600,
  // whatever the width.
  ExpectNear(camera->WorldToScreenPoint({0, 2 + kHalfHeight, 0}), {400, 600, 10}, 0.05f);

  camera->rect = {1.2f, 0.3f, 0.5f, 0.0f};  // off the screen, no height
  const Rect r = camera->PixelRect();
  // At least one pixel each way remains, so the aspect ratio never divides by a zero height.
  EXPECT_GE(r.width, 1.0f);
  EXPECT_GE(r.height, 1.0f);
}

TEST_F(CameraFixture, OrthographicViewMapsOffsetsLinearly) {
  camera->orthographic = true;
  camera->orthographicSize = 4.0f;
  // The size is half the view's height, so y = 6, which is 4 above the camera, lands on the top
  // edge. The depth of 60 does not change that, as it would in perspective.
  ExpectNear(camera->WorldToScreenPoint({0, 6, 50}), {960, 1080, 60}, 0.05f);
  ExpectNear(camera->WorldToScreenPoint({4 * 16.0f / 9.0f, 2, 3}), {1920, 540, 13}, 0.05f);
  const Ray ray = camera->ScreenPointToRay({0, 0});
  ExpectNear(ray.direction, Vec3::Forward(), 1e-6f);
  // Orthographic rays are parallel and differ in where they start: here the bottom-left corner of
  // the near plane, with y = 2 - 4 = -2.
  ExpectNear(ray.origin, {-4 * 16.0f / 9.0f, -2, -9.7f}, 1e-4f);
}

TEST_F(CameraFixture, UnusableLensValuesStillGiveFiniteResults) {
  // NaN makes every ordered comparison false, so a plain "less than the minimum" test would let it
  // through. The fields are public and take any value, so the camera has to cope when it uses
  // them.
  for (float bad : {0.0f, -5.0f, NAN}) {
    camera->fieldOfView = bad;
    camera->nearClipPlane = bad;
    camera->farClipPlane = bad;
    camera->orthographicSize = bad;
    for (bool ortho : {false, true}) {
      camera->orthographic = ortho;
      const Vec3 s = camera->WorldToScreenPoint({1, 3, 5});
      EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << bad;
      // This point has depth 0, where a perspective projection would divide by zero.
      const Vec3 onPlane = camera->WorldToScreenPoint({1, 2, -10});  // level with the camera
      EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y)) << bad;
    }
  }
}

TEST_F(CameraFixture, PointsBehindTheCameraComeOutMirrored) {
  // A point behind and to the right projects to the left half, as any
  // projection does; EngineExtensions::WorldToScreenPointProjected exists
  // for markers that must not flip.
  const Vec3 s = camera->WorldToScreenPoint({3, 2, -20});
  EXPECT_LT(s.x, 960.0f);
  // The negative depth, -20 - (-10), is how a caller can tell that the point is behind the camera.
  EXPECT_FLOAT_EQ(s.z, -10.0f);
}

TEST(CameraLookup, MainIsTheFirstEnabledTaggedCameraAndAllAreInDepthOrder) {
  World world;
  EXPECT_EQ(Camera::Main(world), nullptr);
  auto* untagged = world.CreateObject("Overlay")->AddComponent<Camera>();
  untagged->depth = 5;
  SceneObject* a = world.CreateObject("A");
  a->SetTag("MainCamera");
  auto* first = a->AddComponent<Camera>();
  first->depth = 1;
  SceneObject* b = world.CreateObject("B");
  b->SetTag("MainCamera");
  auto* second = b->AddComponent<Camera>();
  // The second camera has the lower depth, yet Main returns the first, so depth plays no part in
  // that choice.
  second->depth = -1;

  EXPECT_EQ(Camera::Main(world), first);
  EXPECT_EQ(Camera::Main(), first) << "through the current world";
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), second);
  // AllCameras leaves out the disabled camera and sorts by rising depth, here -1 and then 5.
  EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{second, untagged}));
  EXPECT_EQ(Camera::Frontmost(world), untagged) << "the highest depth is on screen";
  untagged->SetEnabled(false);
  EXPECT_EQ(Camera::Frontmost(world), second);
  // Deactivating the object takes its camera out of the lookups just as disabling the camera does.
  // No usable camera is left, and both lookups return null.
  b->SetActive(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
  EXPECT_EQ(Camera::Frontmost(world), nullptr);
}

TEST(ScreenService, DefaultsToHeadlessSizeAndTamesBadValues) {
  World world;
  Screen& screen = Screen::In(world);
  EXPECT_EQ(screen.Size(), (ScreenSize{1920, 1080}));
  EXPECT_EQ(&Screen::In(world), &screen);
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1920, 1080}));

  screen.SetSafeArea({-10, 40, 5000, 1000});
  // The area is cut to the screen: x from -10 to 4990 becomes 0 to 1920, while y from 40 to 1040
  // already fits.
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 40, 1920, 1000}));
  LogCapture log;
  screen.SetSize(0, 720);
  // Only the bad width is raised to 1; the height is kept, and the change is logged once.
  EXPECT_EQ(screen.Size(), (ScreenSize{1, 720}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine
