#pragma once
// Hit_Barrier: the hit zone of a breakable barrier. A hit blows the barrier
// apart from its centre (this object's position, kept in explosionPos):
// every collider within `radius` of it stops being a trigger, and each one
// whose object has a rigid body and is not tagged "Player" is taken out of
// its parent, made dynamic, thrown by an explosion of explosionPower (reach
// radiusexp, upward modifier 100) and removed 5 game seconds later. The
// struck collider's object is tagged "Unhittable", so bullets fly through it
// from then on. Then hit sound 0 at the hit point and the kit's hit
// handling.
//
// DamageMult, damageManage (found as the other zones find theirs) and
// Colliders are kept for content; the blast does not use them.
// Main thread only.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
class Collider;
}  // namespace engine

namespace Controller {
class DamageManager;
}  // namespace Controller

namespace Behaviours {

class Hit_Barrier : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<Hit_Barrier>& type);

  float DamageMult = 1;
  engine::Ref<Controller::DamageManager> damageManage;
  std::vector<engine::Ref<engine::Collider>> Colliders;
  float explosionPower = 0;
  engine::Vec3 explosionPos{};  // the blast's centre (world space)
  float radius = 0;             // what the blast breaks loose
  float radiusexp = 0;          // how far its push reaches

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;

 protected:
  void OnCreated() override;
  // Chooses the blast's centre and keeps it in explosionPos.
  virtual engine::Vec3 ExplosionCentre();
  // Breaks loose and throws what lies within `radius` of `centre`.
  void Explode(engine::Vec3 centre);
};

}  // namespace Behaviours
