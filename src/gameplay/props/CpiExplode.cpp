/*
 * Reacts to contacts in two exclusive ways, picked by ragDoll: a collision hides the prop, a
 * trigger entry throws the entering body. Both paths end in Leave, which places the explodePref
 * copy from the other object's transform, not the prop's own.
 */
#include "gameplay/props/CpiExplode.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/props/Blasts.h"

namespace Behaviours {

void CpiExplode::Describe(engine::ComponentType<CpiExplode>& type) {
  type.Field("explodePref", &CpiExplode::explodePref);
  type.Field("explodePos", &CpiExplode::explodePos);
  type.Field("ragDoll", &CpiExplode::ragDoll);
  type.Field("explosionPos", &CpiExplode::explosionPos);
  type.Field("radius", &CpiExplode::radius);
  type.Field("radiusexp", &CpiExplode::radiusexp);
}

void CpiExplode::OnCollisionEntered(const engine::Collision& collision) {
  if (ragDoll || collision.collider == nullptr) return;
  // Hidden, the prop takes no further contacts: it crashes once.
  Object().SetActive(false);
  Leave(collision.collider->Object());
}

void CpiExplode::OnTriggerEntered(engine::Collider& other) {
  if (!ragDoll) return;
  other.SetIsTrigger(false);
  engine::SceneObject& thing = other.Object();
  if (auto* body = thing.GetComponent<engine::Rigidbody>()) {
    // Centred on the object itself; the upward modifier in Throw then puts the push's origin below
    // it.
    Blasts::Throw(*body, kPushPower, thing.GetTransform().Position(), radiusexp);
  }
  Leave(thing);
}

void CpiExplode::Leave(const engine::SceneObject& other) {
  if (!explodePref.IsSet()) return;
  const engine::Transform& at = other.GetTransform();
  // With the other object at (4, 2, 0) and explodePos (0, 1, 0), the copy stands at (4, 1, 0).
  explodePref.Get()->Instantiate(GetWorld(), at.Position() - explodePos, at.Rotation());
}

}  // namespace Behaviours
