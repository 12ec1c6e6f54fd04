// The first level's tutorial as a first-time player meets it, in the game's
// own world (headless, on the virtual clock), driven only by scripted mouse
// events: at the first cover the hold prompt shows; a finger put down opens
// the scope and the look-around prompt takes its place; dragging the
// crosshair onto a soldier shows the release prompt; the tutorial is still
// there until the first group is cleared, and a level without a tutorial
// shows none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PersonPlay.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/SniperTutorialBehaviour.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/FPSController.h"
#include "persistence/PlayerData.h"

namespace {

using Behaviours::SniperTutorialBehaviour;
using Managers::PlayerData;

constexpr float kDegreesPerPixel = 0.05f;  // the view's turn per pixel of drag

class PersonTutorial : public ::testing::Test {
 protected:
  void Start(int level) {
    ASSERT_TRUE(game.Start());
    script = &game.Script();
    PlayerData::SetLastPlayedLevel(level);
  }

  // The prompt showing: "hold", "look", "release", "" (none) or "many".
  static std::string Showing() {
    const SniperTutorialBehaviour* t = SniperTutorialBehaviour::sniperTutorial.Get();
    if (t == nullptr) return "gone";
    std::string shown;
    int count = 0;
    const std::pair<const char*, const engine::Ref<engine::SceneObject>*> prompts[] = {
        {"hold", &t->holdAnimation},
        {"look", &t->lookAroundAnimation},
        {"release", &t->releaseAnimation}};
    for (const auto& [name, prompt] : prompts) {
      if (prompt->Get() != nullptr && (*prompt)->ActiveInHierarchy()) {
        shown = name;
        ++count;
      }
    }
    return count > 1 ? "many" : shown;
  }
  const engine::Camera& Scope() const {
    return *Weapons::FPSController::fpsController->FPSCamera.Get();
  }
  // The yaw and pitch, in degrees, from the scope's view to `point`.
  engine::Vec2 OffTo(engine::Vec3 point) const {
    auto angles = [](engine::Vec3 d) {
      d = engine::Normalized(d);
      return engine::Vec2{std::atan2(d.x, d.z) * engine::kRad2Deg,
                          std::asin(std::clamp(d.y, -1.0f, 1.0f)) * engine::kRad2Deg};
    };
    const engine::Vec2 to = angles(point - Scope().GetTransform().Position());
    const engine::Vec2 view = angles(Scope().GetTransform().Forward());
    float yaw = to.x - view.x;
    while (yaw > 180) yaw -= 360;
    while (yaw < -180) yaw += 360;
    return {yaw, to.y - view.y};
  }
  static engine::Vec3 ChestOf(const engine::SceneObject& soldier) {
    return soldier.GetTransform().Position() + engine::Vec3{0, 1.2f, 0};
  }

  person::Game game;
  engine::ScriptedInput* script = nullptr;
  engine::Vec2 finger{};
};

TEST_F(PersonTutorial, HoldLookAndReleaseInTurn) {
  Start(0);
  ASSERT_TRUE(game.StepToFirstCover()) << "the player reaches the first cover";
  game.StepFrames(2);
  EXPECT_EQ(Showing(), "hold") << "at the first cover";

  // The finger down, low on the screen: the scope opens, the look prompt shows.
  finger = game.Centre() + engine::Vec2{0, -250};
  script->After(0, engine::InputEvent::TouchDown(finger));
  ASSERT_TRUE(game.StepUntil([] { return Showing() == "look"; }, 2));
  ASSERT_TRUE(game.StepUntil(
      [] {
        const auto* player = Controller::PlayerController::player.Get();
        return player != nullptr && player->fpsModObject &&
               player->fpsModObject->ActiveInHierarchy();
      },
      2))
      << "the scope opens";

  // Dragging the crosshair onto the nearest soldier: the release prompt.
  engine::SceneObject* soldier = nullptr;
  for (const auto& entry : Managers::EnemyManager::Instance()->enemyList) {
    if (entry.Get() != nullptr) soldier = entry.Get();
  }
  ASSERT_NE(soldier, nullptr);
  const engine::Ref<engine::SceneObject> aimed = soldier;
  bool released = false;
  for (int frame = 0; frame < 600 && !released; ++frame) {
    const engine::SceneObject* target = aimed.Get();
    const Weapons::FPSController* aim = Weapons::FPSController::fpsController.Get();
    if (target == nullptr || aim == nullptr || aim->FPSCamera.Get() == nullptr) break;
    const engine::Vec2 off = OffTo(ChestOf(*target));
    const engine::Vec2 move{std::clamp(off.x / kDegreesPerPixel * 0.2f, -12.0f, 12.0f),
                            std::clamp(off.y / kDegreesPerPixel * 0.2f, -12.0f, 12.0f)};
    finger = finger + move;
    script->After(0, engine::InputEvent::TouchMove(finger));
    game.StepFrames();
    released = Showing() == "release";
  }
  EXPECT_TRUE(released) << "the crosshair on a person shows the release prompt";
  script->After(0, engine::InputEvent::TouchUp(finger));
  game.StepFrames(2);
  const std::string after = Showing();
  EXPECT_TRUE(after == "look" || after == "gone") << after;
}

TEST_F(PersonTutorial, ALevelWithoutATutorialShowsNone) {
  Start(2);
  ASSERT_TRUE(game.StepToFirstCover());
  game.StepFrames(2);
  EXPECT_EQ(Showing(), "gone");
}

}  // namespace
