#pragma once
// What the autoplay bot does with a mounted weapon a level hands the
// player (the mortar, an anti-tank or anti-air gun): it keeps a finger on
// the screen and drags so that the gun's muzzle points where its projectile,
// on its ballistic arc, comes down on the nearest live soldier of the open
// group (the mortar's high arc, a gun's low one); the gun fires while the
// finger is down. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class Input;
class SceneObject;
class World;
}  // namespace engine

namespace app {

class MountedGunner {
 public:
  // True when the level in play hands the player a mounted weapon: the bot
  // then works it with Step instead of the rifle.
  static bool InUse(engine::World& world);
  // The weapon's name for the mission lines: the mounted gun's, else "Rifle".
  static std::string WeaponName(engine::World& world);
  // Shots the mounted gun in use has fired, or 0.
  static std::int32_t ShotsFired(engine::World& world);

  void Step(engine::World& world, engine::Input& input,
            const std::vector<engine::SceneObject*>& soldiers);
  // Lifts the finger, if down.
  void Lift(engine::Input& input);

 private:
  bool fingerDown_ = false;
  engine::Vec2 finger_{};
};

}  // namespace app
