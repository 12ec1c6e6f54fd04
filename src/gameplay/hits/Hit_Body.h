#pragma once
// Hit_Body: the hit zone on a character's body and limb colliders.
//
// A hit, when the zone has a health component: while bossHitState is set
// (armour on) every part of `body` is knocked off along the bullet (each
// plays hit sound 1 where it stands), no damage is done and the armour is
// gone (bossHitState cleared); otherwise the character takes the bullet's
// damage × DamageMult, pushed along the bullet, with this zone's object as
// the struck part and this zone's suffix, and hit sound 0 plays at the hit
// point. Then the kit's hit handling (HitHandling::FinishHit).
//
// The health component is found as Hit_Head's is. Main thread only.

#include <vector>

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

class Hit_Body : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<Hit_Body>& type);

  float DamageMult = 1;
  engine::Ref<Controller::DamageManager> damageManage;
  bool bossHitState = false;                           // armour on: the next hit takes it off
  std::vector<engine::Ref<engine::SceneObject>> body;  // the armour parts

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;

 protected:
  void OnCreated() override;
};

}  // namespace Behaviours
