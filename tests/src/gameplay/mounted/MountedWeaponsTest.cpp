// The mounted weapons as the test levels place them (the game's own
// templates): the mortar's shells and flares, the selector, the trajectory
// preview and the gun's touch control.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FakePlayer.h"
#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/mounted/AllAutoGunControl.h"
#include "gameplay/mounted/ExplodingProjectile.h"
#include "gameplay/mounted/GunControl.h"
#include "gameplay/mounted/GunInfo.h"
#include "gameplay/mounted/MortarAutoFire.h"
#include "gameplay/mounted/ProjectilePredictor.h"
#include "gameplay/mounted/destroyMe.h"

namespace {

using Behaviours::AllAutoGunControl;
using Behaviours::ExplodingProjectile;
using Behaviours::GunControl;
using Behaviours::GunInfo;
using Behaviours::MortarAutoFire;
using Behaviours::ProjectilePredictor;
using GunType = AllAutoGunControl::GunType;
using AirVersion = AllAutoGunControl::AirVersion;
using TankVersion = AllAutoGunControl::TankVersion;

using gameplay_testing::FakePlayer;

// A world with physics, content and input services and a ground slab whose top lies at y = 0: it
// is 1 thick and centred at -0.5. Tests place the weapons template on it and advance time by hand
// in frames of 0.02 s.
class MountedWeapons : public ::testing::Test {
 protected:
  MountedWeapons() : physics(engine::Physics(world)) {
    content = &world.AddService(
        std::make_unique<engine::ContentService>(world, MakeGameRegistry(), SNIPER_CONTENT_DIR));
    input = &world.AddService(std::make_unique<engine::Input>());
    engine::SceneObject* ground = world.CreateObject("Ground");
    ground->SetLayer(9);  // "Ground"
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({300, 1, 300});
  }
  // The record is static and outlasts the world, so the player is withdrawn before the world goes.
  // The type is spelled out because nullptr alone cannot supply it.
  ~MountedWeapons() override { Mission::Record::SetPlayer<FakePlayer>(nullptr); }

  // The mounted weapons at the origin, facing +z, after their first frame.
  engine::SceneObject* PlaceWeapons() {
    engine::SceneObject* weapons = content->Instantiate("Mounted/MountedWeapons");
    // EXPECT rather than ASSERT, which needs a function returning void; on failure the caller
    // still receives the null pointer.
    EXPECT_NE(weapons, nullptr);
    Step();
    return weapons;
  }
  engine::SceneObject* Child(engine::SceneObject* root, const std::string& path) {
    // The lookup goes through the world by the root's name, so the path is relative to the root
    // but the name must be the one the template gives it.
    engine::SceneObject* found = world.Find(root->Name() + "/" + path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  // The box is 1.8 tall and centred 0.9 above the given point, so the soldier stands on it.
  Controller::DamageManager* PlaceSoldier(engine::Vec3 feet) {
    engine::SceneObject* soldier = world.CreateObject("Soldier");
    soldier->SetLayer(engine::kTargetLayer);
    soldier->GetTransform().SetPosition(feet + engine::Vec3{0, 0.9f, 0});
    soldier->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.4f});
    return soldier->AddComponent<Controller::DamageManager>();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.StepFrame(0.02);
  }
  // Adding 0.5 before the cut to int rounds to the nearest frame, so 0.7 s gives 35 frames even if
  // the division lands a hair below 35.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / 0.02 + 0.5)); }

  // Must stay the first member: members are built in declaration order, and the physics reference
  // is taken from the world. The world also holds the services that the pointers below refer to.
  engine::World world;
  engine::PhysicsWorld& physics;
  engine::ContentService* content = nullptr;
  engine::Input* input = nullptr;
};

TEST(GunControlAngles, ConvertToAngle180MapsIntoTheHalfOpenTurn) {
  struct Case {
    float in, out;
  };
  // 180 and -180 both come back unchanged, while one degree beyond either end wraps to the other
  // sign: 181 - 360 = -179. Larger angles lose whole turns: 725 - 720 = 5.
  for (Case c : {Case{0, 0}, Case{180, 180}, Case{181, -179}, Case{-180, -180}, Case{-181, 179},
                 Case{360, 0}, Case{540, 180}, Case{725, 5}, Case{-725, -5}, Case{270, -90}}) {
    EXPECT_FLOAT_EQ(GunControl::ConvertToAngle180(c.in), c.out) << c.in;
  }
}

// The preview is run first to learn where a shell should land. One soldier is then put at that
// spot and another 12 units aside, and a real shell is fired to see that only the first is hit.
TEST_F(MountedWeapons, AMortarShellFliesThePreviewedArcAndItsBlastKillsTheSoldierWhereItLands) {
  engine::SceneObject* weapons = PlaceWeapons();
  auto* mortar = Child(weapons, "Mortar")->GetComponent<MortarAutoFire>();
  ASSERT_NE(mortar, nullptr);
  EXPECT_EQ(MortarAutoFire::autofire.Get(), mortar);
  // The shells are a pool made in advance: six exist, all hidden, before the first shot.
  ASSERT_EQ(mortar->bulletlist.size(), 6u);
  for (const auto& shell : mortar->bulletlist) EXPECT_FALSE(shell.Get()->ActiveSelf());

  // Where the preview says the shell comes down: the first marker below ground.
  auto* preview = Child(weapons, "Mortar/Tube/Muzzle")->GetComponent<ProjectilePredictor>();
  preview->ShootBall();
  ASSERT_EQ(preview->Markers().size(), 500u);
  // If no marker is below ground the loop ends on the last one, and the assertion after it stops
  // the test.
  engine::Vec3 landing{};
  for (const auto& marker : preview->Markers()) {
    landing = marker.Get()->GetTransform().Position();
    if (landing.y < 0) break;
  }
  ASSERT_LT(landing.y, 0.0f);
  EXPECT_GT(landing.z, 25.0f) << "a shell lobbed well down the field";
  // Every marker is a trigger at its place, but the arc is drawn as dots
  // with gaps between them: each drawn dot is well clear of the next.
  std::vector<const engine::SceneObject*> dots;
  for (const auto& marker : preview->Markers()) {
    EXPECT_NE(marker->GetComponent<engine::SphereCollider>(), nullptr);
    // A marker without a mesh renderer is not drawn; only drawn ones count as dots.
    if (marker->GetComponent<engine::MeshRenderer>() != nullptr) dots.push_back(marker.Get());
  }
  ASSERT_GT(dots.size(), 20u);
  EXPECT_LT(dots.size(), preview->Markers().size() / 2);
  for (std::size_t i = 1; i < dots.size(); ++i) {
    const engine::MeshRenderer& shown = *dots[i]->GetComponent<engine::MeshRenderer>();
    const float across = shown.size.x * dots[i]->GetTransform().LocalScale().x;
    const float apart =
        engine::Length(dots[i]->GetTransform().Position() - dots[i - 1]->GetTransform().Position());
    // The distance is between centres, so more than two widths apart leaves a gap of more than one
    // width between the edges.
    EXPECT_GT(apart, 2.0f * across) << "dot " << i;
  }
  Controller::DamageManager* there = PlaceSoldier({landing.x, 0, landing.z});
  Controller::DamageManager* far = PlaceSoldier({landing.x + 12, 0, landing.z});

  // The shell's push is drawn from its range; the preview uses its middle.
  mortar->min = mortar->max = 0.5f * (1080 + 1120);
  mortar->Fire();
  EXPECT_EQ(mortar->ShotsFired(), 1);
  // The first shot takes the first shell of the pool.
  engine::SceneObject* shell = mortar->bulletlist[0].Get();
  ASSERT_TRUE(shell->ActiveSelf());
  for (int i = 0; i < 300 && shell->ActiveSelf(); ++i) Step();
  EXPECT_FALSE(shell->ActiveSelf()) << "landed and parked";
  // The wait allows 300 frames, or 6 s, and a shell also hides by itself after five seconds. Its
  // being hidden therefore does not prove an impact; the soldier's lost health does.
  EXPECT_LE(there->hp, 0) << "the impact's blast reaches the soldier it lands beside";
  EXPECT_EQ(far->hp, 100);
  // A landed shell goes back to its spawn point with no speed left, ready to be used again.
  const engine::Vec3 home = mortar->spawnLocator[0].Get()->GetTransform().Position();
  EXPECT_LT(engine::Distance(shell->GetTransform().Position(), home), 1e-3f);
  EXPECT_EQ(shell->GetComponent<engine::Rigidbody>()->Velocity(), (engine::Vec3{}));
}

// The pair is shown at 0 s, hidden at 3 s and shown again at 4 s, so the second hiding is due at 9
// s. A timer left over from the first showing would hide them at 5 s.
TEST_F(MountedWeapons, APooledShellOrFlareHidesFiveSecondsAfterEachShowingNotAfterAnEarlierOne) {
  engine::SceneObject* weapons = PlaceWeapons();
  auto* mortar = Child(weapons, "Mortar")->GetComponent<MortarAutoFire>();
  mortar->Fire();
  engine::SceneObject* shell = mortar->bulletlist[0].Get();
  engine::SceneObject* flare = mortar->muzzlelist[0].Get();
  // The shell stays up, out of the way of everything.
  auto* body = shell->GetComponent<engine::Rigidbody>();
  // Without gravity or speed the shell hangs still, so no impact can park it before its timer
  // does.
  body->SetUseGravity(false);
  body->SetVelocity({});
  shell->GetTransform().SetPosition({0, 200, 0});
  ASSERT_TRUE(shell->ActiveSelf());
  ASSERT_TRUE(flare->ActiveSelf());
  StepSeconds(3);
  for (engine::SceneObject* pooled : {shell, flare}) pooled->SetActive(false);
  StepSeconds(1);
  for (engine::SceneObject* pooled : {shell, flare}) pooled->SetActive(true);
  // Stopped once more after the second showing, so that the shell still cannot fly into anything.
  body->SetVelocity({});
  StepSeconds(4.5);  // 8.5 s: past the first showing's 5 s, short of the second's
  EXPECT_TRUE(shell->ActiveSelf());
  EXPECT_TRUE(flare->ActiveSelf());
  // Now 5.2 s after the second showing, just past its limit.
  StepSeconds(0.7);
  EXPECT_FALSE(shell->ActiveSelf());
  EXPECT_FALSE(flare->ActiveSelf());
  // The flare returns to its own muzzle locator, not to the shell's.
  const engine::Vec3 flash = mortar->spawnLocatorMuzzleFlare[0].Get()->GetTransform().Position();
  EXPECT_LT(engine::Distance(flare->GetTransform().Position(), flash), 1e-3f);
}

TEST_F(MountedWeapons, AShellOnATimerExplodesInsteadOfParkingAndLetsTheMortarFireAgain) {
  engine::SceneObject* weapons = PlaceWeapons();
  auto* mortar = Child(weapons, "Mortar")->GetComponent<MortarAutoFire>();
  engine::SceneObject* ready = world.CreateObject("RocketReady");
  // Hidden to begin with, so finding it shown at the end proves that the explosion brought it
  // back.
  ready->SetActive(false);
  GunControl::gunControl.Get()->rpgbullet = ready;
  mortar->Fire();
  engine::SceneObject* shell = mortar->bulletlist[0].Get();
  auto* projectile = shell->GetComponent<ExplodingProjectile>();
  projectile->explodeOnTimer = true;
  // One second is 50 frames, within the 60 that the wait below allows.
  projectile->explosionTimer = 1.0f;
  // This is the call that would park an ordinary shell; with explodeOnTimer set it must leave the
  // shell in play.
  projectile->Disable();
  EXPECT_TRUE(shell->ActiveSelf()) << "a timed shell is never parked";
  // Both values are nonzero, so the resets to -1 and 0 can be told from fields that were left
  // alone.
  mortar->firingTimer = 3;
  mortar->rapidFireDelay = 5;
  // The handle reads null once its object is destroyed, whereas the raw shell pointer would
  // dangle; from here on only the handle may be used.
  const engine::Ref<engine::SceneObject> handle(shell);
  // Read in the frame it goes off (with no player the control's next step
  // clears the timer again).
  for (int i = 0; i < 60 && handle.Get() != nullptr; ++i) Step();
  EXPECT_EQ(handle.Get(), nullptr) << "exploded: removed";
  EXPECT_FLOAT_EQ(mortar->firingTimer, -1.0f);
  EXPECT_FLOAT_EQ(mortar->rapidFireDelay, 0.0f);
  EXPECT_TRUE(ready->ActiveSelf());
}

// Selecting a gun does two separate things: it shows one version, and it may hand that version to
// the touch control. The cases keep the two apart, because a shown gun is not always the
// controlled one.
TEST_F(MountedWeapons, GunSelectionShowsOneVersionWithItsLegsAndTheGunInfoFollowsTheChosenGun) {
  engine::SceneObject* weapons = PlaceWeapons();
  auto* selector = weapons->GetComponent<AllAutoGunControl>();
  GunControl* control = GunControl::gunControl.Get();
  ASSERT_NE(control, nullptr);
  engine::SceneObject* mortar = Child(weapons, "Mortar");
  struct Case {
    GunType type;
    AirVersion air;
    TankVersion tank;
    const char* shown;  // the one gun shown (its legs too), or "" for none
    const char* gun;    // the control's gun afterwards
  };
  // The rows run in order on one selector, and the last column can carry over from the row before.
  // In the third row AntiTankV3 is shown but the control keeps AntiTankV1 from the second. The
  // version for the type not chosen has no effect: the first row's AirVersion::V3 shows no air
  // gun.
  const Case cases[] = {
      {GunType::AntiTank, AirVersion::V3, TankVersion::V2, "AntiTankV2", "AntiTankV2"},
      {GunType::AntiTank, AirVersion::Default, TankVersion::V1, "AntiTankV1", "AntiTankV1"},
      {GunType::AntiTank, AirVersion::Default, TankVersion::V3, "AntiTankV3", "AntiTankV1"},
      {GunType::AntiAir, AirVersion::V1, TankVersion::V3, "AntiAirV1", "AntiAirV1"},
      {GunType::AntiAir, AirVersion::V2, TankVersion::Default, "AntiAirV2", "AntiAirV2"},
      {GunType::AntiAir, AirVersion::V3, TankVersion::Default, "AntiAirV3", "AntiAirV2"},
      {GunType::AntiAir, AirVersion::Default, TankVersion::Default, "", "AntiAirV2"},
      {GunType::Default, AirVersion::V1, TankVersion::V1, "", "AntiAirV2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " / " + c.gun);
    selector->GunSelection(c.type, c.air, c.tank);
    // The mortar and the group of guns exclude each other: the Default type brings the mortar
    // back.
    EXPECT_EQ(mortar->ActiveSelf(), c.type == GunType::Default);
    EXPECT_EQ(selector->Guns.Get()->ActiveSelf(), c.type != GunType::Default);
    int shownGuns = 0, shownLegs = 0;
    for (const auto* list : {&selector->antiTank, &selector->antiAir}) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        engine::SceneObject* gun = (*list)[i].Get();
        const bool shown = gun->ActiveSelf();
        shownGuns += shown ? 1 : 0;
        EXPECT_EQ(shown, gun->Name() == c.shown) << gun->Name();
        // Legs are matched to guns by index, so the two lists must keep the same order and length.
        const auto& legs =
            list == &selector->antiTank ? selector->antiTanklegs : selector->antiAirlegs;
        shownLegs += legs[i].Get()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(legs[i].Get()->ActiveSelf(), shown) << "legs of " << gun->Name();
      }
    }
    // An empty name means that no gun, and so no legs, may be shown.
    EXPECT_EQ(shownGuns, std::string(c.shown).empty() ? 0 : 1);
    EXPECT_EQ(shownLegs, shownGuns);
    EXPECT_EQ(control->guns.Get()->Name(), c.gun);
    // The control holds the gun and its info separately; both must refer to the same object, or it
    // would steer one gun and fire another.
    EXPECT_EQ(&control->gunInfo.Get()->Object(), control->guns.Get());
  }
  // None of the selections may leave the first anti-tank gun away from its fixed place.
  EXPECT_EQ(selector->antiTank[0].Get()->GetTransform().LocalPosition(),
            AllAutoGunControl::kAntiTankV1Place);
}

TEST_F(MountedWeapons, ThePreviewStepsThePhysicsWhileItLastsThenGivesTheSteppingBackAndClearsUp) {
  // Run with the setting found on and found off, because the preview has to give back what it
  // found and not simply switch it on.
  for (bool foundOn : {true, false}) {
    SCOPED_TRACE(foundOn ? "found on" : "found off");
    physics.SetAutoSimulation(foundOn);
    engine::SceneObject* holder = world.CreateObject("Preview");
    auto* preview = holder->AddComponent<ProjectilePredictor>();
    // Adding the component is enough to switch automatic stepping off; no shot is needed.
    EXPECT_FALSE(physics.AutoSimulation());
    // The game's bodies still fall: the preview steps them itself.
    engine::SceneObject* ball = world.CreateObject("Ball");
    ball->GetTransform().SetPosition({50, 20, 0});
    auto* body = ball->AddComponent<engine::Rigidbody>();
    // Ten frames are 0.2 s, in which a body under ordinary gravity reaches about -2, well past the
    // -1 asked for.
    Step(10);
    EXPECT_LT(body->Velocity().y, -1.0f);
    // Pressed twice: a trail that was added to would hold 1000 markers.
    preview->ShootBall();
    preview->ShootBall();
    EXPECT_EQ(preview->Markers().size(), 500u) << "a new press replaces the trail";
    // Copied before the preview is switched off, so the check on the old markers does not depend
    // on what the preview does to its own list.
    std::vector<engine::Ref<engine::SceneObject>> markers = preview->Markers();
    // The extra on and off makes the preview take over the setting a second time, so it must save
    // and restore correctly on each round.
    holder->SetActive(false);
    holder->SetActive(true);
    holder->SetActive(false);
    Step();
    EXPECT_EQ(physics.AutoSimulation(), foundOn);
    for (const auto& marker : markers) EXPECT_EQ(marker.Get(), nullptr);
    int previewScenes = 0;
    for (const engine::Scene* scene : world.LoadedScenes()) {
      previewScenes += scene->Name() == ProjectilePredictor::kPreviewSceneName ? 1 : 0;
    }
    // One scene, even after several switches and on the second pass of the loop: the preview scene
    // is reused rather than made again.
    EXPECT_EQ(previewScenes, 1);
    // The holder is already inactive here, so destroying it must not change the physics setting a
    // second time.
    world.Destroy(holder);
    world.Destroy(ball);
    Step();
    EXPECT_EQ(physics.AutoSimulation(), foundOn);
  }
}

// One finger stays down while the player's gun control is switched on, which separates touch from
// permission: both are needed to fire. The same finger then drags the gun to its limits, and at
// the end the weapons are destroyed to see that the borrowed camera is returned.
TEST_F(MountedWeapons, TheGunFiresOnlyWhileThePlayerHasGunControlAndTurnsWithinItsClamps) {
  engine::SceneObject* playerObject = world.CreateObject("Player");
  auto* player = playerObject->AddComponent<FakePlayer>();
  // The player and the tagged camera are set up before the weapons are placed, so both are there
  // when the gun control looks for them.
  Mission::Record::SetPlayer(player);
  engine::SceneObject* rig = world.CreateObject("CameraRig");
  engine::SceneObject* camera = world.CreateObject("Main Camera", rig);
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  // An offset with three different values, so the final check can tell a restored position from a
  // default one.
  camera->GetTransform().SetLocalPosition({1, 2, 3});

  engine::SceneObject* weapons = PlaceWeapons();
  weapons->GetComponent<AllAutoGunControl>()->GunSelection(GunType::AntiAir, AirVersion::V1,
                                                           TankVersion::Default);
  GunControl* control = GunControl::gunControl.Get();
  ASSERT_TRUE(control->HandedOver());
  Step();
  GunInfo* gun = control->gunInfo.Get();
  ASSERT_EQ(gun->Object().Name(), "AntiAirV1");

  // No release follows until the end of the test, so this one press covers the phases without and
  // with gun control.
  input->Push(engine::InputEvent::TouchDown({900, 500}));
  StepSeconds(1);
  EXPECT_FALSE(control->gunFireControl);
  EXPECT_FALSE(gun->firing);
  EXPECT_EQ(gun->ShotsFired(), 0) << "no gun control, no shots";
  // Only the player's permission changes here; the finger has been down for a second already.
  player->control = true;
  StepSeconds(1);
  EXPECT_TRUE(control->gunFireControl);
  EXPECT_TRUE(gun->firing);
  EXPECT_GE(gun->ShotsFired(), 4) << "rapid fire while touched";

  // A long drag right and down turns the gun to its clamps, no further.
  for (int i = 1; i <= 60; ++i) {
    // One move a frame, ending at 900 + 2400 = 3300 across and 500 + 1200 = 1700 down, far more
    // than the clamps let through.
    input->Push(engine::InputEvent::TouchMove({900.0f + 40.0f * i, 500.0f + 20.0f * i}));
    Step();
  }
  const engine::Vec3 angles = gun->GetTransform().LocalEulerAngles();
  // Euler angles can be read as a full turn, where -10 appears as 350, so they are brought to the
  // signed range before being compared with the upper clamps.
  EXPECT_NEAR(GunControl::ConvertToAngle180(angles.y), control->clampY[1], 0.5f);
  EXPECT_NEAR(GunControl::ConvertToAngle180(angles.x), control->clampX[1], 0.5f);
  input->Push(engine::InputEvent::TouchUp({0, 0}));
  player->control = false;
  Step();
  EXPECT_FALSE(gun->firing);

  // The level goes: the player's camera stays, back where it was.
  world.Destroy(weapons);
  Step();
  const engine::Ref<engine::SceneObject> kept(camera);
  ASSERT_NE(kept.Get(), nullptr);
  // The camera has the same parent and offset as before the weapons came; left beneath them, it
  // would have been destroyed with them.
  EXPECT_EQ(camera->Parent(), rig);
  EXPECT_EQ(camera->GetTransform().LocalPosition(), (engine::Vec3{1, 2, 3}));
}

}  // namespace
