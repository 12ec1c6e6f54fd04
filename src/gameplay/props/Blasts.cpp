/*
 * Frees a caught body from its parent and throws it, and shows a short-lived effect at an owner's
 * origin. Both functions detach the object they handle.
 */
#include "gameplay/props/Blasts.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"

namespace Behaviours::Blasts {

void Throw(engine::Rigidbody& body, float power, engine::Vec3 centre, float reach) {
  body.Object().SetParent(nullptr);
  // Must come before the impulse: a kinematic body does not respond to forces.
  body.SetIsKinematic(false);
  body.AddExplosionForce(power, centre, reach, kUpwardsModifier, engine::ForceMode::Impulse);
}

engine::SceneObject* ShowEffect(const engine::TemplateRef& effect, engine::SceneObject& owner,
                                engine::Vec3 position) {
  if (!effect.IsSet()) return nullptr;
  engine::World& world = owner.GetWorld();
  engine::SceneObject* copy = effect.Get()->Instantiate(world, position, engine::Quat::Identity());
  if (copy == nullptr) return nullptr;
  copy->SetParent(&owner);
  // Zeroed while still parented, so the copy lands on the owner's origin; once detached, zero
  // would mean the world's origin.
  copy->GetTransform().SetLocalPosition({});
  copy->SetParent(nullptr);
  world.Destroy(copy, kEffectLifetime);
  return copy;
}

}  // namespace Behaviours::Blasts
