#pragma once
// Blasts: what every blast of the game's scenery shares (explosive objects,
// mines, crash props).
//
// - Throw: a body a blast catches is taken out of its parent (keeping where
//   it stands), made dynamic and given the physics engine's explosion force
//   (Rigidbody::AddExplosionForce) with the game's upward modifier, so it is
//   thrown strongly upward.
// - ShowEffect: an effect template copied where a blast goes off and left in
//   the scene root for a few game seconds, so it outlives the object that
//   exploded.
//
// Main thread only.

#include "engine/math/Vec3.h"

namespace engine {
class Rigidbody;
class SceneObject;
class TemplateRef;
}  // namespace engine

namespace Behaviours::Blasts {

// How far below a blast's centre its push comes from (upward modifier).
inline constexpr float kUpwardsModifier = 100.0f;
// Game seconds an effect copy and a thrown body stay before they are removed.
inline constexpr float kEffectLifetime = 5.0f;
inline constexpr float kThrownLifetime = 5.0f;

// Detaches `body`'s object from its parent, makes the body dynamic and pushes
// it with `power` from `centre`, falling to nothing at `reach`.
void Throw(engine::Rigidbody& body, float power, engine::Vec3 centre, float reach);

// A copy of `effect` made at `position` under `owner`, moved to the owner's
// origin (local position zero), then detached to the scene root and removed
// after kEffectLifetime game seconds. Returns the copy, or nullptr when the
// template is unset.
engine::SceneObject* ShowEffect(const engine::TemplateRef& effect, engine::SceneObject& owner,
                                engine::Vec3 position);

}  // namespace Behaviours::Blasts
