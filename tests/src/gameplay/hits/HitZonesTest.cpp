// The hit zones on real kit bullets: head and body shots with their damage,
// head money and the distance display; armour that comes off first; the
// chest that pays once; barriers and bonus targets that break apart; and
// which health a zone damages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HitsFixture.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "gameplay/hits/Hit_Barrier.h"
#include "gameplay/hits/Hit_Bonus.h"
#include "gameplay/hits/Hit_Box.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/hits/Hit_Normal.h"
#include "gameplay/player/PlayerController.h"
#include "persistence/PlayerData.h"

namespace hits_testing {
namespace {

using engine::Vec3;

// Adds shots aimed at one zone of a soldier and a watcher that times the indicator. Each shot
// starts at z = 0 in the soldier's own x lane, so soldiers placed at different x can be shot
// without one standing in the other's way.
class HitZonesTest : public HitsFixture {
 protected:
  // A shot from the origin's lane at `soldier`'s head or body.
  engine::Bullet* ShootHead(const Soldier& soldier, int damage = 100) {
    // The muzzle shares the zone's x and height for a soldier standing at y = 0, so the bullet
    // flies straight along z and the distance it covers is simply the z of the zone's front face.
    const Vec3 feet = soldier.root->GetTransform().Position();
    return Fire({feet.x, kHeadHeight, 0}, feet + Vec3{0, kHeadHeight, 0}, damage);
  }
  engine::Bullet* ShootBody(const Soldier& soldier, int damage = 100) {
    const Vec3 feet = soldier.root->GetTransform().Position();
    return Fire({feet.x, kBodyHeight, 0}, feet + Vec3{0, kBodyHeight, 0}, damage);
  }
  // A plain wall far behind everything, so that a bullet that passes its
  // target still lands.
  void Backstop(float z) {
    engine::SceneObject* wall = world.CreateObject("Backstop");
    wall->GetTransform().SetPosition({0, 0, z});
    // The box is one unit thick around z, so a bullet meets it half a unit earlier: Backstop(80)
    // is struck at 79.5.
    wall->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});
    wall->AddComponent<Behaviours::Hit_Normal>();
  }
  // Steps until the indicator has shown and hidden again; returns how long
  // it showed in game and in real seconds, and every text it showed.
  struct Showing {
    // Both durations stay at -1 when the indicator does not show and hide again within the watched
    // time, so a comparison with an expected duration fails instead of passing by accident.
    double gameSeconds = -1;
    double realSeconds = -1;
    std::vector<std::string> texts;
  };
  Showing WatchIndicator(double maxRealSeconds) {
    Showing seen;
    double game0 = 0, real0 = 0;
    bool shown = false;
    // The limit counts frames of 1/120 s of real time, so slow motion does not lengthen the watch;
    // a slowed showing needs a limit several times its game time.
    for (double t = 0; t < maxRealSeconds; t += 1.0 / 120.0) {
      w.Step();
      const std::string& text = display->IndicatorText();
      // A text is recorded only when it differs from the last one, so a label that stays unchanged
      // for a whole second gives a single entry and a flickering or changing one gives more.
      if (!text.empty() && (seen.texts.empty() || seen.texts.back() != text)) {
        seen.texts.push_back(text);
      }
      if (!shown && !text.empty()) {
        shown = true;
        game0 = GameTime();
        real0 = RealTime();
      } else if (shown && text.empty()) {
        // Start and end are both read after a step, so each duration is exact only to about a
        // frame; callers have to allow for that.
        seen.gameSeconds = GameTime() - game0;
        seen.realSeconds = RealTime() - real0;
        break;
      }
    }
    return seen;
  }
};

// The head's front face 520.75 units from the muzzle: 10 × 2 × (52 + 1) =
// 1060 points and a shown distance of 1041.5 (shown as 1041), for one second of game time,
// which is four real seconds at a quarter of the speed.
TEST_F(HitZonesTest, AHeadShotKillPaysAndShowsTwiceTheDistanceForOneGameSecond) {
  struct Case {
    float laneX;
    float effectFactor;
    double realSeconds;
  };
  const Case cases[] = {{0, 1.0f, 1.0}, {5, 0.25f, 4.0}};
  int kills = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effectFactor);
    // Half the head's size is added to z so that the front face, not the centre, lies at 520.75.
    const Soldier s = PlaceSoldier("Soldier", {c.laneX, 0, 520.75f + kHeadSize / 2});
    // The Ref turns false once the soldier is destroyed, while the plain pointer in s would
    // dangle. That is why s.health is read only before the watch and the Ref after it.
    const engine::Ref<Controller::DamageManager> health(s.health);
    world.GetTime().SetEffectFactor(c.effectFactor);
    engine::Bullet* bullet = ShootHead(s);
    // At 400 units per second the flight takes about 1.3 s, which a quarter of the speed would
    // stretch to about 5.2 s, more than the 5 s Land allows by default.
    Land(bullet, 30);
    ++kills;
    EXPECT_EQ(s.health->deadsuffix, 1);
    EXPECT_NEAR(s.health->distancedamage, 520.75f, 1e-3f);
    EXPECT_TRUE(engine::Approximately(s.health->hitvelocity, {0, 0, 100}, 1e-3f))
        << "pushed along the bullet by its hit force";
    EXPECT_EQ(s.health->hitobject.Get(), &s.head->Object());
    // Head money is paid at the hit itself, before the kill has been shown, and adds up over both
    // soldiers.
    EXPECT_EQ(victory->HeadMoney.Value(), 100 * kills);

    const Showing seen = WatchIndicator(10);
    EXPECT_EQ(seen.texts, std::vector<std::string>{"Head Shot 1041 m.\n"});
    // Two frames of tolerance in game time; the real-time check below allows six, as one game
    // second covers four times as many frames in the slow case.
    EXPECT_NEAR(seen.gameSeconds, 1.0, 1.0 / 60.0);
    EXPECT_NEAR(seen.realSeconds, c.realSeconds, 0.05);
    EXPECT_FALSE(health) << "the soldier died";
    EXPECT_EQ(display->Score, 1060 * kills);
    // Twice the tolerance used for distancedamage, since doubling the distance doubles its error
    // too.
    EXPECT_NEAR(display->lastestDistance, 1041.5f, 2e-3f);
    EXPECT_FLOAT_EQ(Managers::PlayerData::BestDistance(), display->lastestDistance);
    // A showing that ran its full time clears the label, so a later kill does not inherit it.
    EXPECT_TRUE(display->hitType.empty());
    EXPECT_FALSE(display->showdistance);
    world.GetTime().SetEffectFactor(1);
  }
}

// The body's front face is at 80 - 0.2 = 79.8, so the distance factor is trunc(7.98) + 1 = 8 and
// the kill scores 80. Score and flag work as for a head shot; only the text stays empty.
TEST_F(HitZonesTest, ABodyShotKillCountsButNeverShowsTheIndicator) {
  const Soldier s = PlaceSoldier("Soldier", {0, 0, 80});
  engine::Bullet* bullet = ShootBody(s);
  Land(bullet);
  EXPECT_EQ(s.health->deadsuffix, 0);
  EXPECT_EQ(victory->HeadMoney.Value(), 0);
  bool counted = false;
  // Two seconds of frames. The flag goes up and down again within the loop, so it has to be
  // sampled on each frame to prove that the kill was reported at all.
  for (int i = 0; i < 240; ++i) {
    w.Step();
    counted = counted || display->showdistance;
    ASSERT_TRUE(display->IndicatorText().empty());
  }
  EXPECT_TRUE(counted) << "the kill was reported";
  EXPECT_EQ(display->Score, 10 * 1 * (7 + 1));
  EXPECT_FALSE(display->showdistance) << "over a second later";
}

// An armoured head: the first hit takes the helmet off without damage, the
// next one hurts; both pay head money. A head hit that kills no one leaves
// "Head Shot" set until the next kill, which then shows it, even a kill by
// a body shot.
TEST_F(HitZonesTest, AnArmouredHeadLosesItsHelmetFirstAndEveryHeadHitPays) {
  const Soldier s = PlaceSoldier("Boss", {0, 0, 60}, 200);
  // This flag makes the zone armoured: the next hit spends it on the helmet, and hits after that
  // go through to the health.
  s.head->bossHitState = true;
  engine::SceneObject* helmet = world.CreateObject("Helmet", &s.head->Object());
  auto* helmetBody = helmet->AddComponent<engine::Rigidbody>();
  // Kinematic while worn, so that the helmet stays with the head until a hit frees it; the change
  // to non-kinematic is part of what is checked.
  helmetBody->SetIsKinematic(true);
  s.head->helmet = helmet;
  const engine::Ref<engine::SceneObject> helmetRef(helmet);

  Land(ShootHead(s));
  EXPECT_EQ(s.health->hp, 200) << "the helmet took the hit";
  EXPECT_FALSE(s.head->bossHitState);
  EXPECT_EQ(helmet->Parent(), nullptr);
  EXPECT_FALSE(helmetBody->IsKinematic());
  w.Step(2);
  EXPECT_GT(helmetBody->Velocity().z, 1.0f) << "knocked along the shot";
  EXPECT_EQ(victory->HeadMoney.Value(), 100);
  EXPECT_EQ(display->hitType, "Head Shot");
  // Just past the helmet's 5 s, and also far longer than the one second a showing lasts, so the
  // label is proved not to expire by time alone.
  w.StepSeconds(5.1);
  EXPECT_FALSE(helmetRef) << "removed 5 s later";
  EXPECT_EQ(display->hitType, "Head Shot") << "kept until a kill shows it";

  Land(ShootHead(s, 50));
  EXPECT_EQ(s.health->hp, 150);
  EXPECT_EQ(victory->HeadMoney.Value(), 200);

  // 500 is more than the 150 hp left, so this shot kills and the indicator shows the label left
  // over from the head hits.
  Land(ShootBody(s, 500));
  const Showing seen = WatchIndicator(3);
  ASSERT_EQ(seen.texts.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // distance in the text open.
  EXPECT_EQ(seen.texts[0].rfind("Head Shot ", 0), 0u) << seen.texts[0];
  EXPECT_EQ(victory->HeadMoney.Value(), 200) << "a body shot pays no head money";
}

TEST_F(HitZonesTest, ArmourOnTheBodyComesOffOnceThenTheBodyTakesDamage) {
  const Soldier s = PlaceSoldier("Boss", {0, 0, 40}, 200);
  s.body->bossHitState = true;
  // Held as Refs because the plates are destroyed before the test ends, and the last check asks
  // whether they are gone.
  std::vector<engine::Ref<engine::SceneObject>> plates;
  for (const char* name : {"Chest", "Back"}) {
    engine::SceneObject* plate = world.CreateObject(name, &s.body->Object());
    plate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    s.body->body.emplace_back(plate);
    plates.emplace_back(plate);
  }
  // A single hit strips both plates in the zone's list and spends the armour, so its 100 damage is
  // lost and the next shot's 30 counts in full: 200 - 30 = 170.
  Land(ShootBody(s));
  EXPECT_EQ(s.health->hp, 200);
  for (const auto& plate : plates) {
    EXPECT_EQ(plate->Parent(), nullptr) << plate->Name();
    EXPECT_FALSE(plate->GetComponent<engine::Rigidbody>()->IsKinematic());
  }
  Land(ShootBody(s, 30));
  EXPECT_EQ(s.health->hp, 170);
  w.StepSeconds(5.1);
  for (const auto& plate : plates) EXPECT_FALSE(plate);
}

TEST_F(HitZonesTest, AChestPaysOnce) {
  Managers::PlayerData::SetCoin(40);
  engine::SceneObject* chest = world.CreateObject("Chest");
  chest->GetTransform().SetPosition({0, 1, 30});
  chest->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* outline = chest->AddComponent<engine::Outline>();
  chest->AddComponent<Behaviours::Hit_Chest>();
  // Needed for the second shot: Land fails when a bullet strikes nothing, and that bullet is
  // expected to pass the chest.
  Backstop(80);

  Land(Fire({0, 1, 0}, {0, 1, 30}));
  // The chest adds 250 to the 40 coins, and the top bar's model has to follow the stored amount at
  // once.
  EXPECT_EQ(Managers::PlayerData::Coin(), 290);
  EXPECT_EQ(topBar->Money.Value(), 290);
  EXPECT_TRUE(topBar->ShowMoney.Value());
  EXPECT_FALSE(outline->Enabled());

  engine::Bullet* second = Fire({0, 1, 0}, {0, 1, 30});
  Land(second);
  // The chest stands at 30 and the wall's face at 79.5, so a bullet that ended beyond 70 can only
  // have reached the wall.
  EXPECT_GT(second->GetTransform().Position().z, 70.0f) << "flew through the opened chest";
  EXPECT_EQ(Managers::PlayerData::Coin(), 290);
}

// Decision of ownership: a zone damages the health nearest above it, never
// one found elsewhere, and a zone with none above it damages nothing.
TEST_F(HitZonesTest, AZoneTakesTheNearestHealthOnItsObjectOrItsAncestors) {
  // The health sits on the root and the zone two levels below it, with a child in between that has
  // none, so the search has to climb past Rig.
  w.WriteTemplate("Targets/Guard", R"({"objects": [{
    "name": "Guard",
    "components": [{"type": "DamageManager", "fields": {"hp": 100}}],
    "children": [{"name": "Rig", "position": [0, 1.7, 0], "children": [{
      "name": "Head", "layer": "Target",
      "components": [
        {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
        {"type": "Hit_Head", "fields": {"suffix": 1, "DamageMult": 1.5}}
      ]}]}]
  }]})");
  engine::SceneObject* level = world.CreateObject("Level");
  // A decoy: it lies above both the guard and the crate, so a search that climbed on past the
  // nearest health would damage it.
  auto* levelHealth = level->AddComponent<Controller::DamageManager>();
  engine::SceneObject* guard = w.content->Instantiate("Targets/Guard", level);
  ASSERT_NE(guard, nullptr);
  guard->GetTransform().SetPosition({0, 0, 30});
  auto* head = guard->FindChild("Rig/Head")->GetComponent<Behaviours::Hit_Head>();
  auto* guardHealth = guard->GetComponent<Controller::DamageManager>();
  EXPECT_EQ(head->damageManage.Get(), guardHealth) << "taken when the zone was created";

  engine::SceneObject* crate = world.CreateObject("Crate", level);
  crate->GetTransform().SetPosition({4, 1, 30});
  crate->AddComponent<engine::BoxCollider>();
  // Added before the zone, because a zone looks for its health when it is created.
  auto* crateHealth = crate->AddComponent<Controller::DamageManager>();
  auto* crateZone = crate->AddComponent<Behaviours::Hit_Box>();
  EXPECT_EQ(crateZone->damageManage.Get(), crateHealth);

  // Created without a parent, so no health lies on it or above it; the shot at it below must land
  // and leave the other healths alone.
  engine::SceneObject* sign = world.CreateObject("Sign");
  sign->GetTransform().SetPosition({8, 1, 30});
  sign->AddComponent<engine::BoxCollider>();
  auto* signZone = sign->AddComponent<Behaviours::Hit_Box>();
  EXPECT_FALSE(signZone->damageManage);

  Land(Fire({0, 1.7f, 0}, {0, 1.7f, 30}));
  // Health is not held at zero: the hit leaves -50. It is read directly after landing, with no
  // further frame in which the dead guard could be removed.
  EXPECT_EQ(guardHealth->hp, 100 - 150) << "the bullet's 100 × 1.5";
  Land(Fire({8, 1, 0}, {8, 1, 30}));
  Land(Fire({4, 1, 0}, {4, 1, 30}, 30));
  EXPECT_EQ(crateHealth->hp, 70);
  EXPECT_EQ(levelHealth->hp, 100) << "the level's health is no zone's";
}

// A barrier breaks loose what lies within its radius (the player's parts
// aside) and lets later bullets through.
TEST_F(HitZonesTest, ABarrierBreaksApartAndLetsLaterBulletsThrough) {
  engine::SceneObject* fence = world.CreateObject("Fence");
  fence->GetTransform().SetPosition({0, 1, 20});
  fence->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.2f});
  auto* barrier = fence->AddComponent<Behaviours::Hit_Barrier>();
  // The two radii differ on purpose: radius decides which pieces come loose, so a piece between 3
  // and 6 units away has to stay attached.
  barrier->radius = 3;
  barrier->radiusexp = 6;
  barrier->explosionPower = 500;
  // Makes a kinematic trigger box that is a child of the fence, so coming loose shows in three
  // places: the parent, the kinematic flag and the trigger flag. The position is set in world
  // space even though the piece has a parent.
  auto piece = [&](const char* name, Vec3 at, const char* tag) {
    engine::SceneObject* o = world.CreateObject(name, fence);
    o->GetTransform().SetPosition(at);
    o->SetTag(tag);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({0.5f, 0.5f, 0.5f});
    box->SetIsTrigger(true);
    o->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return engine::Ref<engine::SceneObject>(o);
  };
  // From the blast at (0, 1, 20), Plank and PlayerPart are both about 1.8 away and FarPlank 6.
  // Equal distances leave the tag as the only reason for the first and the last to be treated
  // differently.
  const auto plank = piece("Plank", {1, 2.5f, 20}, "Untagged");
  const auto farPlank = piece("FarPlank", {6, 1, 20}, "Untagged");
  const auto guard = piece("PlayerPart", {-1, 2.5f, 20}, "Player");
  Backstop(60);

  Land(Fire({0, 1, 0}, {0, 1, 20}));
  EXPECT_TRUE(engine::Approximately(barrier->explosionPos, {0, 1, 20}, 1e-4f));
  // The tag is what later bullets go by: the fence keeps its collider in the scene, and the second
  // shot must still pass it.
  EXPECT_EQ(fence->Tag(), "Unhittable");
  EXPECT_EQ(plank->Parent(), nullptr);
  EXPECT_FALSE(plank->GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_FALSE(plank->GetComponent<engine::BoxCollider>()->IsTrigger());
  EXPECT_EQ(farPlank->Parent(), fence) << "outside the radius";
  EXPECT_TRUE(farPlank->GetComponent<engine::BoxCollider>()->IsTrigger());
  EXPECT_EQ(guard->Parent(), fence) << "the player's parts are never thrown";
  EXPECT_TRUE(guard->GetComponent<engine::Rigidbody>()->IsKinematic());
  // The player's part loses its trigger flag like the plank; only detaching and throwing are
  // withheld from it.
  EXPECT_FALSE(guard->GetComponent<engine::BoxCollider>()->IsTrigger());
  w.Step(3);
  EXPECT_GT(plank->GetComponent<engine::Rigidbody>()->Velocity().y, 1.0f) << "thrown upward";

  engine::Bullet* second = Fire({0, 1, 0}, {0, 1, 20});
  Land(second);
  // The fence is at 20 and the wall's face at 59.5, so ending beyond 50 means the bullet passed
  // the fence.
  EXPECT_GT(second->GetTransform().Position().z, 50.0f);
  w.StepSeconds(5);
  EXPECT_FALSE(plank) << "removed 5 s after the blast";
  EXPECT_TRUE(fence);
}

// A bonus object shot loose falls onto the ground ("SmashSide") and crushes
// every character within twice its radius of enemyPos; the smoke shows once,
// and the player's view turns to the bonus.
TEST_F(HitZonesTest, ABonusObjectCrushesEveryoneWithinTwiceItsRadius) {
  w.WriteTemplate("Effects/Smoke", R"({"objects": [{"name": "Smoke", "tag": "Smoke"}]})");
  engine::SceneObject* ground = world.CreateObject("Ground");
  ground->SetTag("SmashSide");
  // With a height of 1 around y = -0.5 the ground's surface lies at y = 0, where the characters
  // stand.
  ground->GetTransform().SetPosition({0, -0.5f, 30});
  ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});

  auto character = [&](const char* name, float x) {
    engine::SceneObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition({x, 0.9f, 30});
    o->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    auto* health = o->AddComponent<Controller::DamageManager>();
    // Below the 2000 damage of a crush, so one crush kills, yet enough that a character it misses
    // is plainly untouched at 1500.
    health->hp = 1500;
    return engine::Ref<Controller::DamageManager>(health);
  };
  // Distance is measured to the nearest side of the collider, half its 0.6 width closer than the
  // centre: 3.5 - 0.3 = 3.2 is inside the limit of 4 and 4.5 - 0.3 = 4.2 is outside.
  const auto inside = character("Inside", 3.5f);    // 3.2 from enemyPos
  const auto outside = character("Outside", 4.5f);  // 4.2 from enemyPos

  engine::SceneObject* bonus = world.CreateObject("Container");
  bonus->GetTransform().SetPosition({0, 5, 30});
  bonus->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  // Kinematic, so the container hangs at y = 5 until it is shot; the ten idle frames below check
  // that it does.
  bonus->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* zone = bonus->AddComponent<Behaviours::Hit_Bonus>();
  zone->radius = 2;  // crushes within 4 of enemyPos
  zone->radiusexp = 3;
  zone->enemyPos = {0, 0, 30};
  zone->effectPos = {0, -0.5f, 0};
  zone->smokeEffect = engine::TemplateRef(w.content->Library().LoadTemplate("Effects/Smoke"));

  zone->isBonus = true;
  auto* player = world.CreateObject("Player")->AddComponent<Controller::PlayerController>();
  // Set to true so that the bonus view taking over shows as a change. It must still be true right
  // after the hit and false once the container has come down.
  player->isGunControl = true;

  w.Step(10);
  EXPECT_EQ(inside->hp, 1500) << "nothing happens before the shot";
  Land(Fire({0, 5, 0}, {0, 5, 30}));
  EXPECT_TRUE(player->isGunControl);
  EXPECT_EQ(bonus->Tag(), "Unhittable");
  EXPECT_TRUE(engine::Approximately(zone->explosionPos, {0, 5, 30}, 1e-4f))
      << "no centre set: its own position";
  // Waits at most two seconds for the fall and stops on the first frame in which the crushed
  // character is gone.
  for (int i = 0; i < 240 && inside; ++i) w.Step();
  EXPECT_FALSE(inside) << "crushed by 2000 damage and dead";
  EXPECT_FALSE(player->isGunControl) << "the player's bonus view took over";
  // An assertion, because the next line reads through this Ref and must not run if the character
  // was destroyed.
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->hp, 1500);
  w.StepSeconds(1);
  EXPECT_TRUE(zone->effectState);
  // After a further second on the ground there is still exactly one smoke object, so resting
  // contact does not create more.
  EXPECT_EQ(world.FindObjectsWithTag("Smoke").size(), 1u);
  EXPECT_EQ(world.FindWithTag("Smoke")->Parent(), nullptr) << "left where it appeared";
}

}  // namespace
}  // namespace hits_testing
