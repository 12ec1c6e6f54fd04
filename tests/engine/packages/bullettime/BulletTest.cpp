// The kit's bullet: a shot that is detected, slowed, strikes its target and
// leaves the camera to restore itself; what a bullet strikes and what it
// flies through; wind; and a bullet given its speed through a rigid body.

#include <gtest/gtest.h>

#include "BulletTimeFixture.h"
#include "engine/log/Log.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

using BulletTest = BulletTimeFixture;

TEST_F(BulletTest, ADetectedShotSlowsTimeStrikesAndTheCameraRestoresItself) {
  RecordingReceiver* soldier = Target("Soldier", {0, 1, 100});
  Bullet* bullet = Fire({0, 1, 0});
  bullet->damage = 75;

  world.StepFrame(1.0 / 60.0);
  // Fired: the long probe found the soldier at once.
  EXPECT_EQ(preset->events, (std::vector<std::string>{"Shoot", "FirstDetected"}));
  EXPECT_EQ(preset->found.front(), "Soldier");
  EXPECT_EQ(bullet->startPoint, (Vec3{0, 1, 0}));
  EXPECT_EQ(preset->actionCamera.Get(), camera);
  EXPECT_TRUE(camera->inAction);
  EXPECT_TRUE(camera->IsShowingAction());
  EXPECT_TRUE(view->Enabled());
  EXPECT_TRUE(camera->touchDisabled);
  EXPECT_TRUE(camera->IsSlowMotion());
  EXPECT_EQ(actionsStarted, 1);
  EXPECT_EQ(slowStarted, 1);
  EXPECT_LT(EffectFactor(), 1.0f);

  // Slowed to 0.05: a second of real time carries it about 20 units, not 400.
  Frames(59);
  EXPECT_NEAR(EffectFactor(), 0.05f, 1e-3f);
  EXPECT_LT(bullet->GetTransform().Position().z, 40.0f);
  EXPECT_TRUE(bullet->IsFlying());
  // The camera follows the bullet it looks at.
  EXPECT_EQ(camera->target.Get(), &bullet->Object());
  EXPECT_LT(Distance(camera->GetTransform().Position(), bullet->GetTransform().Position()), 1e-3f);

  const double flight = RunUntil(10, [&] { return Landed(bullet); });
  ASSERT_LT(flight, 10.0);
  EXPECT_EQ(preset->events,
            (std::vector<std::string>{"Shoot", "FirstDetected", "TargetDetected", "TargetHited"}));
  ASSERT_EQ(soldier->points.size(), 1u);
  EXPECT_TRUE(Approximately(soldier->points[0], {0, 1, 99}, 1e-3f));
  EXPECT_EQ(soldier->damages[0], 75);
  EXPECT_EQ(soldier->hitCountsSeen[0], 1);
  EXPECT_EQ(soldier->HitCount(), 1);
  EXPECT_EQ(bullet->hitCount, 1);
  EXPECT_TRUE(Approximately(bullet->GetTransform().Position(), {0, 1, 99}, 1e-3f));
  EXPECT_TRUE(Approximately(preset->hitPoint, {0, 1, 99}, 1e-3f));
  EXPECT_TRUE(camera->hitTarget);
  EXPECT_TRUE(camera->detected);
  EXPECT_TRUE(Approximately(camera->GetTransform().Position(), {0, 1, 94}, 1e-3f));

  // The impact's action and slow motion run out on real time; then the
  // camera puts everything back.
  Frames(60);
  EXPECT_NEAR(EffectFactor(), 0.1f, 1e-3f);
  EXPECT_TRUE(camera->IsShowingAction());
  Frames(80);
  EXPECT_FALSE(camera->inAction);
  EXPECT_FALSE(camera->IsShowingAction());
  EXPECT_FALSE(view->Enabled());
  EXPECT_FALSE(camera->touchDisabled);
  EXPECT_FALSE(camera->hitTarget);
  EXPECT_FALSE(camera->detected);
  EXPECT_FALSE(camera->IsSlowMotion());
  EXPECT_EQ(camera->timeScaleTarget, 1.0f);
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_EQ(world.GetTime().PauseFactor(), 1.0f);
  EXPECT_EQ(view->fieldOfView, camera->startFov);
  // Two actions and two slow motions: the detection's, which ran out before
  // the strike, and the impact's.
  EXPECT_EQ(actionsStarted, 2);
  EXPECT_EQ(actionsEnded, 2);
  EXPECT_EQ(slowStarted, 2);
  EXPECT_EQ(slowEnded, 2);

  // A stopped bullet stays inert.
  Frames(30);
  EXPECT_EQ(soldier->points.size(), 1u);
  EXPECT_EQ(bullet->hitCount, 1);
}

// Along one line: a plain box, an "Unhittable" receiver, a trigger receiver,
// a wall receiver off the target layer, and a target behind it.
TEST_F(BulletTest, StrikesTheFirstSolidReceiverAndFliesThroughTheRest) {
  SceneObject* plain = world.CreateObject("Plain");
  plain->GetTransform().SetPosition({0, 0, 20});
  plain->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  RecordingReceiver* spent = Target("Spent", {0, 0, 30});
  spent->Object().SetTag(std::string(Bullet::kUnhittableTag));
  RecordingReceiver* zone = Target("Zone", {0, 0, 40});
  zone->Object().GetComponent<BoxCollider>()->SetIsTrigger(true);
  RecordingReceiver* wall = Target("Wall", {0, 0, 60}, kDefaultLayer);
  std::vector<std::string> order;
  wall->log = &order;
  auto* second = wall->Object().AddComponent<RecordingReceiver>();
  second->log = &order;
  auto* disabled = wall->Object().AddComponent<RecordingReceiver>();
  disabled->SetEnabled(false);
  RecordingReceiver* soldier = Target("Soldier", {0, 0, 80});

  Bullet* bullet = Fire();
  RunUntil(2, [&] { return Landed(bullet); });
  EXPECT_TRUE(Landed(bullet));
  EXPECT_TRUE(spent->points.empty());
  EXPECT_TRUE(zone->points.empty());
  EXPECT_TRUE(soldier->points.empty());
  EXPECT_EQ(order, (std::vector<std::string>{"Wall#1", "Wall#1"}));
  EXPECT_TRUE(disabled->points.empty());
  EXPECT_TRUE(Approximately(bullet->GetTransform().Position(), {0, 0, 59}, 1e-3f));
  // A wall is no target: the camera heard of the shot and nothing else.
  EXPECT_EQ(preset->events, (std::vector<std::string>{"Shoot"}));
  EXPECT_FALSE(camera->touchDisabled);
}

// Found by neither probe until it steps in front: the running probe sees it
// first, then the strike.
TEST_F(BulletTest, TheRunningProbeFindsATargetTheLongProbeMissed) {
  RecordingReceiver* runner = Target("Runner", {10, 0, 200});
  Bullet* bullet = Fire({0, 0, 0}, 100);
  bullet->probeLength = 20;
  world.StepFrame(1.0 / 60.0);
  EXPECT_EQ(preset->events, (std::vector<std::string>{"Shoot"}));
  runner->GetTransform().SetPosition({0, 0, 60});
  RunUntil(2, [&] { return Landed(bullet); });
  EXPECT_EQ(preset->events, (std::vector<std::string>{"Shoot", "TargetDetected", "TargetHited"}));
  EXPECT_EQ(runner->points.size(), 1u);
}

TEST_F(BulletTest, WindCarriesTheBulletAside) {
  world.CreateObject("Environment")->AddComponent<BulletTimeEnvironment>()->wind = {10, 0, 0};
  camera->presets.clear();
  LogCapture capture;
  Bullet* bullet = Fire({0, 0, 0}, 100);
  Frames(1, 0.02);  // fired
  Frames(50, 0.02);
  // One second of flight: 100 forward, 10 aside, facing along the flight.
  EXPECT_NEAR(bullet->GetTransform().Position().z, 100.0f, 2.5f);
  EXPECT_NEAR(bullet->GetTransform().Position().x, 10.0f, 0.3f);
  EXPECT_TRUE(Approximately(bullet->Forward(), Normalized(Vec3{10, 0, 100}), 1e-3f));
  EXPECT_TRUE(Approximately(bullet->Velocity(), {10, 0, 100}, 1e-3f));
  // With no preset the shot is not followed, and that is said once.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no preset at index 0"));
}

// The rifle gives the bullet template's body a velocity; the bullet takes
// it as its own flight and keeps the body from falling.
TEST_F(BulletTest, ARigidBodyVelocityBecomesTheBulletsFlight) {
  Target("Soldier", {0, 0, 30});
  camera->presets.clear();  // no slow motion
  LogCapture capture;
  SceneObject* o = world.CreateObject("Bullet");
  auto* bullet = o->AddComponent<Bullet>();
  o->AddComponent<SphereCollider>()->SetRadius(0.05f);
  auto* body = o->AddComponent<Rigidbody>();
  body->SetVelocity({0, 0, 50});
  world.StepFrame(0.02);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_NEAR(bullet->speed, 50.0f, 1e-3f);
  Frames(20, 0.02);
  EXPECT_NEAR(o->GetTransform().Position().y, 0.0f, 1e-4f);
  EXPECT_GT(o->GetTransform().Position().z, 15.0f);
  // Its own collider is flown through, the soldier's is struck, even though
  // a step ends exactly on its face.
  RunUntil(2, [&] { return Landed(bullet); });
  EXPECT_EQ(bullet->hitCount, 1);
  EXPECT_NEAR(o->GetTransform().Position().z, 29.0f, 1e-3f);
}

// A receiver that destroys the bullet and another receiver: nothing is
// called on what is gone.
TEST_F(BulletTest, HandlingThatDestroysThingsIsSafe) {
  struct Destroyer : HitReceiver {
    void OnHit(const RaycastHit& hit, Bullet& bullet) override {
      GetWorld().Destroy(&bullet.Object());
      if (victim != nullptr) GetWorld().Destroy(victim);
      HitReceiver::OnHit(hit, bullet);
    }
    Component* victim = nullptr;
  };
  std::vector<std::string> order;
  RecordingReceiver* soldier = Target("Soldier", {0, 0, 20});
  soldier->log = &order;
  auto* destroyer = soldier->Object().AddComponent<Destroyer>();
  auto* after = soldier->Object().AddComponent<RecordingReceiver>();
  after->log = &order;
  destroyer->victim = after;
  const Ref<Bullet> bullet(Fire());
  RunUntil(1, [&] { return !bullet; });
  EXPECT_FALSE(bullet);
  EXPECT_EQ(order, (std::vector<std::string>{"Soldier#1"}));  // the first receiver only
  Frames(3);
  EXPECT_EQ(order.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
