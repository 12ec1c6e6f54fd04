// SegmentHit: a straight segment against each collider shape, placed,
// turned and scaled as a level places them, without a physics scene.

#include <gtest/gtest.h>

#include <memory>

#include "SegmentHit.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMesh.h"

namespace app {
namespace {

using engine::Vec3;

struct Shapes : ::testing::Test {
  engine::World world;

  engine::SceneObject* At(Vec3 position, float turnY = 0, Vec3 scale = {1, 1, 1}) {
    engine::SceneObject* o = world.CreateObject("Shape");
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetRotation(engine::Quat::Euler(0, turnY, 0));
    o->GetTransform().SetLocalScale(scale);
    return o;
  }
};

TEST_F(Shapes, ASegmentMeetsEachShapeWhereItsSurfaceIs) {
  // A wall 1 m thick across the line of sight, 10 m ahead.
  auto* wall = At({0, 0, 10})->AddComponent<engine::BoxCollider>();
  wall->SetSize({8, 3, 1});
  wall->SetCenter({0, 1.5f, 0});
  // The same box turned 90 degrees is 8 m deep along the line.
  auto* turned = At({0, 0, 10}, 90)->AddComponent<engine::BoxCollider>();
  turned->SetSize({8, 3, 1});
  turned->SetCenter({0, 1.5f, 0});
  // A sphere of radius 1 scaled to 2.
  auto* ball = At({0, 1, 10}, 0, {2, 2, 2})->AddComponent<engine::SphereCollider>();
  ball->SetRadius(1);
  // A standing capsule (a post) of radius 0.5.
  auto* post = At({0, 0, 10})->AddComponent<engine::CapsuleCollider>();
  post->SetRadius(0.5f);
  post->SetHeight(4);
  post->SetCenter({0, 2, 0});
  // A ground triangle under the line's end.
  auto mesh = std::make_shared<engine::TriangleMesh>();
  mesh->vertices = {{-5, 0, 0}, {5, 0, 0}, {0, 0, 10}};
  mesh->indices = {0, 1, 2};
  auto* ground = At({0, 0, 0})->AddComponent<engine::MeshCollider>();
  ground->SetMesh(mesh);

  const Vec3 eye{0, 1.6f, 0}, far{0, 1.6f, 20};
  const struct {
    const char* what;
    const engine::Collider* collider;
    Vec3 a, b;
    std::optional<float> t;
  } cases[] = {
      {"wall: its near face at 9.5 m", wall, eye, far, 9.5f / 20},
      {"wall: a line over its top", wall, {0, 3.2f, 0}, {0, 3.2f, 20}, std::nullopt},
      {"wall: a line that stops short", wall, eye, {0, 1.6f, 9}, std::nullopt},
      {"turned box: its near end at 6 m", turned, eye, far, 6.0f / 20},
      {"scaled sphere: radius 2 around (0, 1, 10)", ball, {0, 1, 0}, {0, 1, 20}, 8.0f / 20},
      {"sphere: passing beside it", ball, {3, 1, 0}, {3, 1, 20}, std::nullopt},
      {"capsule: its side at 9.5 m", post, eye, far, 9.5f / 20},
      {"capsule: over its top cap", post, {0, 4.6f, 0}, {0, 4.6f, 20}, std::nullopt},
      {"capsule: from inside", post, {0, 2, 10}, {0, 2, 20}, 0.0f},
      {"mesh: straight down onto the triangle", ground, {0, 5, 2}, {0, -5, 2}, 0.5f},
      {"mesh: down beside it", ground, {6, 5, 2}, {6, -5, 2}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<float> t = SegmentHit(*c.collider, c.a, c.b);
    ASSERT_EQ(t.has_value(), c.t.has_value()) << c.what;
    if (t) {
      EXPECT_NEAR(*t, *c.t, 1e-3f) << c.what;
    }
  }
}

}  // namespace
}  // namespace app
