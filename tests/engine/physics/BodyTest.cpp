// Rigid bodies: gravity and landing, forces and the explosion force, time
// scale, kinematic bodies, sleeping, re-parenting.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallsLandsAndWritesItsPoseToTheTransform) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 5, 0});
  Steps(10);  // 0.2 s of free fall: about 0.196 m
  EXPECT_NEAR(ball->GetTransform().Position().y, 5 - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
  EXPECT_LT(ball->Velocity().y, -1.5f);
  Steps(200);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(Length(ball->Velocity()), 0.0f, 0.05f);
}

TEST_F(BodyTest, TimeScaleZeroStopsPhysicsAndSlowMotionSlowsIt) {
  Rigidbody* ball = Ball("Ball", {0, 100, 0});
  ball->SetVelocity({10, 0, 0});
  world.GetTime().SetPauseFactor(0);
  for (int i = 0; i < 30; ++i) world.StepFrame(1.0 / 60.0);
  EXPECT_EQ(ball->GetTransform().Position(), (Vec3{0, 100, 0}));
  EXPECT_EQ(ball->Velocity(), (Vec3{10, 0, 0}));

  world.GetTime().SetPauseFactor(1);
  world.GetTime().SetEffectFactor(0.1f);
  Steps(50);  // one real second at a tenth of the speed: 0.1 game seconds
  EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 0.02f);
  world.GetTime().SetEffectFactor(1);
  Steps(50);
  EXPECT_NEAR(ball->GetTransform().Position().x, 11.0f, 0.05f);
}

TEST_F(BodyTest, ForcesImpulsesAndTorques) {
  physics.DefaultScene().SetGravity({0, 0, 0});
  Rigidbody* a = Ball("A", {0, 0, 0}, 0.5f, 2);
  a->AddForce({0, 0, 10}, ForceMode::Impulse);
  EXPECT_NEAR(a->Velocity().z, 5.0f, 1e-4f);
  a->AddForce({0, 0, 3}, ForceMode::VelocityChange);
  EXPECT_NEAR(a->Velocity().z, 8.0f, 1e-4f);
  a->AddForce({100, 0, 0});  // over the next step of 0.02 s: 100 × 0.02 / 2
  Steps(1);
  EXPECT_NEAR(a->Velocity().x, 1.0f, 1e-3f);
  Steps(1);
  EXPECT_NEAR(a->Velocity().x, 1.0f, 1e-3f);  // a force lasts one step
  a->AddTorque({0, 90, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(a->AngularVelocity().y, 90.0f, 1e-2f);
  a->SetAngularDrag(0);
  Steps(50);  // a second at 90 degrees per second
  EXPECT_NEAR(EulerAngles(a->GetTransform().Rotation()).y, 90.0f, 1.0f);
}

// The explosion force falls linearly from the centre to zero at the radius
// and pushes away from a point the upward modifier below the centre.
TEST_F(BodyTest, ExplosionForceFallsOffLinearlyAndLiftsByTheModifier) {
  physics.DefaultScene().SetGravity({0, 0, 0});
  struct Case {
    float distance;
    float expectedSpeed;  // impulse 100 × falloff on a 1 kg body
  };
  const Case cases[] = {{0.01f, 99.9f}, {2.5f, 75}, {5, 50}, {7.5f, 25}, {10, 0}, {12, 0}};
  for (const Case& c : cases) {
    Rigidbody* b = Ball("B", {c.distance, 0, 0});
    b->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    EXPECT_NEAR(Length(b->Velocity()), c.expectedSpeed, 0.01f) << c.distance;
    if (c.expectedSpeed > 0) {
      EXPECT_TRUE(Approximately(Normalized(b->Velocity()), {1, 0, 0}, 1e-3f));
    }
    world.Destroy(&b->Object());
  }
  // Upward modifier: the push comes from (0, -5, 0), strength from the true distance.
  Rigidbody* b = Ball("Lifted", {5, 0, 0});
  b->AddExplosionForce(100, {0, 0, 0}, 10, 5, ForceMode::Impulse);
  EXPECT_NEAR(Length(b->Velocity()), 50.0f, 0.01f);
  EXPECT_TRUE(Approximately(Normalized(b->Velocity()), Normalized(Vec3{5, 5, 0}), 1e-3f));
  // A modifier of 100 throws a body beside the blast almost straight up.
  Rigidbody* c = Ball("Thrown", {0, 0, 3});
  c->AddExplosionForce(100, {0, 0, 0}, 10, 100, ForceMode::Impulse);
  EXPECT_GT(Normalized(c->Velocity()).y, 0.999f);
  // Force mode acts over the next step; kinematic bodies are not pushed.
  Rigidbody* d = Ball("Forced", {0, 0, -5});
  d->AddExplosionForce(1000, {0, 0, 0}, 10);
  Rigidbody* k = Ball("Kinematic", {0, 0, 5});
  k->SetIsKinematic(true);
  k->AddExplosionForce(1000, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(d->Velocity().z, -1000 * 0.5f * 0.02f, 1e-2f);
  EXPECT_EQ(k->GetTransform().Position(), (Vec3{0, 0, 5}));
}

TEST_F(BodyTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  Ground();
  Rigidbody* pusher = Ball("Pusher", {-3, 0.5f, 0});
  pusher->SetIsKinematic(true);
  Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  Steps(5);
  EXPECT_EQ(pusher->GetTransform().Position(), (Vec3{-3, 0.5f, 0}));  // no gravity
  for (int i = 0; i < 60; ++i) {
    pusher->GetTransform().Translate({0.1f, 0, 0});
    Steps(1);
  }
  EXPECT_GT(ball->GetTransform().Position().x, 2.0f);
  // Made dynamic again, it falls.
  pusher->SetIsKinematic(false);
  pusher->GetTransform().SetPosition({20, 5, 0});
  Steps(100);
  EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, SleepsAtRestAndWakes) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  Steps(300);
  EXPECT_TRUE(ball->IsSleeping());
  ball->AddForce({0, 5, 0}, ForceMode::Impulse);
  EXPECT_FALSE(ball->IsSleeping());
  Steps(5);
  EXPECT_GT(ball->GetTransform().Position().y, 0.6f);
  ball->Sleep();
  EXPECT_TRUE(ball->IsSleeping());
  const Vec3 held = ball->GetTransform().Position();
  Steps(5);
  EXPECT_EQ(ball->GetTransform().Position(), held);
  ball->WakeUp();
  Steps(5);
  EXPECT_LT(ball->GetTransform().Position().y, held.y);
}

// A helmet knocked off: detached to the scene root, made dynamic, pushed.
TEST_F(BodyTest, ReparentingToTheRootKeepsWorldPlacementAndMotion) {
  SceneObject* soldier = world.CreateObject("Soldier");
  soldier->GetTransform().SetPosition({10, 2, 5});
  soldier->GetTransform().SetEulerAngles({0, 90, 0});
  soldier->GetTransform().SetLocalScale({2, 2, 2});
  SceneObject* helmet = world.CreateObject("Helmet", soldier);
  helmet->GetTransform().SetLocalPosition({0, 1, 0.5f});
  helmet->AddComponent<SphereCollider>()->SetRadius(0.1f);
  auto* body = helmet->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  const Vec3 placed = helmet->GetTransform().Position();
  const Quat turned = helmet->GetTransform().Rotation();
  Steps(3);
  EXPECT_TRUE(Approximately(helmet->GetTransform().Position(), placed, 1e-4f));

  helmet->SetParent(nullptr);
  body->SetIsKinematic(false);
  body->SetUseGravity(false);
  EXPECT_TRUE(Approximately(helmet->GetTransform().Position(), placed, 1e-4f));
  EXPECT_TRUE(Approximately(helmet->GetTransform().Rotation(), turned, 1e-4f));
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray(placed + Vec3{0, 5, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.Object(), helmet);
  body->AddForce({0, 0, 5}, ForceMode::Impulse);
  Steps(10);  // 0.2 s at 5 m/s
  EXPECT_TRUE(Approximately(helmet->GetTransform().Position(), placed + Vec3{0, 0, 1}, 1e-3f));
}

TEST_F(BodyTest, RefusesABadMass) {
  Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.5f, 3);
  LogCapture log;
  ball->SetMass(0);
  ball->SetMass(-2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(ball->Mass(), 3.0f);
}

TEST_F(BodyTest, ABodyWithoutCollidersStillFalls) {
  SceneObject* o = world.CreateObject("Bare");
  o->GetTransform().SetPosition({0, 10, 0});
  o->AddComponent<Rigidbody>();
  Steps(50);
  EXPECT_NEAR(o->GetTransform().Position().y, 10 - 0.5f * 9.81f, 0.1f);
}

}  // namespace
}  // namespace engine::testing
