#pragma once
// What the autoplay bot makes of a level's explosives: it shoots an
// explosive object when the blast would kill at least two of the open
// group's live soldiers. A member of a multi-explosion group goes off only
// when it is the group's last, so for a group whose blast would pay, the bot
// shoots the other listed members first, the one nearest the view first, and
// the one that kills most last. It aims near an explosive's top, so that the
// view, coming from above, passes over the lower members between two shots
// (the rifle fires at any target the view rests on). Main thread only.

#include <optional>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// The explosive to shoot now among the world's intact explosive objects, or
// nullptr. `soldiers` are the open group's live soldiers; the view is at
// `eye` looking along `forward`.
engine::SceneObject* ChooseExplosive(engine::World& world,
                                     const std::vector<engine::SceneObject*>& soldiers,
                                     engine::Vec3 eye, engine::Vec3 forward);

// Where to aim at `object` when it is an explosive object: a quarter metre
// below its collider's top (not below its middle). No value for anything
// else.
std::optional<engine::Vec3> ExplosiveAimPoint(const engine::SceneObject& object);

}  // namespace app
