#pragma once
// What the autoplay bot makes of a level's explosives: it shoots an
// explosive object when the blast would kill at least two of the open
// group's live soldiers. A member of a multi-explosion group goes off only
// when it is the group's last, so for a group whose blast would pay, the bot
// shoots the other listed members first and the one that kills most last.
// Main thread only.

#include <optional>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// The explosive to shoot now among the world's intact explosive objects, or
// nullptr. `soldiers` are the open group's live soldiers.
engine::SceneObject* ChooseExplosive(engine::World& world,
                                     const std::vector<engine::SceneObject*>& soldiers);

// Where to aim at `object` when it is an explosive object: the middle of
// its collider. No value for anything else.
std::optional<engine::Vec3> ExplosiveAimPoint(const engine::SceneObject& object);

}  // namespace app
