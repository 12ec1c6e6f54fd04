/*
 * Passes a bullet's damage on to a health component and then runs the shared hit reaction.
 * OnCreated looks the component up early, and OnHit repeats the search while the handle is empty.
 */
#include "gameplay/hits/Hit_Box.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/HitHandling.h"

namespace Behaviours {

void Hit_Box::Describe(engine::ComponentType<Hit_Box>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("DamageMult", &Hit_Box::DamageMult);
  type.Field("damageManage", &Hit_Box::damageManage);
}

void Hit_Box::OnCreated() {
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
}

void Hit_Box::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
  if (Controller::DamageManager* health = damageManage.Get()) {
    health->ApplyDamage(HitHandling::ShotDamage(bullet, DamageMult), HitHandling::ShotPush(bullet),
                        &Object(), HitHandling::ShotDistance(bullet, hit));
  }
  // Outside the health check, so a zone with no health still sounds and finishes its hit.
  PlayHitSound(0, hit.point);
  HitHandling::FinishHit(*this, hit, bullet);
}

}  // namespace Behaviours
