#pragma once
// Stepping the game's own world as a person plays it, for the tests that
// drive it through mouse events: frames on the virtual clock, real seconds,
// a condition with a time limit, and the wait for the first cover.

#include <functional>

#include "engine/core/World.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"

namespace person {

inline void StepFrames(engine::World& world, int frames = 1) {
  for (int i = 0; i < frames; ++i) world.StepFrame();
}

inline void StepSeconds(engine::World& world, double seconds) {
  const double end = world.GetTime().RealTime() + seconds;
  while (world.GetTime().RealTime() < end) world.StepFrame();
}

// Steps until `done` holds or `seconds` of real time have passed; whether it holds.
inline bool StepUntil(engine::World& world, const std::function<bool()>& done, double seconds) {
  const double end = world.GetTime().RealTime() + seconds;
  while (world.GetTime().RealTime() < end) {
    if (done()) return true;
    world.StepFrame();
  }
  return done();
}

// Steps until the player has gun control at a cover with soldiers alive (60 s at most).
inline bool StepToFirstCover(engine::World& world) {
  return StepUntil(
      world,
      [] {
        const auto* player = Controller::PlayerController::player.Get();
        const auto* enemies = Managers::EnemyManager::FindInstance();
        return player != nullptr && player->isGunControl && enemies != nullptr &&
               enemies->LiveEnemyCount() > 0;
      },
      60);
}

}  // namespace person
