// The packages' components declared in content files: every designer-set
// field arrives, references resolve inside the file, and a waypoint's
// callback list bound in the file calls the mover's own operation.

#include <gtest/gtest.h>

#include <memory>

#include "content/TempContent.h"
#include "engine/content/ContentService.h"
#include "engine/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/packages/bullettime/CameraPreset.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/packages/waypoints/Spline.h"
#include "engine/packages/waypoints/SplineMover.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/packages/waypoints/WaypointPath.h"

namespace engine::testing {
namespace {

// Writes three templates into a temporary content folder, builds a world whose content service
// reads that folder, and instantiates the level and the bullet by name. Values are compared
// straight after each instantiation, before any frame runs, so they show what loading alone
// produced. Only then does the world step, to prove that the callback bound in the content really
// pauses the runner and lets it go again. The files have to exist before their templates are
// instantiated, and the component types have to be registered before the registry is moved into
// the service.
TEST(PackagesContentTest, EveryPackageComponentCanBeDeclaredInContent) {
  TempContent content;
  content.Write("templates/Effects/Spark.json", R"({"objects": [{"name": "Spark"}]})");
  content.Write("templates/Weapons/Bullet.json", R"({"objects": [{"name": "Bullet",
    "components": [{"type": "Bullet", "fields": {"speed": 300, "damage": 50,
      "hitForce": 20, "detectionRange": 500, "probeLength": 10}}]}]})");
  // References are object paths starting at the root's name, and may point forward or in a circle:
  // Cam names Presets, declared after it, and Presets names Cam back. Resolving them therefore
  // can't depend on declaration order. The outer waypointEvents array holds one callback list per
  // waypoint, so B's empty list keeps the second place.
  content.Write("templates/LevelPrefabs/Level.json", R"({"objects": [{"name": "Level",
    "children": [
      {"name": "Route", "components": [{"type": "WaypointPath",
         "fields": {"waypoints": ["Level/Route/A", "Level/Route/B"]}}],
       "children": [{"name": "A"}, {"name": "B", "position": [0, 0, 8]}]},
      {"name": "Runner", "components": [{"type": "WaypointMover", "fields": {
         "path": "Level/Route", "speed": 6, "reachRadius": 0.25, "moveOnStart": true,
         "waypointEvents": [
           [{"target": "Level/Runner", "operation": "Pause", "argument": 2}],
           []]}}]},
      {"name": "Road", "components": [{"type": "Spline",
         "fields": {"points": [[0, 0, 0], [0, 0, 20]], "closed": false}}]},
      {"name": "Truck", "components": [{"type": "SplineMover",
         "fields": {"spline": "Level/Road", "speed": 2, "orientToPath": false}}]},
      {"name": "Cam", "components": [{"type": "ActionCamera", "fields": {
         "startFov": 50, "fovSpeed": 0.2, "presets": ["Level/Presets"], "presetIndex": 0,
         "collision": true, "length": 2, "lengthMultiplier": 0.01,
         "cameraOffset": [0, 1, -2]}}]},
      {"name": "Presets", "components": [{"type": "CameraPreset",
         "fields": {"actionCamera": "Level/Cam"}}]},
      {"name": "Target", "layer": 3, "components": [
         {"type": "HitReceiver", "fields": {
           "effects": [{"effect": "Effects/Spark", "duration": 1}],
           "doubleHitEffect": {"effect": null},
           "hitSounds": ["ImpactBody"], "suffix": 1}},
         {"type": "BulletTimeEnvironment", "fields": {"wind": [1, 0, 0]}}]}
    ]}]})");

  World world;
  auto registry = std::make_unique<ComponentRegistry>();
  RegisterEngineComponents(*registry);
  auto& service = world.AddService(
      std::make_unique<ContentService>(world, std::move(registry), content.Root()));
  // Starts before the instantiation so that messages logged while components are created are
  // captured too.
  LogCapture capture;
  SceneObject* level = service.Instantiate("LevelPrefabs/Level");
  // Fatal, because everything below dereferences the level.
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);

  auto* runner = level->FindChild("Runner")->GetComponent<WaypointMover>();
  // The content names only the object; the typed reference ends up at the WaypointPath component
  // on it.
  EXPECT_EQ(runner->path.Get(), level->FindChild("Route")->GetComponent<WaypointPath>());
  EXPECT_EQ(runner->WaypointCount(), 2);
  EXPECT_EQ(runner->speed, 6.0f);
  EXPECT_EQ(runner->reachRadius, 0.25f);
  ASSERT_EQ(runner->waypointEvents.size(), 2u);
  EXPECT_EQ(runner->waypointEvents[0].Count(), 1u);

  auto* truck = level->FindChild("Truck")->GetComponent<SplineMover>();
  EXPECT_EQ(truck->spline.Get(), level->FindChild("Road")->GetComponent<Spline>());
  EXPECT_EQ(truck->Speed(), 2.0f);
  EXPECT_FALSE(truck->orientToPath);

  auto* cam = level->FindChild("Cam")->GetComponent<ActionCamera>();
  EXPECT_EQ(cam->startFov, 50.0f);
  // The content never sets targetFov; it has to take the declared startFov, or the view would have
  // a different value to ease toward.
  EXPECT_EQ(cam->targetFov, 50.0f);
  EXPECT_EQ(cam->fovSpeed, 0.2f);
  ASSERT_EQ(cam->presets.size(), 1u);
  EXPECT_EQ(cam->CurrentPreset(), level->FindChild("Presets")->GetComponent<CameraPreset>());
  // Closes the circle between camera and preset.
  EXPECT_EQ(cam->CurrentPreset()->actionCamera.Get(), cam);
  EXPECT_TRUE(cam->collision);
  EXPECT_EQ(cam->cameraOffset, (Vec3{0, 1, -2}));
  // No Camera on its object: said once, when it is created.
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no Camera on this object"));

  SceneObject* target = level->FindChild("Target");
  auto* receiver = target->GetComponent<HitReceiver>();
  ASSERT_EQ(receiver->effects.size(), 1u);
  // The reference keeps the template's name as written, relative to the templates folder and
  // without the extension.
  EXPECT_EQ(receiver->effects[0].effect.Name(), "Effects/Spark");
  EXPECT_EQ(receiver->effects[0].duration, 1.0f);
  // An explicit null leaves the reference unset.
  EXPECT_FALSE(receiver->doubleHitEffect.effect.IsSet());
  EXPECT_EQ(receiver->hitSounds, (std::vector<std::string>{"ImpactBody"}));
  EXPECT_EQ(receiver->suffix, 1);
  EXPECT_EQ(target->GetComponent<BulletTimeEnvironment>()->wind, (Vec3{1, 0, 0}));

  SceneObject* shot = service.Instantiate("Weapons/Bullet");
  ASSERT_NE(shot, nullptr);
  auto* bullet = shot->GetComponent<Bullet>();
  EXPECT_EQ(bullet->speed, 300.0f);
  EXPECT_EQ(bullet->damage, 50);
  EXPECT_EQ(bullet->hitForce, 20);
  EXPECT_EQ(bullet->detectionRange, 500.0f);
  EXPECT_EQ(bullet->probeLength, 10.0f);
  // Removed before the first step, since a bullet fires on its first frame and this one is here
  // only for its fields.
  world.Destroy(shot);

  // The runner stands on A: reaching it runs the bound Pause(2).
  world.StepFrame(1.0 / 60.0);
  // The index already points at B while the runner is paused, so the pause holds back the
  // movement, not the advance to the next waypoint.
  EXPECT_EQ(runner->CurrentWaypointIndex(), 1);
  EXPECT_EQ(runner->State(), WaypointMoverState::Paused);
  // 150 frames are 2.5 s: about 2 s go to the pause, and the remaining 0.5 s at speed 6 carry the
  // runner about 3 units. That passes the bound of 2 below yet stays short of B at 8, so the state
  // is still Moving.
  for (int i = 0; i < 150; ++i) world.StepFrame(1.0 / 60.0);
  EXPECT_EQ(runner->State(), WaypointMoverState::Moving);
  EXPECT_GT(runner->GetTransform().Position().z, 2.0f);
}

}  // namespace
}  // namespace engine::testing
