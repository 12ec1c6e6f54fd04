#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PlayerBlockWorld.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/GameStateWhileAd.h"

namespace {

using Managers::PlayerData;

constexpr float kDegrees = 180.0f / 3.14159265f;
// Degrees of turn per pixel of drag with the shipped rig (see the
// architecture notes): 0.1 axis units per pixel × sensitivity 0.5.
constexpr float kDegreesPerPixel = 0.05f;

// The shipped first level played through the touch path a person (or the
// autoplay bot) uses: run to the cover, a tap opens the scope, drags aim at
// each soldier of the open group, a held finger fires.
class PlayThrough : public player_testing::PlayerBlockWorld {
 protected:
  void SetUp() override {
    PlayerData::SetGunDamage(100);
    PlayerData::SetGunStability(0);
    levels = world.CreateObject("LevelManager")->AddComponent<Managers::LevelManager>();
    levels->levelNameList = {"Fixtures/Level1", "Fixtures/Level2"};
    world.CreateObject("Ads")->AddComponent<Miscellaneous::GameStateWhileAd>();
    world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
    Step(2);
    ASSERT_TRUE(levels->CurrentLevel);
  }

  // The turn and pitch, in degrees, from the muzzle's aim to `point`.
  engine::Vec2 AimError(engine::Vec3 point) const {
    const engine::Transform& muzzle = rifle->shotPoint->GetTransform();
    const engine::Vec3 d = muzzle.InverseTransformDirection(point - muzzle.Position());
    return {std::atan2(d.x, d.z) * kDegrees,
            std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDegrees};
  }

  // Presses near the screen's middle and drags until the aim rests on
  // `point`, correcting after each drag as a player would; holds the finger.
  void AimAt(engine::Vec3 point) {
    engine::Vec2 finger = kScreenCentre;
    Press(finger);
    Step(3);  // the touch-down point is taken on a physics step
    for (int attempt = 0; attempt < 4; ++attempt) {
      const engine::Vec2 error = AimError(point);
      if (std::abs(error.x) < 0.1f && std::abs(error.y) < 0.1f) return;
      const engine::Vec2 pixels = error / kDegreesPerPixel;
      const int moves =
          std::max(1, static_cast<int>(std::max(std::abs(pixels.x), std::abs(pixels.y)) / 15.0f));
      for (int i = 0; i < moves; ++i) {
        finger = finger + pixels / static_cast<float>(moves);
        MoveTo(finger);
        Step();
      }
      StepSeconds(0.4);  // held still: the view settles
    }
  }
};

TEST_F(PlayThrough, ATapOpensTheScopeDragsAimAndAHeldFingerClearsTheFirstGroup) {
  StepSeconds(1.0);
  ASSERT_TRUE(player->isGunControl) << "at the first cover";
  const std::vector<engine::Ref<engine::SceneObject>> soldiers =
      Managers::EnemyManager::Instance()->enemyList;
  ASSERT_EQ(soldiers.size(), 2u);

  Press();
  Step();
  Release();
  StepSeconds(0.3);
  ASSERT_TRUE(rig->ActiveSelf()) << "the scope is open";
  ASSERT_TRUE(crossHair->ActiveSelf());
  const std::int32_t clip = rifle->Clip;
  EXPECT_EQ(clip, PlayerData::GunAmmo());
  const engine::Vec3 cover = player->GetTransform().Position();

  // Each time the soldier nearest the aim, so that no drag sweeps the aim
  // across another soldier on its way (the held finger would fire there).
  auto chestOf = [](const engine::SceneObject& soldier) {
    return soldier.GetTransform().Position() + engine::Vec3{0, 1.0f, 0};
  };
  for (std::size_t i = 0; i < soldiers.size(); ++i) {
    SCOPED_TRACE(i);
    engine::SceneObject* next = nullptr;
    for (const auto& soldier : soldiers) {
      if (!soldier) continue;
      if (next == nullptr ||
          engine::Length(AimError(chestOf(*soldier))) < engine::Length(AimError(chestOf(*next))))
        next = soldier.Get();
    }
    ASSERT_NE(next, nullptr) << "a soldier left to aim at";
    const engine::Ref<engine::SceneObject> aimed = next;
    AimAt(chestOf(*next));
    StepSeconds(1.0);
    Release();
    Step();
    EXPECT_FALSE(aimed) << "killed by the held finger's shot";
  }
  StepSeconds(1.2);
  EXPECT_EQ(rifle->Clip, clip - 2) << "two shots, two bolts";
  EXPECT_FALSE(rig->ActiveSelf()) << "back to the third person after the cleared group";
  EXPECT_GT(engine::Distance(player->GetTransform().Position(), cover), 3.0f) << "ran on";
}

}  // namespace
