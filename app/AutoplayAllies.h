#pragma once
// What the autoplay bot and its referee make of story missions: vehicles
// driving toward an end line, allies on the route, a bonus level's chests.
//
// The bot stops a driving vehicle first (it shoots the vehicle's explosive
// look: the convoy is blown up before it reaches the line), then, on a bonus
// level, shoots each treasure chest that has not paid and lies ahead (within
// 60 degrees of the way the player faces; a chest the route has passed is
// left), then the soldiers.
// The referee counts the level's allies and whether an end line was crossed
// for the mission's line, and treats a shot whose bullet would first strike
// an ally as a broken rule. Main thread only.

#include <optional>

#include "engine/math/Vec3.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// The story target to shoot now (a driving vehicle's explosive, else a bonus
// level's unpaid chest), or nullptr.
engine::SceneObject* ChooseStoryTarget(engine::World& world);

// Where to aim at `object` when it is a treasure chest: its collider's
// middle. No value for anything else.
std::optional<engine::Vec3> StoryAimPoint(const engine::SceneObject& object);

// Whether the rifle's muzzle ray, as it stands, first strikes an ally
// (what the bullet would hit: the first solid collider carrying a hit
// receiver).
bool ShotMeetsAlly(engine::World& world);

// The level's story, for the mission line: the allies there, and whether
// an end line has been crossed. No value where the level has none.
struct StoryState {
  std::optional<int> alliesAlive;
  std::optional<bool> endLineCrossed;
};
StoryState ReadStory(engine::World& world);

}  // namespace app
