#pragma once
// A physics world with an action camera, a preset that records the bullet's
// events and plays a shot the way the game's follow preset does, receivers
// that record their hits, and helpers that place targets and fire bullets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/CameraPreset.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine::testing {

// Follows a detected shot in slow motion and shows its impact.
class RecordingPreset : public CameraPreset {
 public:
  void Shoot(Bullet& bullet) override {
    events.push_back("Shoot");
    actionCamera->inAction = false;
    actionCamera->LookAt(&bullet.Object());
    actionCamera->Place(bullet.GetTransform().Position(), false);
    CameraPreset::Shoot(bullet);
  }
  void FirstDetected(Bullet& bullet, SceneObject* target, Vec3 point) override {
    events.push_back("FirstDetected");
    found.push_back(target != nullptr ? target->Name() : "-");
    ActionCamera& camera = *actionCamera;
    if (!camera.inAction) {
      camera.LookAt(&bullet.Object());
      camera.StartAction(1.25f);
      camera.SlowTime(0.05f, 1.25f);
      camera.follow = true;
      camera.ChangeFov(25, 0.025f);
    }
    CameraPreset::FirstDetected(bullet, target, point);
  }
  void TargetDetected(Bullet& bullet, SceneObject* target, Vec3 point) override {
    events.push_back("TargetDetected");
    found.push_back(target != nullptr ? target->Name() : "-");
    CameraPreset::TargetDetected(bullet, target, point);
  }
  void TargetHited(Bullet& bullet, SceneObject* target, Vec3 point) override {
    events.push_back("TargetHited");
    found.push_back(target != nullptr ? target->Name() : "-");
    hitPoint = point;
    ActionCamera& camera = *actionCamera;
    if (camera.target == &bullet.Object()) camera.LookAt(nullptr);
    camera.StartAction(2);
    camera.SlowTime(0.1f, 2);
    camera.follow = false;
    camera.Place(point - bullet.Forward() * 5, true);
    camera.SetLookAtPoint(point);
    CameraPreset::TargetHited(bullet, target, point);
  }

  std::vector<std::string> events;
  std::vector<std::string> found;
  Vec3 hitPoint{};
};

// Records its hits, then shows the impact effects as every receiver does.
class RecordingReceiver : public HitReceiver {
 public:
  void OnHit(const RaycastHit& hit, Bullet& bullet) override {
    points.push_back(hit.point);
    damages.push_back(bullet.damage);
    hitCountsSeen.push_back(HitCount());
    if (log != nullptr) log->push_back(Object().Name() + "#" + std::to_string(points.size()));
    HitReceiver::OnHit(hit, bullet);
  }
  std::vector<Vec3> points;
  std::vector<std::int32_t> damages;
  std::vector<int> hitCountsSeen;
  std::vector<std::string>* log = nullptr;
};

class BulletTimeFixture : public ::testing::Test {
 protected:
  BulletTimeFixture() : physics(Physics(world)) {
    SceneObject* camObject = world.CreateObject("ActionCamera");
    view = camObject->AddComponent<Camera>();
    camera = camObject->AddComponent<ActionCamera>();
    preset = world.CreateObject("Presets")->AddComponent<RecordingPreset>();
    camera->presets.emplace_back(preset);
    camera->actionStarted.Add([this] { ++actionsStarted; });
    camera->actionEnded.Add([this] { ++actionsEnded; });
    camera->slowMotionStarted.Add([this] { ++slowStarted; });
    camera->slowMotionEnded.Add([this] { ++slowEnded; });
  }

  // A box of `size` at `at` with a recording receiver (on the target layer
  // unless told otherwise).
  RecordingReceiver* Target(const char* name, Vec3 at, int layer = kTargetLayer,
                            Vec3 size = {2, 2, 2}) {
    SceneObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o->AddComponent<RecordingReceiver>();
  }
  // A bullet at `at` flying along +z.
  Bullet* Fire(Vec3 at = {}, float speed = 400) {
    SceneObject* o = world.CreateObject("Bullet");
    o->GetTransform().SetPosition(at);
    auto* bullet = o->AddComponent<Bullet>();
    bullet->speed = speed;
    return bullet;
  }
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) world.StepFrame(seconds);
  }
  // Frames of 1/60 s until `done`, at most `seconds` of real time.
  template <typename Done>
  double RunUntil(double seconds, Done done) {
    double t = 0;
    while (t < seconds && !done()) {
      world.StepFrame(1.0 / 60.0);
      t += 1.0 / 60.0;
    }
    return t;
  }
  // Fired and stopped at what it struck.
  static bool Landed(const Bullet* bullet) { return bullet->IsFired() && !bullet->IsFlying(); }
  float EffectFactor() const { return world.GetTime().EffectFactor(); }

  World world;
  PhysicsWorld& physics;
  Camera* view = nullptr;
  ActionCamera* camera = nullptr;
  RecordingPreset* preset = nullptr;
  int actionsStarted = 0;
  int actionsEnded = 0;
  int slowStarted = 0;
  int slowEnded = 0;
};

}  // namespace engine::testing
