/*
 * Drives the rifle frame by frame through a small block world and checks when a held finger turns
 * into a bullet, how ammunition moves from clip to chamber, and when a level ends as won or lost.
 * A test builds its target or level and opens the scope, then presses and steps time, since shots,
 * bolt and flight only progress as frames run. Results are read back from the fired bullets, the
 * clip, the top bar, the haptics count and the recorded outcomes. The last test leaves shooting
 * aside and checks which image effects a level's vision switches on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerBlockWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/ThermalEffect.h"
#include "gameplay/weapon/VisionController.h"

namespace {

using Managers::PlayerData;

class Rifle : public player_testing::PlayerBlockWorld {
 protected:
  std::vector<engine::Bullet*> Bullets() const { return rifle->FiredBullets(); }
  // Each request for a shot plays a Success haptic, so this counts requests, including those that
  // produce no bullet.
  int ShotsAsked() const { return static_cast<int>(haptics->Count(engine::HapticKind::Success)); }
};

TEST_F(Rifle, HoldingOnATargetFiresWithTheRiflesDamageKicksCyclesTheBoltAndCountsDown) {
  PlayerData::SetGunAmmo(6);
  PlayerData::SetGunDamage(85);
  rifle->GunReset();
  EXPECT_EQ(topBar->Model().Bullet.Value(), 6);
  // The large hp keeps the target alive through both shots (2 x 85 = 170), so the held finger
  // still has something to fire at after the bolt.
  MakeTarget({0, 1.6f, 40}, nullptr, /*hp=*/1000);
  OpenScope();
  int shootActions = 0;
  holder->ShootAction.Add(engine::Callback<>::Owned(rifle, [&] { ++shootActions; }));

  Press();
  // Two frames give two requests but one bullet: the first shot empties the chamber and starts the
  // cool-down, which refuses the second.
  Step(2);
  ASSERT_TRUE(rifle->shootRayControl);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Bullets()[0]->damage, 85) << "the selected rifle's damage, not the template's";
  EXPECT_EQ(rifle->gunState, Weapons::GunState::CoolingDown);
  EXPECT_EQ(rifle->AmmoIn, 0);
  EXPECT_NEAR(aim->stunY, rifle->KickPower, 1.0f);
  // A held finger asks for a shot every frame: haptic and shot callbacks each time.
  EXPECT_EQ(shootActions, 2);
  EXPECT_EQ(ShotsAsked(), 2);

  StepSeconds(0.3);
  EXPECT_FALSE(Bullets()[0]->IsFlying());
  EXPECT_EQ(receiver->damageTaken, 85);
  EXPECT_EQ(rifle->Clip, 6) << "the clip feeds the chamber at the bolt, after the cool-down";
  // About 0.85 s after the shot the bolt has moved one cartridge from clip to chamber (6 to 5),
  // and the still-held finger has fired it at once.
  StepSeconds(0.55);
  EXPECT_EQ(rifle->Clip, 5);
  EXPECT_EQ(topBar->Model().Bullet.Value(), 5);
  EXPECT_EQ(Bullets().size(), 2u) << "ready again, and the finger is still on the target";

  // The finger must come up before the long wait, or a third bullet would follow. The second
  // shot's bolt still runs and takes the clip from 5 to 4, leaving one cartridge in the chamber.
  Release();
  StepSeconds(2.0);
  EXPECT_EQ(Bullets().size(), 2u);
  EXPECT_EQ(rifle->Clip, 4);
  EXPECT_EQ(rifle->AmmoIn, 1);
  EXPECT_EQ(rifle->gunState, Weapons::GunState::Ready);
}

TEST_F(Rifle, AFingerOffEveryTargetNeverFiresAndFiresAtOnceWhenTheAimReachesOne) {
  MakeTarget({0, 1.6f, 40}, nullptr, /*hp=*/1000);
  OpenScope();
  // A quarter turn about the vertical axis takes the aim off the target, which stands straight
  // ahead on z.
  rig->GetTransform().SetRotation(engine::Quat::Euler(0, 90, 0));
  Step();
  Press();
  StepSeconds(0.5);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(ShotsAsked(), 0);
  // The finger has stayed down since the press, so turning the aim back is the only change that
  // can cause the shot.
  rig->GetTransform().SetRotation({});
  Step(2);
  EXPECT_EQ(Bullets().size(), 1u);
}

// With the cool-down set to zero, the 0.2 s fire rate is the only limit left to observe. The loop
// runs for at most 60 frames and stops once a second bullet exists; -1 marks that none has been
// seen yet.
TEST_F(Rifle, ASecondShotWithinTheFireRateIsRefusedEvenWhenTheRifleIsReady) {
  MakeTarget({0, 1.6f, 40}, nullptr, /*hp=*/1000);
  rifle->CooldownTime = 0.0f;  // ready again three frames after a shot
  OpenScope();
  Press();
  Step();
  ASSERT_EQ(Bullets().size(), 1u);
  const double first = world.GetTime().GameTime();
  double second = -1;
  for (int i = 0; i < 60 && second < 0; ++i) {
    Step();
    // Ready with still one bullet means the request was refused in this frame, which is allowed
    // only inside the 0.2 s window. The 1e-6 absorbs rounding in the summed frame times.
    if (rifle->ReadyToFire() && Bullets().size() == 1u) {
      EXPECT_LT(world.GetTime().GameTime() - first, 0.2 + 1e-6) << "ready, yet refused";
    }
    if (Bullets().size() == 2u) second = world.GetTime().GameTime();
  }
  ASSERT_GT(second, 0);
  EXPECT_GT(second - first, 0.2);
  // The second shot may only fall on a frame boundary, so it gets up to two frames beyond the 0.2
  // s.
  EXPECT_LT(second - first, 0.2 + 2 * kFrame);
}

TEST_F(Rifle, ShotsNeedGunControlAndTheOpenScope) {
  MakeTarget({0, 1.6f, 40});
  OpenScope();
  // Without gun control the held finger does not even ask for a shot, so there is no haptic
  // either. An empty clip, tested below, stops only the bullet.
  player->isGunControl = false;
  Press();
  StepSeconds(0.2);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(ShotsAsked(), 0);
  player->isGunControl = true;
  rifle->Clip = 0;
  StepSeconds(0.2);
  EXPECT_TRUE(Bullets().empty()) << "an empty clip fires nothing";
  EXPECT_GT(ShotsAsked(), 0) << "the haptic still plays";
}

TEST_F(Rifle, ALevelStartsWithTheStoredAmmunitionAndThreeMoreAfterAContinue) {
  PlayerData::SetGunAmmo(6);
  // Clip, chamber and state are all set away from their starting values, so the reset has to
  // restore each one.
  rifle->Clip = 1;
  rifle->AmmoIn = 0;
  rifle->gunState = Weapons::GunState::Bolt;
  rifle->GunReset();
  EXPECT_EQ(rifle->Clip, 6);
  EXPECT_EQ(rifle->AmmoIn, 1);
  EXPECT_EQ(rifle->gunState, Weapons::GunState::Ready);
  EXPECT_EQ(topBar->Model().Bullet.Value(), 6);
  // A successful ad adds three to the stored amount: 6 + 3 = 9. The stored 6 is the base, not what
  // is left in the clip.
  defeat->Model().AdSuccess = true;
  rifle->GunReset();
  EXPECT_EQ(rifle->Clip, 9);
  EXPECT_EQ(topBar->Model().Bullet.Value(), 9);
}

TEST_F(Rifle, SoundsFollowTheTimeScaleDownToHalfPitch) {
  OpenScope();
  engine::AudioSource* source = rifle->audiosource.Get();
  ASSERT_NE(source, nullptr);
  struct Case {
    float scale;
    float pitch;
  };
  // The pitch equals the time scale but never drops below 0.5, so 0.2 and 0.05 both give 0.5 while
  // 0.8 passes unchanged. The step after each change lets the rifle apply it.
  for (Case c : {Case{0.2f, 0.5f}, Case{0.8f, 0.8f}, Case{1.0f, 1.0f}, Case{0.05f, 0.5f}}) {
    world.GetTime().SetEffectFactor(c.scale);
    Step();
    EXPECT_FLOAT_EQ(source->pitch, c.pitch) << "time scale " << c.scale;
  }
}

// --- Running out of ammunition ------------------------------------------------------

class EmptyRifle : public Rifle {
 protected:
  // Fires one shot at the target ahead with the given clip and speed, releasing the finger so that
  // no second shot follows. A failed ASSERT here leaves only this helper; the calling test goes
  // on.
  void Fire(int clip, float bulletSpeed) {
    OpenScope();
    rifle->Clip = clip;
    rifle->bulletForce = bulletSpeed;
    Press();
    Step(2);
    Release();
    ASSERT_EQ(Bullets().size(), 1u);
  }
};

TEST_F(EmptyRifle, TheLastBulletKillingTheLastSoldierWinsEvenAfterTheBolt) {
  BuildLevel(1);
  Fire(/*clip=*/1, /*bulletSpeed=*/20);  // two seconds to the target
  // At 1.5 s the bullet is still on its way although the bolt has emptied the clip, so an empty
  // clip alone must not end the level. The next second covers the hit.
  StepSeconds(1.5);
  EXPECT_EQ(rifle->Clip, 0) << "the bolt has taken the last cartridge";
  EXPECT_TRUE(rifle->AnyBulletFlying());
  EXPECT_TRUE(outcomes.empty()) << "no outcome while the last bullet flies";
  StepSeconds(1.0);
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
}

TEST_F(EmptyRifle, AnEmptyRifleWithGroupsLeftLosesOnceTheBulletAndTheCameraAreDone) {
  BuildLevel(2);
  auto* camera = world.CreateObject("ActionCamera")->AddComponent<engine::ActionCamera>();
  OpenScope();
  rifle->Clip = 1;
  rifle->bulletForce = 20;
  rig->GetTransform().SetRotation(engine::Quat::Euler(0, -90, 0));  // a miss, into nothing
  // The aim is off every target, so a held finger would not fire. The ray flag is set by hand and
  // the shot is requested directly.
  rifle->shootRayControl = true;
  holder->Shoot();
  ASSERT_EQ(Bullets().size(), 1u);
  camera->StartAction(7.0f);
  // The waits straddle two limits: at 4.8 s the bullet still flies, at 5.3 s it is gone but the 7
  // s camera action runs, and at 7.3 s both are over and the loss is reported once.
  StepSeconds(4.8);
  EXPECT_EQ(rifle->Clip, 0);
  EXPECT_TRUE(rifle->AnyBulletFlying());
  StepSeconds(0.5);
  EXPECT_FALSE(rifle->AnyBulletFlying()) << "gone after its life of 5 s";
  EXPECT_TRUE(outcomes.empty()) << "the camera's action is still running";
  StepSeconds(2.0);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
}

TEST_F(EmptyRifle, KillingAGroupWithTheLastBulletLosesWhenGroupsRemain) {
  BuildLevel(2);
  // The reference is taken before the shot because it tests false once the soldier is gone.
  const engine::Ref<Controller::DamageManager> first(targets[0]);
  Fire(/*clip=*/1, /*bulletSpeed=*/400);
  StepSeconds(1.3);
  EXPECT_FALSE(first) << "the open group's soldier is dead";
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
}

// --- Vision effects --------------------------------------------------------------------

TEST_F(Rifle, TheScopeShowsTheLevelsThermalOrNightImage) {
  engine::SceneObject* view = rig->FindChild("Main/View");
  auto* thermal = view->GetComponent<engine::ThermalEffect>();
  auto* night = view->GetComponent<engine::NightVisionEffect>();
  // Thermal is seen from the cover too; night vision only through the scope.
  engine::SceneObject* world = block->FindChild("TpsCamera/Main Camera");
  // From here on, world names this scene object and hides the fixture's world of the same name.
  ASSERT_NE(world, nullptr);
  auto* worldThermal = world->GetComponent<engine::ThermalEffect>();
  ASSERT_NE(worldThermal, nullptr);
  EXPECT_EQ(world->GetComponent<engine::NightVisionEffect>(), nullptr);
  auto* visions = block->GetComponent<Weapons::VisionController>();
  ASSERT_NE(visions, nullptr);
  EXPECT_EQ(visions->listVision.size(), 3u);
  BuildLevel(1);
  using Enumerations::Visions;
  struct Case {
    Visions vision;
    bool thermal, night;
  };
  // The cases run on the same objects, so each one also has to switch off what the previous one
  // left on: night after thermal must disable both thermal effects.
  for (Case c :
       {Case{Visions::TrijiconThermal, true, false}, Case{Visions::VulcanMGNight, false, true},
        Case{Visions::NightDefaultMode, false, false}, Case{Visions::Default, false, false}}) {
    level->levelVision = c.vision;
    // The vision must be set before this event is raised, since the effects are chosen in response
    // to it.
    Managers::LevelManager::LevelLoaded.Invoke();
    EXPECT_EQ(thermal->Enabled(), c.thermal) << static_cast<int>(c.vision);
    EXPECT_EQ(night->Enabled(), c.night) << static_cast<int>(c.vision);
    EXPECT_EQ(worldThermal->Enabled(), c.thermal) << static_cast<int>(c.vision);
  }
}

}  // namespace
