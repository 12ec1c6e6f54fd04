#pragma once
// A headless yard for soldier tests: the game's own content (the soldier,
// its bullet and dead body), a flat ground with a navigation surface, the
// player standing at the origin, and a spawner that makes nothing itself
// (its soldiers are placed with Place) but lends them its points.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "persistence/PlayerData.h"

namespace soldier_testing {

class SoldierYard : public ::testing::Test {
 protected:
  void SetUp() override {
    content = &world.AddService(std::make_unique<engine::ContentService>(
        world, MakeGameRegistry(), SNIPER_SOURCE_DIR "/content"));
    Managers::PlayerData::Install(store);

    engine::SceneObject* ground = world.CreateObject("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({120, 1, 120});
    engine::NavSurface* surface =
        world.CreateObject("Navigation")->AddComponent<engine::NavSurface>();
    surface->settings.layers = engine::LayerMask::Of(engine::kDefaultLayer);
    surface->settings.cellSize = 0.5f;
    surface->BuildNavMesh();

    player = world.CreateObject("Player");
    player->SetTag("Player");

    engine::SceneObject* group = world.CreateObject("Group");
    spawner = world.CreateObject("Spawner", group)->AddComponent<Controller::EnemySpawner>();
    spawner->PlayerEnter = false;  // nothing to make: its template list is empty
    Step(1);
  }
  void TearDown() override { Managers::PlayerData::Uninstall(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.StepFrame(1.0 / 60.0);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  // A marker for the spawner's point lists.
  engine::Ref<engine::SceneObject> Point(engine::Vec3 at) {
    engine::SceneObject* p = world.CreateObject("Point");
    p->GetTransform().SetPosition(at);
    return engine::Ref<engine::SceneObject>(p);
  }

  // A soldier from the game's template, standing at `at` under the spawner.
  Controller::EnemyAdvanced* Place(engine::Vec3 at, std::int32_t state = 0) {
    engine::SceneObject* soldier = content->Instantiate("Targets/Soldier", &spawner->Object());
    EXPECT_NE(soldier, nullptr);
    soldier->GetTransform().SetPosition(at);
    auto* brain = soldier->GetComponent<Controller::EnemyAdvanced>();
    brain->state = state;
    return brain;
  }

  engine::World world;
  engine::MemoryPreferenceStore store;
  engine::ContentService* content = nullptr;
  engine::SceneObject* player = nullptr;
  Controller::EnemySpawner* spawner = nullptr;
};

}  // namespace soldier_testing
