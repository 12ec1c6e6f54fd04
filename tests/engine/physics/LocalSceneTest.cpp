// A second physics scene stepped by hand for trajectory previews.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using LocalSceneTest = PhysicsFixture;

TEST_F(LocalSceneTest, PreviewSceneIsSeparateSteppedByHandAndGoesWithItsScene) {
  Scene& main = *world.ActiveScene();
  Scene& preview = world.CreateScene("ScenePredicitonPhysics", false);
  PhysicsScene& local = physics.CreateLocalScene(preview);
  // Asking again for the same scene gives back the existing physics scene.
  EXPECT_EQ(&physics.CreateLocalScene(preview), &local);

  Rigidbody* real = Ball("Real", {0, 0, 0});
  // New objects go into the active scene, and that decides which physics scene their collider and
  // body join. The main scene is made active again right after the ghost is made.
  world.SetActiveScene(preview);
  Rigidbody* ghost = Ball("Ghost", {0, 0, 0});
  world.SetActiveScene(main);
  EXPECT_EQ(ghost->GetPhysicsScene(), &local);
  EXPECT_EQ(real->GetPhysicsScene(), &physics.DefaultScene());

  // Each scene only sees its own colliders.
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.GetRigidbody(), real);
  ASSERT_TRUE(local.Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.GetRigidbody(), ghost);

  // 500 hand steps of the preview leave the game untouched.
  ghost->AddForce({0, 20, 15}, ForceMode::Impulse);
  real->SetUseGravity(false);
  // This is 10 s of flight. With mass 1 the impulse gives speeds of 20 up and 15 forward, so
  // without damping z reaches about 150 and y about 200 - 490 = -290. The limits below leave ample
  // room.
  for (int i = 0; i < 500; ++i) local.Simulate(0.02f);
  EXPECT_LT(ghost->GetTransform().Position().y, -100.0f);
  EXPECT_GT(ghost->GetTransform().Position().z, 100.0f);
  EXPECT_EQ(real->GetTransform().Position(), (Vec3{0, 0, 0}));
  // The frame's steps do not run the preview.
  const Vec3 ghostAt = ghost->GetTransform().Position();
  Steps(5);
  EXPECT_EQ(ghost->GetTransform().Position(), ghostAt);

  world.UnloadScene(preview);
  // The checks come after a full frame, so the test does not ask for the removal to be done inside
  // UnloadScene.
  world.StepFrame(0.02);
  EXPECT_EQ(physics.LocalScene(preview), nullptr);
  EXPECT_EQ(physics.DefaultScene().BodyCount(), 1u);
}

TEST_F(LocalSceneTest, DestroyingALocalSceneLeavesItsCollidersInNoScene) {
  // The true argument makes the new scene active, so the ball below lands in it without a
  // SetActiveScene call.
  Scene& preview = world.CreateScene("Preview", true);
  PhysicsScene& local = physics.CreateLocalScene(preview);
  Rigidbody* ghost = Ball("Ghost", {0, 0, 0});
  EXPECT_EQ(ghost->GetPhysicsScene(), &local);
  physics.DestroyLocalScene(preview);
  // Body and collider both outlive the physics scene and must report null instead of pointing at
  // it.
  EXPECT_EQ(ghost->GetPhysicsScene(), nullptr);
  EXPECT_EQ(ghost->Object().GetComponent<SphereCollider>()->GetPhysicsScene(), nullptr);
  // Enabled again, it joins the default scene.
  ghost->Object().SetActive(false);
  ghost->Object().SetActive(true);
  EXPECT_EQ(ghost->GetPhysicsScene(), &physics.DefaultScene());
  world.Destroy(&ghost->Object());
  world.StepFrame(0.02);
  EXPECT_EQ(physics.DefaultScene().ColliderCount(), 0u);
}

TEST_F(LocalSceneTest, AutoSimulationOffLeavesSteppingToCode) {
  Rigidbody* ball = Ball("Ball", {0, 0, 0});
  physics.SetAutoSimulation(false);
  Steps(10);
  // Exact equality is right here, since no step may have touched the ball.
  EXPECT_EQ(ball->GetTransform().Position(), (Vec3{0, 0, 0}));
  physics.DefaultScene().Simulate(0.02f);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace engine::testing
