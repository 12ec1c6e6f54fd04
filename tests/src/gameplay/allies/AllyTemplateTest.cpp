/*
 * Fires a bullet along +z at a soldier 20 m away and checks who is hit, using the game's real
 * content folder instead of templates written by the test. The fixture builds the world and the
 * soldier, and Fire() creates a bullet and steps frames until it stops. The two tests differ in
 * whether an ally stands halfway, at z = 10.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "gameplay/enemies/DamageManager.h"
#include "persistence/PlayerData.h"

namespace {

// The game's own ally and soldier templates, a soldier 20 m down +z and a
// bullet fired at his chest, with or without the ally standing in the way.
class AllyInTheWay : public ::testing::Test {
 protected:
  AllyInTheWay() {
    Managers::PlayerData::Install(store);
    content = &world->AddService(
        std::make_unique<engine::ContentService>(*world, MakeGameRegistry(), SNIPER_CONTENT_DIR));
    soldier = content->Instantiate("Targets/Soldier");
    soldier->GetTransform().SetPositionAndRotation({0, 0, 20}, engine::Quat::Euler(0, 180, 0));
    health = soldier->GetComponent<Controller::DamageManager>();
  }
  // The world goes first, so its components are torn down while the player data is still
  // installed.
  ~AllyInTheWay() override {
    world.reset();
    Managers::PlayerData::Uninstall();
  }
  // Fires from 1.1 m up at the origin; true when the bullet struck something.
  bool Fire() {
    engine::SceneObject* o = world->CreateObject("Bullet");
    const engine::Vec3 from{0, 1.1f, 0};
    o->GetTransform().SetPositionAndRotation(
        from, engine::Quat::LookRotation(engine::Vec3{0, 1.1f, 20} - from));
    bullet = o->AddComponent<engine::Bullet>();
    bullet->damage = 30;
    bullet->speed = 400;
    // At 400 units a second the 20 m take 0.05 s, about 6 frames. The cap of 240 frames, or 2 s,
    // ends the loop for a bullet that hits nothing.
    for (int i = 0; i < 240 && !(bullet->IsFired() && !bullet->IsFlying()); ++i)
      world->StepFrame(1.0 / 120.0);
    return bullet->IsFired() && !bullet->IsFlying();
  }
  engine::MemoryPreferenceStore store;
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::ContentService* content = nullptr;
  engine::SceneObject* soldier = nullptr;
  Controller::DamageManager* health = nullptr;
  engine::Bullet* bullet = nullptr;
};

TEST_F(AllyInTheWay, TheBulletStopsAtTheAllyAndHarmsNoOne) {
  ASSERT_NE(health, nullptr);
  const int hp = health->hp;
  engine::SceneObject* ally = content->Instantiate("Allies/AllyGuard");
  ASSERT_NE(ally, nullptr);
  ally->GetTransform().SetPosition({0, 0, 10});
  world->StepFrame(1.0 / 120.0);
  ASSERT_TRUE(Fire());
  EXPECT_NEAR(bullet->GetTransform().Position().z, 10.0f, 1.0f) << "stopped at the ally";
  EXPECT_EQ(health->hp, hp);
  EXPECT_TRUE(ally->ActiveInHierarchy());
}

// The control for the test above: without it, a shot that simply missed the soldier would also
// leave his hp unchanged.
TEST_F(AllyInTheWay, WithoutTheAllyTheSameShotHitsTheSoldier) {
  const int hp = health->hp;
  world->StepFrame(1.0 / 120.0);
  ASSERT_TRUE(Fire());
  EXPECT_LT(health->hp, hp);
}

}  // namespace
