#include "gameplay/enemies/DamageManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hits/DistanceGUIManager.h"

namespace Controller {

void DamageManager::Describe(engine::ComponentType<DamageManager>& type) {
  type.Field("deadbody", &DamageManager::deadbody);
  type.Field("DeadBodyLifeTime", &DamageManager::DeadBodyLifeTime);
  type.Field("hp", &DamageManager::hp);
  type.Field("hpMax", &DamageManager::hpMax);
  type.Field("GiveScore", &DamageManager::GiveScore);
  type.Field("IsPlayer", &DamageManager::IsPlayer);
  type.Field("hitpoint", &DamageManager::hitpoint);
}

void DamageManager::OnCreated() {
  damage = this;
}

void DamageManager::EachPhysicsStep() {
  if (hp <= 0 && !Object().CompareTag("Target")) Dead(deadsuffix);
}

bool DamageManager::ApplyDamage(std::int32_t amount, engine::Vec3 velocity,
                                engine::SceneObject* hit, float distance) {
  if (hp <= 0) {
    ForwardDamageToFallingObstacles();
    return true;
  }
  hitvelocity = velocity;
  hitobject = hit;
  if (GetWorld().GetService<engine::ContentService>() != nullptr) {
    engine::SendMessage(Object(), "OnHit", {}, engine::MessageReceiver::Optional);
  }
  distancedamage = distance;
  hp -= amount;
  return hp < 1;
}

bool DamageManager::ApplyDamage(std::int32_t amount, engine::Vec3 velocity,
                                engine::SceneObject* hit, float distance, std::int32_t suffix) {
  if (hp > 0) deadsuffix = suffix;
  return ApplyDamage(amount, velocity, hit, distance);
}

void DamageManager::ForwardDamageToFallingObstacles() {}

void DamageManager::AfterDead(std::int32_t suffix) {
  if (Managers::DistanceGUIManager* display = Managers::DistanceGUIManager::distanceGUI.Get()) {
    display->AddScore(GiveScore, distancedamage, suffix);
  }
}

void DamageManager::Dead(std::int32_t suffix) {
  if (IsPlayer) return;
  // The dead body (a ragdoll copy in the soldier's pose, under the level's
  // enemy container) is made here once the bodies exist as content.
  AfterDead(suffix);
  engine::SceneObject& self = Object();
  self.SetActive(false);
  GetWorld().Destroy(&self, 0.1f);
  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  if (manager == nullptr) return;
  manager->RemoveEnemy(self);
  if (manager->enemyList.empty()) manager->EnemyDead();
}

}  // namespace Controller
