// The bullet camera as the game drives it: the two presets on real kit
// shots (slow motion, placement, field of view, the crosshair), the settings
// button during slow motion, a slow motion that ends under a popup, a shot
// that misses, a tap that skips, and the scene's camera template.

#include <gtest/gtest.h>

#include <memory>

#include "HitsFixture.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/EngineComponents.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/render/Camera.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/ThermalEffect.h"
#include "gameplay/hits/AP_BulletFollowFix.h"
#include "gameplay/hits/ApBulletFollowFix.h"
#include "gameplay/hits/BulletCameraLink.h"
#include "gameplay/hits/Hit_Normal.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/VisionController.h"
#include "gameplay/links/GameplayCalls.h"

namespace hits_testing {
namespace {

using engine::Vec3;

class BulletCameraTest : public HitsFixture {
 protected:
  BulletCameraTest() {
    engine::SceneObject* camObject = world.CreateObject("ActionCamera");
    camObject->AddComponent<engine::Camera>();
    camera = camObject->AddComponent<engine::ActionCamera>();
    camObject->AddComponent<Behaviours::BulletCameraLink>();
    engine::SceneObject* presets = world.CreateObject("Presets");
    shortFollow = presets->AddComponent<Behaviours::AP_BulletFollowFix>();
    longFollow = presets->AddComponent<Behaviours::ApBulletFollowFix>();
    camera->presets = {shortFollow, longFollow};

    // The player looking through the scope, the crosshair shown.
    engine::SceneObject* body = world.CreateObject("Player");
    engine::SceneObject* rig = world.CreateObject("FPS", body);
    player = body->AddComponent<Controller::PlayerController>();
    player->fpsModObject = rig;
    player->isGunControl = true;
    crossHair->SetActive(true);
  }
  // A target (layer 3) whose face toward the shooter is at z = `face`.
  void TargetAt(float face) {
    engine::SceneObject* o = world.CreateObject("Target");
    o->SetLayer(engine::kTargetLayer);
    o->GetTransform().SetPosition({0, 1, face + 1});
    o->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    o->AddComponent<Behaviours::Hit_Normal>();
  }
  // Frames of 1/120 s until `done`, at most `seconds` of real time; returns
  // the real time taken.
  template <typename Done>
  double RunUntil(double seconds, Done done) {
    const double start = RealTime();
    while (RealTime() - start < seconds && !done()) w.Step();
    return RealTime() - start;
  }
  float EffectFactor() const { return world.GetTime().EffectFactor(); }

  engine::ActionCamera* camera = nullptr;
  Behaviours::AP_BulletFollowFix* shortFollow = nullptr;
  Behaviours::ApBulletFollowFix* longFollow = nullptr;
  Controller::PlayerController* player = nullptr;
};

TEST_F(BulletCameraTest, ASlowMotionEndingUnderAPopupLeavesTheGameFrozen) {
  camera->SlowTime(0.1f, 1);
  w.Step();
  EXPECT_FALSE(topBar->SettingsButtonState.Value()) << "no settings during slow motion";
  Managers::GameplayCalls::Instance();
  Managers::Gameplay().SetPaused(true);  // a popup opens
  RunUntil(1.5, [&] { return false; });
  EXPECT_FALSE(camera->IsSlowMotion());
  EXPECT_TRUE(topBar->SettingsButtonState.Value());
  EXPECT_EQ(EffectFactor(), 1.0f) << "the slow motion is over";
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f) << "and the game is still frozen";
  const double frozenAt = GameTime();
  w.Step(30);
  EXPECT_EQ(GameTime(), frozenAt);

  Managers::Gameplay().SetPaused(false);  // the popup closes
  w.Step(2);
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
}

// Seen coming at fire: the crosshair goes, time eases to 0.05 and the camera
// follows the bullet; at the impact it stands a unit behind the bullet for
// 2 real seconds at a tenth of the speed, then gives the scope back.
TEST_F(BulletCameraTest, TheShortFollowSlowsTheShotAndGivesTheScopeBack) {
  camera->presetIndex = 0;
  TargetAt(19);
  engine::Bullet* bullet = Fire({0, 1, 0}, {0, 1, 20});
  w.Step();
  EXPECT_FALSE(crossHair->ActiveSelf());
  EXPECT_TRUE(camera->IsShowingAction());
  EXPECT_EQ(camera->target.Get(), &bullet->Object());
  EXPECT_TRUE(camera->follow);
  EXPECT_FLOAT_EQ(camera->timeScaleTarget, 0.05f);
  EXPECT_FLOAT_EQ(camera->targetFov, 25.0f);
  EXPECT_TRUE(shortFollow->detected);
  EXPECT_FALSE(topBar->SettingsButtonState.Value());
  EXPECT_LT(EffectFactor(), 1.0f) << "eased, not set";
  EXPECT_GT(EffectFactor(), 0.05f);

  const double flight = RunUntil(2, [&] { return !bullet->IsFlying(); });
  EXPECT_GT(flight, 0.5) << "20 units at about 20 units a real second";
  EXPECT_TRUE(engine::Approximately(camera->GetTransform().Position(), {0, 1, 18}, 1e-3f));
  EXPECT_TRUE(engine::Approximately(camera->cameraOffset, Vec3{0, 1, 19} * -20.0f, 1e-2f));
  EXPECT_FLOAT_EQ(camera->timeScaleTarget, 0.1f);
  EXPECT_FLOAT_EQ(camera->targetFov, 60.0f);
  EXPECT_FALSE(camera->follow);
  EXPECT_FALSE(crossHair->ActiveSelf());

  const double shown = RunUntil(3, [&] { return !camera->IsShowingAction(); });
  EXPECT_NEAR(shown, 2.0, 0.02);
  EXPECT_TRUE(crossHair->ActiveSelf()) << "back in the scope";
  EXPECT_TRUE(topBar->SettingsButtonState.Value());
  w.Step(60);
  EXPECT_EQ(EffectFactor(), 1.0f) << "eased back up";
}

// The long follow: a plain shot waits at the start marker; a shot seen
// coming rides beside the bullet at a tenth of the speed, and at the impact
// the camera stands 35 units back along the shot looking at the firing
// position, at half speed.
TEST_F(BulletCameraTest, TheLongFollowRidesWithTheBulletAndLooksBackAtTheShooter) {
  camera->presetIndex = 1;
  engine::SceneObject* marker = world.CreateObject("StartMarker");
  marker->SetTag("EditorOnly");
  marker->GetTransform().SetPosition({3, 4, -2});
  engine::SceneObject* shotStart = world.CreateObject("ShotStart");
  shotStart->SetTag("ShotStartPos");

  engine::SceneObject* wall = world.CreateObject("Wall");
  wall->GetTransform().SetPosition({20, 1, 30});
  wall->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
  wall->AddComponent<Behaviours::Hit_Normal>();
  engine::Bullet* plain = Fire({20, 1, 0}, {20, 1, 30});
  w.Step();
  EXPECT_TRUE(engine::Approximately(camera->GetTransform().Position(), {3, 4, -2}, 1e-4f));
  EXPECT_EQ(camera->target.Get(), &plain->Object());
  EXPECT_FLOAT_EQ(camera->targetFov, 40.0f);
  EXPECT_FALSE(camera->IsShowingAction()) << "not a target: nothing to follow";
  Land(plain);
  EXPECT_EQ(EffectFactor(), 1.0f);

  TargetAt(99);
  engine::Bullet* bullet = Fire({0, 1, 0}, {0, 1, 100});
  w.Step();
  EXPECT_EQ(EffectFactor(), 0.1f) << "set at once by the preset";
  EXPECT_TRUE(camera->presetSetTime);
  EXPECT_TRUE(camera->IsShowingAction());
  EXPECT_TRUE(camera->collision);
  EXPECT_TRUE(longFollow->detected);
  w.Step(10);
  const Vec3 beside = bullet->GetTransform().Position() + Vec3{0.1f, 0, -0.1f} * camera->length;
  EXPECT_TRUE(engine::Approximately(camera->GetTransform().Position(), beside, 1e-3f))
      << "riding just behind and beside the bullet";

  Land(bullet, 10);
  EXPECT_TRUE(engine::Approximately(camera->GetTransform().Position(), {0, 1, 64}, 1e-3f));
  EXPECT_EQ(camera->target.Get(), shotStart);
  EXPECT_EQ(EffectFactor(), 0.5f);
  EXPECT_FLOAT_EQ(camera->targetFov, 60.0f);
  EXPECT_FALSE(camera->follow);
  const double shown = RunUntil(12, [&] { return !camera->IsShowingAction(); });
  EXPECT_NEAR(shown, 10.0, 0.02);
  w.Step(60);
  EXPECT_EQ(EffectFactor(), 1.0f) << "eased back up";
}

TEST_F(BulletCameraTest, MissingMarkersAreLoggedAndTheShotStillPlays) {
  camera->presetIndex = 1;
  TargetAt(19);
  engine::LogCapture log;
  engine::Bullet* bullet = Fire({0, 1, 0}, {0, 1, 20});
  Land(bullet);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"EditorOnly\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"ShotStartPos\""));
  EXPECT_FALSE(camera->target) << "nothing to look back at";
  EXPECT_EQ(EffectFactor(), 0.5f);
}

// A shot seen heading for a soldier who then steps off the line is not
// followed into the distance: as soon as the bullet is past where the
// soldier stood, the slow motion and the action end and the scope is back.
// Both presets, and a shot that strikes a wall instead.
TEST_F(BulletCameraTest, AShotThatMissesIsNotFollowed) {
  engine::SceneObject* marker = world.CreateObject("StartMarker");
  marker->SetTag("EditorOnly");
  for (int preset : {0, 1}) {
    SCOPED_TRACE(preset);
    camera->presetIndex = preset;
    Soldier soldier = PlaceSoldier("Walker" + std::to_string(preset), {0, 0, 20});
    engine::Bullet* bullet = Fire({0, kHeadHeight, 0}, {0, kHeadHeight, 20});
    w.Step();
    ASSERT_TRUE(camera->IsShowingAction()) << "seen coming at the head";
    EXPECT_FALSE(crossHair->ActiveSelf());
    soldier.root->GetTransform().SetPosition({3, 0, 20});  // he steps aside
    const double followed = RunUntil(12, [&] { return !camera->IsShowingAction(); });
    // 22 units at 20 (short follow) or 40 (long follow) units a real second
    // or more: before either preset's own end (1.25 s, 10 s).
    EXPECT_LT(followed, 1.2);
    EXPECT_TRUE(bullet->IsFlying()) << "still on its way into the distance";
    EXPECT_FALSE(camera->IsSlowMotion());
    EXPECT_EQ(EffectFactor(), 1.0f);
    EXPECT_TRUE(crossHair->ActiveSelf()) << "back in the scope";
    EXPECT_EQ(soldier.health->hp, 100);
    world.Destroy(&bullet->Object());
    world.Destroy(soldier.root);
    w.Step();
  }

  // Seen coming, but a wall rises in front of the soldier: the wall is no
  // target, so there is no impact to show.
  camera->presetIndex = 0;
  PlaceSoldier("Behind", {0, 0, 60});
  engine::Bullet* bullet = Fire({0, kHeadHeight, 0}, {0, kHeadHeight, 60});
  w.Step();
  ASSERT_TRUE(camera->IsShowingAction());
  engine::SceneObject* wall = world.CreateObject("Wall");
  wall->GetTransform().SetPosition({0, kHeadHeight, 30});
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
  wall->AddComponent<Behaviours::Hit_Normal>();
  RunUntil(12, [&] { return !camera->IsShowingAction(); });
  EXPECT_FALSE(bullet->IsFlying());
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_FALSE(camera->IsSlowMotion());
}

// A tap while the bullet camera shows skips the rest of it; the finger that
// was already down when the shot went does not.
TEST_F(BulletCameraTest, ATapSkipsTheBulletCamera) {
  auto& input = world.AddService(std::make_unique<engine::Input>());
  input.Push(engine::InputEvent::TouchDown({640, 360}));  // the finger that fires
  w.Step();
  camera->presetIndex = 0;
  Soldier soldier = PlaceSoldier("Target", {0, 0, 40});
  const engine::Ref<Controller::DamageManager> health(soldier.health);
  Fire({0, kHeadHeight, 0}, {0, kHeadHeight, 40});
  RunUntil(0.5, [&] { return false; });
  ASSERT_TRUE(camera->IsShowingAction()) << "the held finger does not skip";
  EXPECT_TRUE(camera->IsSlowMotion());

  input.Push(engine::InputEvent::TouchUp({640, 360}));
  w.Step(2);
  EXPECT_TRUE(camera->IsShowingAction()) << "nor does lifting it";
  input.Push(engine::InputEvent::TouchDown({300, 200}));
  w.Step(2);
  EXPECT_FALSE(camera->IsShowingAction());
  EXPECT_FALSE(camera->IsSlowMotion());
  EXPECT_EQ(EffectFactor(), 1.0f);
  EXPECT_TRUE(crossHair->ActiveSelf()) << "back in the scope";
  RunUntil(1, [&] { return false; });
  EXPECT_TRUE(!health || health->hp <= 0) << "the shot itself goes on and kills";
}

// The bullet camera is seen in the level's vision mode, like the scope.
TEST_F(BulletCameraTest, TheBulletCameraShowsTheVisionOfTheScope) {
  auto* thermal = camera->Object().AddComponent<engine::ThermalEffect>();
  auto* night = camera->Object().AddComponent<engine::NightVisionEffect>();
  auto* vision = world.CreateObject("Vision")->AddComponent<Weapons::VisionController>();
  vision->ApplyVision(Enumerations::Visions::TrijiconThermal);
  EXPECT_TRUE(thermal->Enabled());
  EXPECT_FALSE(night->Enabled());
  vision->ApplyVision(Enumerations::Visions::VulcanMGNight);
  EXPECT_FALSE(thermal->Enabled());
  EXPECT_TRUE(night->Enabled());
  vision->ApplyVision(Enumerations::Visions::NightDefaultMode);
  EXPECT_FALSE(thermal->Enabled());
  EXPECT_FALSE(night->Enabled());
}

// The game scene's bullet camera, as the scene file includes it.
TEST(BulletCameraTemplate, HoldsTheCameraItsPresetsTheWindAndTheDistanceDisplay) {
  struct Store {
    Store() { Managers::PlayerData::Install(prefs); }
    ~Store() { Managers::PlayerData::Uninstall(); }
    engine::MemoryPreferenceStore prefs;
  } store;
  engine::World world;
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  engine::ContentLibrary library(registry, SNIPER_SOURCE_DIR "/content");
  engine::LogCapture log;
  engine::SceneObject* root = library.Instantiate("Player/BulletCamera", world);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

  auto* camera = world.FindFirstObjectOfType<engine::ActionCamera>();
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(camera->presets.size(), 4u) << "indices 0 to 3, as groups and explosives pick them";
  EXPECT_NE(dynamic_cast<Behaviours::AP_BulletFollowFix*>(camera->presets[0].Get()), nullptr);
  for (std::size_t i = 1; i < 4; ++i) {
    auto* preset = dynamic_cast<Behaviours::ApBulletFollowFix*>(camera->presets[i].Get());
    ASSERT_NE(preset, nullptr) << i;
    EXPECT_EQ(preset->actionCamera.Get(), camera);
  }
  EXPECT_FALSE(camera->View()->Enabled()) << "shown only during an action";
  EXPECT_NE(camera->GetComponent<engine::ThermalEffect>(), nullptr) << "the vision modes";
  EXPECT_NE(camera->GetComponent<engine::NightVisionEffect>(), nullptr);
  EXPECT_NE(engine::BulletTimeEnvironment::Find(world), nullptr);
  EXPECT_NE(camera->GetComponent<Behaviours::BulletCameraLink>(), nullptr);
  ASSERT_TRUE(Managers::DistanceGUIManager::distanceGUI);
  EXPECT_EQ(&Managers::DistanceGUIManager::distanceGUI->Object(),
            root->FindChild("DistanceDisplay"));
}

}  // namespace
}  // namespace hits_testing
