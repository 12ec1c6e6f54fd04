/*
 * Decides what a bullet does to a character's body: strip the armour or deal damage. OnHit reads
 * bossHitState for the choice and clears it after stripping, so one hit never does both. Without a
 * health component neither happens, and only the shared finish runs.
 */
#include "gameplay/hits/Hit_Body.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/HitHandling.h"

namespace Behaviours {

namespace {

// The armour's push, × the bullet's forward axis.
constexpr float kArmourImpulse = 7.0f;

}  // namespace

void Hit_Body::Describe(engine::ComponentType<Hit_Body>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("DamageMult", &Hit_Body::DamageMult);
  type.Field("damageManage", &Hit_Body::damageManage);
  type.Field("bossHitState", &Hit_Body::bossHitState);
  type.Field("body", &Hit_Body::body);
}

void Hit_Body::OnCreated() {
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
}

void Hit_Body::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  // Searched again on a hit, in case no health was found at creation or the reference has since
  // become empty.
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
  if (Controller::DamageManager* health = damageManage.Get()) {
    if (bossHitState) {
      for (const engine::Ref<engine::SceneObject>& ref : body) {
        engine::SceneObject* part = ref.Get();
        if (part == nullptr) continue;
        HitHandling::KnockLoose(*part, bullet.Forward() * kArmourImpulse);
        // The part can still be read after KnockLoose, which only schedules its removal.
        PlayHitSound(1, part->GetTransform().Position());
      }
      // Cleared even when `body` is empty or holds only null references, so such armour still
      // absorbs one hit.
      bossHitState = false;
    } else {
      // With DamageMult 1.5, a bullet of damage 40 deals 60.
      health->ApplyDamage(HitHandling::ShotDamage(bullet, DamageMult),
                          HitHandling::ShotPush(bullet), &Object(),
                          HitHandling::ShotDistance(bullet, hit), suffix);
      PlayHitSound(0, hit.point);
    }
  }
  HitHandling::FinishHit(*this, hit, bullet);
}

}  // namespace Behaviours
