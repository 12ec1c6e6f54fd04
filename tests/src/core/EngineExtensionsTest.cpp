#include <gtest/gtest.h>

#include <cmath>

#include "core/EngineExtensions.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Extensions {
namespace {

// A 90° camera at the origin looking along +z on a 1000 x 1000 screen: a
// point (x, y, z) in front lands at 500 + 500 x / z, 500 + 500 y / z.
class ProjectedFixture : public ::testing::Test {
 protected:
  ProjectedFixture() {
    engine::Screen::In(world).SetSize(1000, 1000);
    camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f;
  }
  engine::World world;
  engine::Camera* camera = nullptr;
};

TEST_F(ProjectedFixture, PointInFrontIsTheOrdinaryProjection) {
  const engine::Vec2 p = EngineExtensions::WorldToScreenPointProjected(*camera, {1, -0.5f, 2});
  EXPECT_NEAR(p.x, 750.0f, 0.01f);
  EXPECT_NEAR(p.y, 375.0f, 0.01f);
  const engine::Vec3 plain = camera->WorldToScreenPoint({1, -0.5f, 2});
  EXPECT_FLOAT_EQ(p.x, plain.x);
  EXPECT_FLOAT_EQ(p.y, plain.y);
}

TEST_F(ProjectedFixture, PointBehindIsPushedJustInFrontAndStaysOnItsSide) {
  // d = -1: moved to (1, 0, -1 + 1.01) = (1, 0, 0.01), far off to the right,
  // where the ordinary projection mirrors it to the left edge.
  const engine::Vec2 p = EngineExtensions::WorldToScreenPointProjected(*camera, {1, 0, -1});
  EXPECT_NEAR(p.x, 500.0f + 500.0f * 100.0f, 1.0f);
  EXPECT_NEAR(p.y, 500.0f, 0.01f);
  EXPECT_NEAR(camera->WorldToScreenPoint({1, 0, -1}).x, 0.0f, 0.01f);

  // Behind, above and to the left: off the top-left, in proportion.
  const engine::Vec2 q = EngineExtensions::WorldToScreenPointProjected(*camera, {-2, 4, -10});
  EXPECT_NEAR(q.x, 500.0f - 500.0f * 2.0f / 0.1f, 0.5f);
  EXPECT_NEAR(q.y, 500.0f + 500.0f * 4.0f / 0.1f, 0.5f);
}

TEST_F(ProjectedFixture, PointLevelWithTheCameraLandsFiniteOnItsSide) {
  const engine::Vec2 p = EngineExtensions::WorldToScreenPointProjected(*camera, {3, 0, 0});
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_GT(p.x, 1000.0f);
  EXPECT_NEAR(p.y, 500.0f, 0.01f);
}

TEST_F(ProjectedFixture, FollowsATurnedAndMovedCamera) {
  // Turned to look along +x from (10, 0, 0): a point behind it at (5, 0, 1)
  // is on its left (world +z is the camera's left when it faces +x).
  camera->GetTransform().SetPosition({10, 0, 0});
  camera->GetTransform().SetRotation(engine::Quat::Euler(0, 90, 0));
  const engine::Vec2 p = EngineExtensions::WorldToScreenPointProjected(*camera, {5, 0, 1});
  EXPECT_LT(p.x, 0.0f);
  // d = -5: moved to 0.05 in front, 1 to the left: x = 500 - 500 / 0.05.
  EXPECT_NEAR(p.x, 500.0f - 500.0f / 0.05f, 1.0f);
}

}  // namespace
}  // namespace Extensions
