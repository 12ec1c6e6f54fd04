/*
 * Shoots explosive and falling props with the kit's bullets, or lets them collide, and checks what
 * each blast leaves behind: health, money, thrown bodies, spawned effects and removed objects. The
 * first fixture builds props by hand so that distances and damage can be worked out exactly, while
 * the second places the game's own templates in a world of its own. A test places its objects,
 * runs at least one frame so that components can link up, then shoots and reads the result. A
 * barrel may be destroyed by its own explosion, so tests hold an engine::Ref to one whose removal
 * they check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "HitsFixture.h"
#include "engine/content/ContentService.h"
#include "engine/core/SafeInt.h"
#include "engine/input/Input.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/hazards/ExplosionMine.h"
#include "gameplay/hazards/ExplosionMulti.h"
#include "gameplay/hazards/ExplosionObjects.h"
#include "gameplay/hits/Hit_Box.h"
#include "gameplay/props/CpiExplode.h"
#include "gameplay/props/FallingObstacles.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "startup/AppEnvironment.h"

namespace {

using Behaviours::ExplosionMine;
using Behaviours::ExplosionMulti;
using Behaviours::ExplosionObjects;

// Explosives, mines and falling props in the shot's world. A barrel here is
// the fuel barrel's make-up: a collider and a kinematic rigid body on the
// target layer, health 1, radius 6, power 60 (120 damage).
class Explosives : public hits_testing::HitsFixture {
 protected:
  // The effect template has exactly one MeshRenderer and the props built here have none, so
  // counting renderers counts the effects alive.
  Explosives() {
    w.WriteTemplate("Fx",
                    R"({"objects": [{"name": "Fx", "components": [{"type": "MeshRenderer"}]}]})");
    fx = w.content->Library().LoadTemplate("Fx");
  }

  // Pass withBody = false for a barrel that must outlive its explosion: the chain finds barrels by
  // their rigid body, so without one the barrel is neither paid for nor removed at once. The body
  // is kinematic so that the barrel stays where it was placed, as most tests here have no ground.
  ExplosionObjects* PlaceBarrel(const std::string& name, engine::Vec3 at, bool withBody = true) {
    engine::SceneObject* barrel = world.CreateObject(name);
    barrel->SetLayer(engine::kTargetLayer);
    barrel->GetTransform().SetPosition(at);
    barrel->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.9f, 0.6f});
    if (withBody) barrel->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* explosive = barrel->AddComponent<ExplosionObjects>();
    explosive->explosionEffects = {engine::TemplateRef(fx)};
    explosive->radius = 6;
    explosive->radiusexp = 9;
    explosive->explosionPower = 60;
    explosive->health = 1;
    return explosive;
  }

  // The crate starts kinematic, so finding it non-kinematic later shows that a blast released it.
  engine::Rigidbody* PlaceCrate(engine::Vec3 at) {
    engine::SceneObject* crate = world.CreateObject("Crate");
    crate->GetTransform().SetPosition(at);
    crate->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    return body;
  }

  // The shot starts at z = 0 with the target's own x and y and flies straight along z, so keep
  // that line free of other colliders. The target may be destroyed by the time this returns; use a
  // Ref afterwards unless it is known to survive.
  void Shoot(const engine::SceneObject& target, int damage = 100) {
    const engine::Vec3 at = target.GetTransform().Position();
    Land(Fire({at.x, at.y, 0.0f}, at, damage));
  }

  std::size_t Effects() const { return world.FindObjectsOfType<engine::MeshRenderer>().size(); }

  std::shared_ptr<const engine::ObjectTemplate> fx;
};

// Each exploding barrel pays 200. BarrelB stands about 4.1 units from BarrelA, inside the radius
// of 6, while BarrelC is 20 away and Away is 12 away. The blast takes 120, so soldiers with 70 die
// and Tough goes from 130 to 10; a second strike from either barrel would kill him.
TEST_F(Explosives, AShotBarrelKillsTheSoldiersBesideItThrowsBodiesPaysAndSetsOffABarrelInReach) {
  ExplosionObjects* barrel = PlaceBarrel("BarrelA", {0, 0.5f, 30});
  ExplosionObjects* near = PlaceBarrel("BarrelB", {4, 0.5f, 31});
  ExplosionObjects* far = PlaceBarrel("BarrelC", {20, 0.5f, 30});
  // Turns false once the barrel is destroyed, which the raw pointer could not show.
  const engine::Ref<ExplosionObjects> nearby = near;
  hits_testing::Soldier a = PlaceSoldier("A", {2, 0, 32}, 70);
  hits_testing::Soldier b = PlaceSoldier("B", {-2, 0, 31}, 70);
  // Head and body both inside the radius: struck once, so it lives.
  hits_testing::Soldier tough = PlaceSoldier("Tough", {-1, 0, 33}, 130);
  hits_testing::Soldier away = PlaceSoldier("Away", {12, 0, 30}, 70);
  engine::Rigidbody* crate = PlaceCrate({-3, 0.5f, 29});
  w.Step();

  Shoot(barrel->Object());
  EXPECT_EQ(victory->ExMoney.Value(), 400) << "the shot barrel and the one it set off";
  EXPECT_LE(a.health->hp, 0);
  EXPECT_LE(b.health->hp, 0);
  EXPECT_EQ(tough.health->hp, 10);
  EXPECT_EQ(away.health->hp, 70);
  EXPECT_FALSE(nearby) << "set off by chain: gone at once";
  EXPECT_EQ(far->CurrentStage(), ExplosionObjects::Stage::Intact);
  EXPECT_FALSE(crate->IsKinematic());
  EXPECT_EQ(crate->Object().Parent(), nullptr);
  EXPECT_GT(crate->Velocity().y, 1.0f) << "thrown upward";
  EXPECT_EQ(Effects(), 3u) << "the blast's, its own chain's and the neighbour's";

  w.StepSeconds(0.2);
  EXPECT_EQ(world.Find("A"), nullptr) << "dead";
  // With the 0.2 s above, this is 5.7 s after the blast, past the 5 s that thrown bodies last; the
  // effects have to be gone by then too.
  w.StepSeconds(5.5);
  EXPECT_EQ(world.Find("Crate"), nullptr) << "thrown bodies go after 5 s";
  EXPECT_EQ(Effects(), 0u);
}

// Covers the damage formula first, then a barrel without a rigid body, whose explosion can be
// looked at before it disappears.
TEST_F(Explosives, AnExplosiveGoesOffOnceAndTakesTwiceItsTruncatedPowerAsDamage) {
  struct Case {
    float power;
    std::int32_t damage;
  };
  // The power is truncated before it is doubled: 250.7 becomes 250 and then 500, where doubling
  // first would give 501. In the same way 0.4 gives 0, and 3e9, too large for 32 bits, ends at the
  // largest int32 instead of wrapping.
  for (Case c :
       {Case{250.7f, 500}, Case{60.0f, 120}, Case{0.4f, 0}, Case{3e9f, engine::kInt32Max}}) {
    ExplosionObjects* barrel = PlaceBarrel("Barrel", {0, 0, 0}, false);
    barrel->explosionPower = c.power;
    EXPECT_EQ(barrel->BlastDamage(), c.damage) << c.power;
    world.Destroy(&barrel->Object());
  }
  // Without a rigid body nothing sets off its chain: no money, and it stays 2 s.
  ExplosionObjects* bare = PlaceBarrel("Bare", {0, 0.5f, 30}, false);
  // Two shots of 60 are needed: the first leaves 40 and the second takes the health to -20, which
  // sets the barrel off.
  bare->health = 100;
  hits_testing::Soldier s = PlaceSoldier("S", {1, 0, 31}, 300);
  w.Step();
  Shoot(bare->Object(), 60);  // 60 of 100
  EXPECT_EQ(bare->CurrentStage(), ExplosionObjects::Stage::Intact);
  Shoot(bare->Object(), 60);
  EXPECT_EQ(bare->CurrentStage(), ExplosionObjects::Stage::Exploded);
  // 300 less one blast of 120.
  EXPECT_EQ(s.health->hp, 180);
  // Neither a direct call nor another shot may repeat the explosion: health stays at 180 and there
  // is still a single effect. The pointer is still valid because this barrel stays for 2 s.
  bare->Explode();
  Shoot(bare->Object());  // only the kit's handling
  EXPECT_EQ(s.health->hp, 180);
  EXPECT_EQ(Effects(), 1u);
  EXPECT_EQ(victory->ExMoney.Value(), 0);
  w.StepSeconds(2.1);
  EXPECT_EQ(world.Find("Bare"), nullptr);
}

// A hit on a grouped barrel only takes it off the group's count, although 100 damage far exceeds
// its health of 1. The hit that brings the count to 0 explodes that barrel, and the chain does the
// rest.
TEST_F(Explosives, AGroupExplodesOnlyWhenEveryMemberIsHitAndItsBlastSetsOffTheOthers) {
  auto* camera = world.CreateObject("ActionCamera")->AddComponent<engine::ActionCamera>();
  std::vector<ExplosionObjects*> members{PlaceBarrel("M0", {-3, 0.5f, 30}),
                                         PlaceBarrel("M1", {0, 0.5f, 31}),
                                         PlaceBarrel("M2", {3, 0.5f, 30})};
  auto* group = world.CreateObject("Group")->AddComponent<ExplosionMulti>();
  std::vector<engine::Ref<ExplosionObjects>> alive;
  for (ExplosionObjects* m : members) {
    // The group lists scene objects, not their ExplosionObjects components.
    group->expList.emplace_back(&m->Object());
    alive.emplace_back(m);
  }
  hits_testing::Soldier s = PlaceSoldier("S", {0, 0, 33}, 70);
  w.Step();
  // The first frame gives the member its link back to the group. Without that link a shot would
  // set the barrel off on its own.
  ASSERT_EQ(members[0]->explosionMulti.Get(), group);

  Shoot(members[0]->Object());
  Shoot(members[1]->Object());
  EXPECT_EQ(group->Count(), 1u);
  // While members remain, a hit selects camera preset 2 or 3, and either is accepted here. The
  // last hit selects preset 1.
  EXPECT_EQ(camera->presetIndex >= 2 && camera->presetIndex < 4, true) << camera->presetIndex;
  for (ExplosionObjects* m : {members[0], members[1]})
    EXPECT_EQ(m->CurrentStage(), ExplosionObjects::Stage::Intact);
  EXPECT_EQ(s.health->hp, 70);
  EXPECT_EQ(victory->ExMoney.Value(), 0);

  // M1 is about 3.2 units from M2 and from M0, so the chain can pass along the row. The soldier is
  // about 4.3 units from M2 and loses 120 of his 70 health. Three barrels at 200 make 600.
  Shoot(members[2]->Object());
  EXPECT_EQ(group->Count(), 0u);
  EXPECT_EQ(camera->presetIndex, 1);
  EXPECT_LE(s.health->hp, 0);
  EXPECT_EQ(victory->ExMoney.Value(), 600);
  for (const auto& m : alive) EXPECT_FALSE(m) << "each set off by chain: gone at once";
}

// First is 4 units from Outside and goes up with it. Last is 13 units from Outside and 9 from
// First, beyond the radius of 6, so it stays intact and is the only member left in the group.
TEST_F(Explosives, AChainTakesAMemberOutOfItsGroupWithoutSettingTheGroupOff) {
  ExplosionObjects* outside = PlaceBarrel("Outside", {-5, 0.5f, 30});
  ExplosionObjects* first = PlaceBarrel("First", {-1, 0.5f, 30});
  ExplosionObjects* last = PlaceBarrel("Last", {8, 0.5f, 30});
  auto* group = world.CreateObject("Group")->AddComponent<ExplosionMulti>();
  group->expList = {engine::Ref<engine::SceneObject>(&first->Object()),
                    engine::Ref<engine::SceneObject>(&last->Object())};
  const engine::Ref<ExplosionObjects> firstAlive = first, lastAlive = last;
  w.Step();
  Shoot(outside->Object());
  EXPECT_FALSE(firstAlive) << "set off by chain";
  EXPECT_EQ(group->Count(), 1u);
  EXPECT_EQ(last->CurrentStage(), ExplosionObjects::Stage::Intact);
  EXPECT_EQ(victory->ExMoney.Value(), 400);
  // With First already off the count, one hit is enough, and the third barrel brings the money
  // from 400 to 600.
  Shoot(last->Object());  // the last member: now it goes
  EXPECT_FALSE(lastAlive);
  EXPECT_EQ(victory->ExMoney.Value(), 600);
}

TEST_F(Explosives, AMineShowsItsWreckAndThrowsItsBodiesOnce) {
  engine::SceneObject* root = world.CreateObject("Mine");
  root->SetLayer(engine::kTargetLayer);
  root->GetTransform().SetPosition({0, 0.5f, 30});
  root->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* mine = root->AddComponent<ExplosionMine>();
  mine->explosionEffects = {engine::TemplateRef(fx), engine::TemplateRef(fx)};
  mine->explosionPos = world.CreateObject("BlastPoint", root);
  engine::SceneObject* truck = world.CreateObject("Truck");
  engine::SceneObject* wreck = world.CreateObject("Wreck");
  wreck->SetActive(false);
  // Objects in closingObjects are hidden by the blast and those in truck are shown, so the intact
  // truck belongs in the first list and the wreck in the second.
  mine->closingObjects = {truck};
  mine->truck = {wreck};
  engine::SceneObject* body = world.CreateObject("Body");
  body->GetTransform().SetPosition({2, 0.5f, 31});
  body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.7f, 0.5f});
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // The arm is a child with a rigid body of its own, so the mine has to search below each listed
  // object. Both bodies are expected in Collected(), the parent's first and the arm's at index 1.
  engine::SceneObject* arm = world.CreateObject("Arm", body);
  arm->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.6f, 0.2f});
  auto* armBody = arm->AddComponent<engine::Rigidbody>();
  body->SetActive(false);
  mine->ragdollObjects = {body};
  w.Step();

  Shoot(*root);
  EXPECT_TRUE(mine->Exploded());
  EXPECT_TRUE(wreck->ActiveSelf());
  EXPECT_FALSE(truck->ActiveSelf());
  EXPECT_TRUE(body->ActiveSelf());
  EXPECT_FALSE(body->GetComponent<engine::Rigidbody>()->IsKinematic());
  ASSERT_EQ(mine->Collected().size(), 2u);
  EXPECT_EQ(mine->Collected()[1].Get(), armBody);
  // One child for each of the two effects, which are spawned under explosionPos. A second
  // explosion would raise the count to 4.
  EXPECT_EQ(mine->explosionPos->ChildCount(), 2u);
  w.Step();
  EXPECT_GT(body->GetComponent<engine::Rigidbody>()->Velocity().y, 0.1f) << "thrown up";
  mine->Explode();
  EXPECT_EQ(mine->explosionPos->ChildCount(), 2u) << "once only";
}

TEST_F(Explosives, AFallingPropFallsWhenShotOnceItsHealthIsSpent) {
  engine::SceneObject* tank = world.CreateObject("Tank");
  tank->SetTag("Target");
  tank->SetLayer(engine::kTargetLayer);
  tank->GetTransform().SetPosition({0, 8, 30});
  tank->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 3});
  // Added without being made kinematic, so finding it kinematic a second later shows that the prop
  // itself holds the tank up.
  auto* body = tank->AddComponent<engine::Rigidbody>();
  // The health is spent from the start, which alone must not drop the tank: it also takes a shot.
  tank->AddComponent<Controller::DamageManager>()->hp = 0;
  tank->AddComponent<Behaviours::Hit_Box>();
  auto* falling = tank->AddComponent<Behaviours::FallingObstacles>();
  falling->fallingBody = body;
  w.StepSeconds(1.0);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FLOAT_EQ(tank->GetTransform().Position().y, 8.0f) << "held up until shot";

  Land(Fire({0, 8, 0}, {0, 8, 30}));
  EXPECT_FALSE(body->IsKinematic());
  // Free fall for 0.5 s covers about 1.2 units, which takes the tank from 8 to just under 7.
  w.StepSeconds(0.5);
  EXPECT_LT(tank->GetTransform().Position().y, 7.0f);
  EXPECT_NE(world.Find("Tank"), nullptr) << "a spent target never dies";
}

TEST_F(Explosives, TheDevelopmentKeysSetOffExplosivesAndMinesOnlyWhenSwitchedOn) {
  auto* input = &world.AddService(std::make_unique<engine::Input>());
  ExplosionObjects* barrel = PlaceBarrel("Barrel", {0, 0.5f, 30});
  engine::SceneObject* mineObject = world.CreateObject("Mine");
  // No effects, bodies or blast point are set, so this mine also has to explode with empty lists.
  auto* mine = mineObject->AddComponent<ExplosionMine>();
  w.Step();
  // Down and up each get a frame of their own, so that pressing the same key again later counts as
  // a new press.
  auto press = [&](engine::Key key) {
    input->Push(engine::InputEvent::KeyDown(key));
    w.Step();
    input->Push(engine::InputEvent::KeyUp(key));
    w.Step();
  };
  press(engine::Key::M);
  press(engine::Key::C);
  EXPECT_EQ(barrel->CurrentStage(), ExplosionObjects::Stage::Intact) << "keys off";
  EXPECT_FALSE(mine->Exploded());

  // The environment is added only now, so the presses above also cover a world that has none.
  world
      .AddService(std::make_unique<Managers::AppEnvironment>(
          Persistence::StashContext(std::filesystem::temp_directory_path(),
                                    *Persistence::PassPhraseSetting::Resolve("")),
          nullptr))
      .SetDevelopmentKeys(true);
  // C comes before M because the barrel has to be still there to show that C leaves it alone.
  press(engine::Key::C);
  EXPECT_TRUE(mine->Exploded());
  EXPECT_EQ(barrel->CurrentStage(), ExplosionObjects::Stage::Intact) << "C is the mine's";
  const engine::Ref<ExplosionObjects> alive = barrel;
  press(engine::Key::M);
  EXPECT_FALSE(alive) << "set off (its own chain removes it)";
}

TEST_F(Explosives, ACrashPropGoesUpOnItsFirstContactOrThrowsWhatEntersItsZone) {
  engine::SceneObject* ground = world.CreateObject("Ground");
  // The box is 1 high and centred at -0.5, which puts the ground's surface at y = 0.
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({50, 1, 50});

  // Contact: the falling prop hides and leaves the fire where it struck.
  engine::SceneObject* prop = world.CreateObject("Prop");
  prop->GetTransform().SetPosition({0, 2, 0});
  prop->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  prop->AddComponent<engine::Rigidbody>();
  auto* crash = prop->AddComponent<Behaviours::CpiExplode>();
  crash->explodePref = engine::TemplateRef(fx);
  // Subtracted from the position of the object struck: the ground's -0.5 less 1 puts the fire at y
  // = -1.5.
  crash->explodePos = {0, 1, 0};
  w.StepSeconds(1.5);
  EXPECT_FALSE(prop->ActiveSelf());
  ASSERT_EQ(Effects(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<engine::MeshRenderer>()[0]->GetTransform().Position(),
            (engine::Vec3{0, -1.5f, 0}))
      << "at the ground's position less explodePos";

  // Trigger zone: what falls in is made solid and thrown up.
  engine::SceneObject* zone = world.CreateObject("Zone");
  zone->GetTransform().SetPosition({10, 1, 0});
  zone->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 3});
  zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* trap = zone->AddComponent<Behaviours::CpiExplode>();
  trap->ragDoll = true;
  trap->radiusexp = 5;
  trap->explodePref = engine::TemplateRef(fx);
  // Starts as a child of the zone, so that being taken out of its parent can be seen, and 0.5 off
  // the zone's centre. It falls about 1.75 units before reaching the zone's top at y = 2.
  engine::SceneObject* victim = world.CreateObject("Victim", zone);
  victim->GetTransform().SetPosition({10.5f, 4, 0});
  auto* shape = victim->AddComponent<engine::BoxCollider>();
  shape->SetSize({0.5f, 0.5f, 0.5f});
  auto* body = victim->AddComponent<engine::Rigidbody>();
  // The peak is kept over all frames because the body rises, slows and falls back, so its speed at
  // the end would say little.
  double highest = 0;
  for (int i = 0; i < 240; ++i) {
    w.Step();
    highest = std::max(highest, static_cast<double>(body->Velocity().y));
  }
  EXPECT_EQ(victim->Parent(), nullptr) << "taken out of its parent";
  EXPECT_FALSE(shape->IsTrigger());
  EXPECT_GT(highest, 1.0) << "thrown up by the blast";
  EXPECT_GE(Effects(), 2u)
      << "the zone leaves its fire too (again each time the body falls back in)";
}

// The game's own templates, as the test levels place them.
class HazardTemplates : public ::testing::Test {
 protected:
  // The ground's surface is at y = 0 and reaches 50 units each way from the origin, enough for
  // templates placed at x = 20 and z = 30.
  HazardTemplates() {
    content = &world.AddService(
        std::make_unique<engine::ContentService>(world, MakeGameRegistry(), SNIPER_CONTENT_DIR));
    engine::SceneObject* ground = world.CreateObject("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result may
  // therefore be null, and callers have to check it before use.
  engine::SceneObject* Place(const char* name, engine::Vec3 at) {
    engine::SceneObject* copy = content->Instantiate(name);
    EXPECT_NE(copy, nullptr) << name;
    if (copy != nullptr) copy->GetTransform().SetPosition(at);
    return copy;
  }

  // A kit bullet from the origin's side at `at`, flown until it strikes.
  void ShootAt(engine::Vec3 at) {
    engine::SceneObject* o = world.CreateObject("Bullet");
    const engine::Vec3 from{at.x, at.y, 0.0f};
    o->GetTransform().SetPositionAndRotation(from, engine::Quat::LookRotation(at - from));
    auto* bullet = o->AddComponent<engine::Bullet>();
    bullet->damage = 100;
    bullet->speed = 400;
    // Both conditions are needed, since a bullet that has not been fired yet is not flying either.
    // At speed 400 a distance of 30 takes about 9 frames; the limit of 600 only stops a shot that
    // strikes nothing from looping forever.
    for (int i = 0; i < 600 && !(bullet->IsFired() && !bullet->IsFlying()); ++i) Step();
  }

  // Frames have a fixed length, so counts are times: 12 frames are 0.1 s and 120 are 1 s.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.StepFrame(1.0 / 120.0);
  }

  engine::World world;
  // Owned by the world, which received it through AddService.
  engine::ContentService* content = nullptr;
};

TEST_F(HazardTemplates, TheMineSceneThrowsItsBodiesAndTheWaterTowerDropsItsTank) {
  engine::SceneObject* scene = Place("Hazards/MineScene", {0, 0, 30});
  engine::SceneObject* tower = Place("Hazards/WaterTower", {20, 0, 30});
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(tower, nullptr);
  Step();
  engine::SceneObject* bodies = scene->FindChild("Bodies");
  ASSERT_NE(bodies, nullptr);
  engine::SceneObject* body = bodies->FindChild("Body0");
  engine::SceneObject* tank = world.Find("WaterTower/Tank");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(tank, nullptr);
  EXPECT_FALSE(body->ActiveSelf()) << "hidden until the blast";
  // Read before any shot, as the height the fallen tank is compared with.
  const float tankHeight = tank->GetTransform().Position().y;

  // ShootAt flies level at the height it is given, so the extra 0.4 keeps the bullet from skimming
  // the ground.
  ShootAt(world.Find("MineScene/Mine")->GetTransform().Position() + engine::Vec3{0, 0.4f, 0});
  EXPECT_TRUE(scene->GetComponentInChildren<ExplosionMine>()->Exploded());
  EXPECT_TRUE(scene->FindChild("Wreck")->ActiveSelf());
  EXPECT_FALSE(scene->FindChild("Truck")->ActiveSelf());
  Step(12);
  EXPECT_GT(body->GetTransform().Position().y, 0.6f) << "thrown up";

  ShootAt(tank->GetTransform().Position());
  // One second of free fall covers about 4.9 units, comfortably more than the 3 required.
  Step(120);
  EXPECT_LT(tank->GetTransform().Position().y, tankHeight - 3.0f) << "the tank fell";
}

}  // namespace
