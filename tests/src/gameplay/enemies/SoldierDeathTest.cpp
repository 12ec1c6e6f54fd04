/*
 * Follows a soldier's death from the hit to the removal of the dead body that replaces it. Damage
 * comes from a real bullet in the first test and straight from ApplyDamage in the others. The
 * living soldier is switched off, then destroyed, while a separate object named SoldierDeadBody
 * takes over its place, pose and attached effects. The tests check that copy, the bullet camera's
 * new target and the parent the body is put under.
 */
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"

namespace {

using Controller::DamageManager;
using Controller::EnemyAdvanced;
using soldier_testing::SoldierYard;

class SoldierDeath : public SoldierYard {
 protected:
  // A rifle bullet from the player's side, straight along +z at `height`.
  void Fire(float height, std::int32_t damage) {
    // Starts at x = 0 and z = 2, so it hits only what stands on the z axis; the soldier at z = 20
    // is 18 units further on.
    engine::SceneObject* o = world.CreateObject("Bullet");
    o->GetTransform().SetPosition({0, height, 2});
    auto* bullet = o->AddComponent<engine::Bullet>();
    bullet->damage = damage;
  }
  // Looks the body up by name on every call, so it gives null before the death and again once the
  // body's lifetime is over.
  engine::SceneObject* DeadBody() const { return world.Find("SoldierDeadBody"); }
};

TEST_F(SoldierDeath, AHeadShotOfTheDefaultRifleFellsASoldierAndItsBodyLiesInItsPlace) {
  EnemyAdvanced* soldier = Place({0, 0, 20}, /*state=*/1);  // holds its ground
  // The soldier is destroyed during the test, so its end is read through a handle that turns
  // false, not through the raw pointer.
  const engine::Ref<engine::SceneObject> living(&soldier->Object());
  auto* health = soldier->GetComponent<DamageManager>();
  Step(2);
  engine::SceneObject* head = living->FindChild("Head");
  ASSERT_NE(head, nullptr);
  // Noted while the soldier is alive, because the living head is gone by the time the dead body's
  // head is compared with it.
  const engine::Vec3 headAt = head->GetTransform().LocalPosition();
  // The living parts stand in their own places, and an effect hangs on the
  // body: the dead body takes both.
  living->FindChild("Body")->GetTransform().SetLocalEulerAngles({0, 30, 0});
  world.CreateObject("FX", living->FindChild("Body"));
  const engine::Vec3 at = living->GetTransform().Position();

  Fire(head->GetTransform().Position().y, 70);
  // Six frames: long enough for the bullet to arrive, short enough that the soldier is only
  // switched off and not yet destroyed. That is why its health component can still be read here.
  StepSeconds(0.1);
  ASSERT_TRUE(living);
  EXPECT_FALSE(living->ActiveSelf());
  EXPECT_EQ(health->hp, 0);
  EXPECT_EQ(health->deadsuffix, 1);  // the head's code
  StepSeconds(0.15);
  EXPECT_FALSE(living);  // removed 0.1 s after its death

  engine::SceneObject* body = DeadBody();
  ASSERT_NE(body, nullptr);  // no enemy container, no level: at the scene's root
  EXPECT_LT(engine::Distance(body->GetTransform().Position(), at), 0.01f);
  EXPECT_NEAR(body->FindChild("Body")->GetTransform().LocalEulerAngles().y, 30.0f, 0.01f);
  // The effect was hung on the living body part, so it has to turn up under the part of the same
  // name in the dead body and not be lost with the soldier.
  EXPECT_NE(body->FindChild("Body/FX"), nullptr);
  EXPECT_EQ(body->FindChild("Head")->GetTransform().LocalPosition(), headAt);
  StepSeconds(5.0);  // its lifetime
  EXPECT_EQ(DeadBody(), nullptr);
}

TEST_F(SoldierDeath, TheStruckPartOfTheBodyBecomesTheBulletCamerasTarget) {
  auto* camera = world.CreateObject("BulletCamera")->AddComponent<engine::ActionCamera>();
  EnemyAdvanced* soldier = Place({0, 0, 20});
  Step();
  // Names the struck part directly, so the test does not depend on where a bullet lands.
  soldier->GetComponent<DamageManager>()->ApplyDamage(100, {}, soldier->Object().FindChild("Body"),
                                                      20, 0);
  Step(4);
  ASSERT_NE(DeadBody(), nullptr);
  // The camera must follow the matching part of the dead body; the living part that was hit is
  // destroyed shortly after.
  EXPECT_EQ(camera->target.Get(), DeadBody()->FindChild("Body"));
}

TEST_F(SoldierDeath, DeadBodiesGoUnderTheEnemyContainerElseTheLevel) {
  auto* levels = world.CreateObject("Levels")->AddComponent<Managers::LevelManager>();
  Managers::LevelManager::Instance();  // recorded, as the game does at start
  engine::SceneObject* levelRoot = world.CreateObject("Level");
  levels->SetCurrentLevel(levelRoot->AddComponent<Behaviours::LevelBehaviour>());
  // The first pass has only a level, so the body goes under the level's root. The second adds an
  // enemy container, which then takes precedence although the level is still there.
  for (bool container : {false, true}) {
    SCOPED_TRACE(container ? "container" : "level");
    engine::SceneObject* enemies = nullptr;
    if (container) {
      enemies = world.CreateObject("Enemies", levelRoot);
      // Inactive until its group list is filled, so the controller does not start with an empty
      // one.
      enemies->SetActive(false);
      auto* controller = enemies->AddComponent<Controller::EnemyController>();
      controller->enemyPosList.emplace_back(spawner->Object().Parent());
      enemies->SetActive(true);
    }
    EnemyAdvanced* soldier = Place({0, 0, 20});
    Step();
    soldier->GetComponent<DamageManager>()->ApplyDamage(100, {}, nullptr, 20);
    Step(4);
    engine::SceneObject* body = nullptr;
    engine::SceneObject* parent = container ? enemies : levelRoot;
    // Searches the direct children of the expected parent, since a search of the whole world would
    // also accept a body in the wrong place.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      if (parent->Child(i)->Name() == "SoldierDeadBody") body = parent->Child(i);
    }
    EXPECT_NE(body, nullptr);
    if (body != nullptr) world.Destroy(body);
  }
}

}  // namespace
