#pragma once
// Hit_Box: the hit zone of a plain damageable box. A hit, when the zone has
// a health component, deals the bullet's damage × DamageMult, pushed along
// the bullet, with this zone's object as the struck part (no suffix); then
// hit sound 0 at the hit point and the kit's hit handling.
//
// The health component is `damageManage`, or the nearest DamageManager on
// this object or its ancestors. Main thread only.

#include "engine/core/Handle.h"
#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Controller {
class DamageManager;
}  // namespace Controller

namespace Behaviours {

class Hit_Box : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<Hit_Box>& type);

  float DamageMult = 1;
  engine::Ref<Controller::DamageManager> damageManage;

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;

 protected:
  void OnCreated() override;
};

}  // namespace Behaviours
