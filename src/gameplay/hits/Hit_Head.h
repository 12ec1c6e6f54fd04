#pragma once
// Hit_Head: the hit zone on a character's head collider (suffix 1 in
// content marks it as a head for the distance display).
//
// A hit, when the zone has a health component: normally the character takes
// the bullet's damage × DamageMult, pushed along the bullet, with this
// zone's object as the struck part and this zone's suffix; while
// bossHitState is set (an armoured head) the helmet is knocked off instead,
// no damage is done and the armour is gone (bossHitState cleared). Either
// way the victory model's HeadMoney grows by 100. Then hit sound 0 at the
// hit point and the kit's hit handling (HitHandling::FinishHit).
//
// The health component is `damageManage`, or, when that is empty, the
// nearest DamageManager on this object or its ancestors (taken when the
// zone is created, and again at a hit while there is none). Main thread
// only.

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

class Hit_Head : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<Hit_Head>& type);

  float DamageMult = 1;
  engine::Ref<Controller::DamageManager> damageManage;
  bool bossHitState = false;  // an armoured head: the next hit takes the helmet off
  engine::Ref<engine::SceneObject> helmet;

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;

 protected:
  void OnCreated() override;
};

}  // namespace Behaviours
