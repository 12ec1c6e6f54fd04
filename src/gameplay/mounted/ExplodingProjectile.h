#pragma once
// ExplodingProjectile: a mortar shell, a pooled rigid body.
//
// Each time it is shown it is hidden again 5 game seconds later (a shell
// that lands nowhere comes back); hiding it ends that wait (a hidden
// object's routines stop), and showing it again schedules afresh.
// Each physics step it faces its flight (after its
// first 0.05 s) and casts a ray along its last step's path against `layer`:
// on a hit it moves there, a copy of impactPrefab is made there (its
// forward axis onto the surface normal: the impact, whose blast harms what
// the shell lands among) and the shell is parked. Parked: at the mortar's
// first spawn marker, still, hidden, ready to be fired again.
//
// With explodeOnTimer the shell is never parked: once `timer` reaches
// explosionTimer it explodes (it is removed), the gun's rocket-ready marker
// shows again and the mortar may fire again at once.
//
// Main thread only; the collision test runs in the physics step.

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Behaviours {

class ExplodingProjectile : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ExplodingProjectile>& type);

  // Game seconds a shown shell stays out before it is parked.
  static constexpr float kParkAfter = 5.0f;
  // Game seconds of flight before it turns to face its velocity.
  static constexpr float kFaceFlightAfter = 0.05f;

  engine::TemplateRef impactPrefab;
  engine::TemplateRef explosionPrefab;
  float thrust = 0;
  engine::Ref<engine::Rigidbody> body;          // found at start
  engine::Ref<engine::Collider> shellCollider;  // found at start
  engine::Ref<engine::SceneObject> particleKillGroup;
  bool LookRotation = true;
  float projectileSpeed = 0;
  float projectileSpeedMultiplier = 0;
  bool ignorePrevRotation = false;
  bool explodeOnTimer = false;
  float explosionTimer = 0;
  float timer = 0;
  engine::LayerMask layer = engine::kDefaultQueryLayers;  // what it lands on (triggers pass)
  engine::Vec3 previousPosition{};

  // Removes the shell.
  void Explode();
  // Parks the shell (not with explodeOnTimer).
  void Disable();
  // The ray from `previous` to where the shell is now; true on a hit.
  bool CheckCollision(engine::Vec3 previous);
  // Explodes 5 game seconds from now.
  void Destroy();

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void EachFrame() override;
  void EachPhysicsStep() override;
};

}  // namespace Behaviours
