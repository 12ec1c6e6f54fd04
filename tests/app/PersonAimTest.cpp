// The aim as a person uses it, in the game's own world (as the headless game
// builds it, on the virtual clock), driven only by scripted mouse events: at
// the first cover a tap opens the scope; a finger resting on the screen
// holds the view still; drags turn it right and up by what the aim settings
// say; the crosshair brought onto a soldier's head with the finger held
// fires the rifle, and the soldier dies. On the first level and on a thermal
// level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PersonPlay.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/Gun.h"
#include "persistence/PlayerData.h"

namespace {

using Managers::PlayerData;

// View degrees per pixel of drag at aim sensitivity 1 (0.1 axis units per
// pixel × the rig's sensitivity 0.5 × the rifle's MouseSensitive 1).
constexpr float kDegreesPerPixel = 0.05f;
// A head (0.25 m) at 50 m, in degrees: the most a still finger may let the
// view wander in a second.
constexpr float kHeadAt50m = 0.29f;

struct Angles {
  float yaw = 0;    // degrees, right positive
  float pitch = 0;  // degrees, up positive
};

Angles AnglesOf(engine::Vec3 direction) {
  const engine::Vec3 d = engine::Normalized(direction);
  return {std::atan2(d.x, d.z) * engine::kRad2Deg,
          std::asin(std::clamp(d.y, -1.0f, 1.0f)) * engine::kRad2Deg};
}

float Wrap(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}

class PersonAim : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    world = &game.World();
    script = &game.Script();
    // The level to play, as the progress a player has made.
    PlayerData::SetLastPlayedLevel(GetParam());
  }

  void Step(int frames = 1) { game.StepFrames(frames); }
  void StepSeconds(double seconds) { game.StepSeconds(seconds); }
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    return game.StepUntil(done, seconds);
  }

  Controller::PlayerController* Player() const {
    return Controller::PlayerController::player.Get();
  }
  bool ScopeOpen() const {
    const auto* player = Player();
    return player != nullptr && player->fpsModObject && player->fpsModObject->ActiveInHierarchy();
  }
  const engine::Camera& Scope() const {
    return *Weapons::FPSController::fpsController->FPSCamera.Get();
  }
  Angles View() const { return AnglesOf(Scope().GetTransform().Forward()); }
  engine::Vec2 Centre() const { return game.Centre(); }

  // The finger, as a mouse gives it: down, moves, up.
  void Down(engine::Vec2 at) {
    script->After(0, engine::InputEvent::TouchDown(at));
    finger = at;
    Step();
  }
  void MoveBy(engine::Vec2 pixels) {
    finger = finger + pixels;
    script->After(0, engine::InputEvent::TouchMove(finger));
    Step();
  }
  void Up() {
    script->After(0, engine::InputEvent::TouchUp(finger));
    Step();
  }
  // A drag of `pixels` in `moves` equal moves, one a frame; then held still
  // `settle` seconds.
  void Drag(engine::Vec2 pixels, int moves, double settle = 0.5) {
    for (int i = 0; i < moves; ++i) MoveBy(pixels / static_cast<float>(moves));
    StepSeconds(settle);
  }

  // The view's largest wander in any one second while stepping `seconds`.
  float WanderPerSecond(double seconds) {
    std::vector<Angles> seen;
    const int perSecond = static_cast<int>(world->GetTime().TargetFrameRate());
    float worst = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * perSecond); ++frame) {
      Step();
      seen.push_back(View());
      if (seen.size() > static_cast<std::size_t>(perSecond)) {
        const Angles& a = seen[seen.size() - 1 - static_cast<std::size_t>(perSecond)];
        const Angles& b = seen.back();
        worst = std::max(worst, std::hypot(Wrap(b.yaw - a.yaw), b.pitch - a.pitch));
      }
    }
    return worst;
  }

  // A drag of 100 pixels right and 100 up with the given settings, from a
  // fresh touch away from the soldiers; the view's turn it gave.
  Angles TurnFor(float sensitivity, bool invert) {
    PlayerData::SetAimSensitivity(sensitivity);
    PlayerData::SetAimInvertY(invert);
    Down(Centre() + engine::Vec2{-200, -150});
    StepSeconds(0.3);
    const Angles before = View();
    Drag({100, 100}, 25);
    const Angles after = View();
    Up();
    return {Wrap(after.yaw - before.yaw), after.pitch - before.pitch};
  }

  // Whether a drag of `pixels` (after one of `after`) would keep the
  // crosshair off every target on its way.
  bool PathIsClear(engine::Vec2 pixels, engine::Vec2 after = {}) const {
    const engine::Vec3 eye = Scope().GetTransform().Position();
    const Angles view = View();
    for (int i = 0; i <= 100; ++i) {
      const engine::Vec2 at =
          (after + pixels * (static_cast<float>(i) / 100.0f)) * kDegreesPerPixel;
      const float yaw = (view.yaw + at.x) * engine::kDeg2Rad;
      const float pitch = (view.pitch + at.y) * engine::kDeg2Rad;
      const engine::Vec3 direction{std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                   std::cos(yaw) * std::cos(pitch)};
      engine::RaycastHit hit;
      if (engine::Physics(*world).Raycast(engine::Ray{eye, direction}, hit, 2000.0f,
                                          engine::LayerMask::Of(engine::kTargetLayer)))
        return false;
    }
    return true;
  }

  static engine::Vec3 HeadNow(const engine::SceneObject& soldier) {
    std::vector<engine::Collider*> colliders;
    soldier.GetComponentsInChildren<engine::Collider>(colliders);
    for (engine::Collider* c : colliders) {
      std::string name = c->Object().Name();
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
      if (name.find("head") != std::string::npos) return c->GetBounds().center;
    }
    return soldier.GetTransform().Position() + engine::Vec3{0, 1.65f, 0};
  }
  // Where to hold the crosshair for a bullet fired now to meet the head: a
  // walking soldier is led, as a person leads him.
  engine::Vec3 AimPoint(const engine::SceneObject& soldier) const {
    const engine::Vec3 head = HeadNow(soldier);
    const auto* agent = soldier.GetComponent<engine::NavAgent>();
    const Weapons::Gun* gun = Weapons::Gun::gun.Get();
    if (agent == nullptr || gun == nullptr || !(gun->bulletForce > 0)) return head;
    const float flight =
        engine::Length(head - Scope().GetTransform().Position()) / gun->bulletForce;
    return head + agent->Velocity() * flight;
  }
  // The live soldier nearest the crosshair.
  engine::SceneObject* NearestSoldier() const {
    const Angles view = View();
    engine::SceneObject* best = nullptr;
    float bestOff = 0;
    for (const auto& entry : Managers::EnemyManager::Instance()->enemyList) {
      engine::SceneObject* soldier = entry.Get();
      if (soldier == nullptr || !soldier->ActiveInHierarchy()) continue;
      const Angles to = AnglesOf(HeadNow(*soldier) - Scope().GetTransform().Position());
      const float off = std::hypot(Wrap(to.yaw - view.yaw), to.pitch - view.pitch);
      if (best == nullptr || off < bestOff) {
        best = soldier;
        bestOff = off;
      }
    }
    return best;
  }

  person::Game game;
  engine::World* world = nullptr;
  engine::ScriptedInput* script = nullptr;
  engine::Vec2 finger{};
};

TEST_P(PersonAim, OpenRestDragAndAHeadShot) {
  // At the first cover.
  ASSERT_TRUE(game.StepToFirstCover()) << "the player reaches the first cover";
  const auto* levels = Managers::LevelManager::Instance();
  ASSERT_TRUE(levels->CurrentLevel);
  SCOPED_TRACE(levels->CurrentLevel->Object().Name());

  // A tap opens the scope.
  Down(Centre());
  Up();
  ASSERT_TRUE(StepUntil([this] { return ScopeOpen(); }, 2)) << "the tap opens the scope";
  StepSeconds(0.5);

  // Away from the soldiers into the sky (where none can walk under the
  // crosshair while the finger rests), by a way along which the crosshair
  // meets none of them, as a person looks before dragging.
  Down(Centre());
  const std::vector<engine::Vec2> ways = {{0, 300}, {-300, 0}, {300, 0}, {-600, 0}, {600, 0}};
  bool away = false;
  for (engine::Vec2 way : ways) {
    const engine::Vec2 sideways{way.x, 0}, up{0, way.y == 0 ? 300.0f : way.y};
    if (!PathIsClear(sideways) || !PathIsClear(up, sideways)) continue;
    if (way.x != 0) Drag(sideways, 20, 0.1);
    Drag(up, 20, 1.0);
    away = true;
    break;
  }
  ASSERT_TRUE(away) << "a way into the sky past the soldiers";
  ASSERT_EQ(Weapons::Gun::gun->AmmoIn, 1) << "no shot on the way";

  // The finger rests on the screen: the view holds still, both after that
  // drag (where the sway reaches the aim) and with a finger just put down.
  EXPECT_LT(WanderPerSecond(2.0), kHeadAt50m) << "a resting finger after a drag";
  Up();
  Down(Centre());
  EXPECT_LT(WanderPerSecond(2.0), kHeadAt50m) << "a resting finger, just down";
  Up();

  // 100 pixels right and 100 up: right and up by what the settings say.
  struct Case {
    float sensitivity;
    bool invert;
  };
  for (Case c : {Case{1.0f, false}, Case{2.0f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "sensitivity " << c.sensitivity << ", inverted " << c.invert);
    const Angles turn = TurnFor(c.sensitivity, c.invert);
    const float expected = 100 * kDegreesPerPixel * c.sensitivity;
    EXPECT_NEAR(turn.yaw, expected, 0.2f);
    EXPECT_NEAR(turn.pitch, c.invert ? -expected : expected, 0.2f);
  }
  PlayerData::SetAimSensitivity(1.0f);
  PlayerData::SetAimInvertY(false);

  // The crosshair onto a soldier's head, from above, and held there.
  const Weapons::Gun* gun = Weapons::Gun::gun.Get();
  ASSERT_NE(gun, nullptr);
  ASSERT_EQ(gun->AmmoIn, 1) << "no shot yet";
  engine::SceneObject* soldier = NearestSoldier();
  ASSERT_NE(soldier, nullptr);
  const engine::Ref<engine::SceneObject> aimed = soldier;
  Down(Centre() + engine::Vec2{0, -250});
  StepSeconds(0.3);
  // Above the head first: follow the point 0.3 m over it until the
  // crosshair waits there, then come down onto the head with one quick
  // drag, so that the first frame the crosshair meets the head (when the
  // rifle fires) is already inside it, not on its edge.
  const float distance = engine::Length(HeadNow(*soldier) - Scope().GetTransform().Position());
  const float hold = std::atan2(0.3f, distance) * engine::kRad2Deg;
  auto errorFrom = [&](float above) {
    const Angles to = AnglesOf(AimPoint(*soldier) - Scope().GetTransform().Position());
    const Angles view = View();
    return engine::Vec2{Wrap(to.yaw - view.yaw), to.pitch + above - view.pitch};
  };
  Drag(errorFrom(hold) / kDegreesPerPixel, 20, 0.4);
  int steady = 0;
  for (int frame = 0; frame < 1200 && steady < 30; ++frame) {
    const engine::Vec2 error = errorFrom(hold);
    MoveBy(error / kDegreesPerPixel * 0.08f);
    steady = std::abs(error.x) < 0.02f && std::abs(error.y) < 0.02f ? steady + 1 : 0;
  }
  ASSERT_EQ(steady, 30) << "the crosshair waits over the head";
  // The view covers about a fifteenth of a new turn in its first frame.
  MoveBy({0, -hold * 15.0f / kDegreesPerPixel});
  const bool fired = StepUntil([&] { return gun->AmmoIn == 0; }, 0.5);
  ASSERT_TRUE(fired) << "the rifle fires once the crosshair is on the head";
  // The held finger stays down through the shot's bullet camera.
  EXPECT_TRUE(StepUntil(
      [&] {
        if (!aimed) return true;
        const auto* health = aimed->GetComponent<Controller::DamageManager>();
        return health != nullptr && health->hp <= 0;
      },
      15))
      << "the soldier dies";
  Up();
}

// The first level (daylight) and a thermal one with a fuel depot (RuinedBlock).
INSTANTIATE_TEST_SUITE_P(Levels, PersonAim, ::testing::Values(0, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("FirstLevel")
                                                  : std::string("ThermalLevel");
                         });

}  // namespace
