/*
 * Routes a bullet hit on a head either into damage or into the loss of its helmet. OnHit finds the
 * health component when OnCreated could not, and bossHitState picks the branch for that one hit.
 */
#include "gameplay/hits/Hit_Head.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/HitHandling.h"

namespace Behaviours {

namespace {

// The helmet's push, × the bullet's forward axis.
constexpr float kHelmetImpulse = 5.0f;

}  // namespace

void Hit_Head::Describe(engine::ComponentType<Hit_Head>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("DamageMult", &Hit_Head::DamageMult);
  type.Field("damageManage", &Hit_Head::damageManage);
  type.Field("bossHitState", &Hit_Head::bossHitState);
  type.Field("helmet", &Hit_Head::helmet);
}

void Hit_Head::OnCreated() {
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
}

void Hit_Head::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
  if (Controller::DamageManager* health = damageManage.Get()) {
    if (!bossHitState) {
      health->ApplyDamage(HitHandling::ShotDamage(bullet, DamageMult),
                          HitHandling::ShotPush(bullet), &Object(),
                          HitHandling::ShotDistance(bullet, hit), suffix);
    } else {
      // A missing helmet object does not keep the armour: the flag below is cleared either way.
      if (engine::SceneObject* gear = helmet.Get()) {
        HitHandling::KnockLoose(*gear, bullet.Forward() * kHelmetImpulse);
      }
      bossHitState = false;
    }
    // Both branches pay: an armoured head hit twice earns 200, with damage dealt only by the
    // second hit.
    HitHandling::AddHeadMoney();
  }
  PlayHitSound(0, hit.point);
  HitHandling::FinishHit(*this, hit, bullet);
}

}  // namespace Behaviours
