/*
 * Holds the steps that hit zones share: reading distance, damage and push off a bullet, finding
 * the health to damage, and closing the hit. A zone calls the reading helpers first and FinishHit
 * last; KnockLoose serves zones that shed parts.
 */
#include "gameplay/hits/HitHandling.h"

#include <cmath>

#include "engine/core/SafeInt.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/DistanceGUIManager.h"
#include "gameplay/links/InterfaceLinks.h"

namespace Behaviours::HitHandling {

float ShotDistance(const engine::Bullet& bullet, const engine::RaycastHit& hit) {
  return engine::Length(hit.point - bullet.startPoint);
}

std::int32_t ShotDamage(const engine::Bullet& bullet, float multiplier) {
  // Worked in double so the limits can be compared exactly before the cast: damage 25 × 1.5 is
  // 37.5 and gives 37.
  const double product = static_cast<double>(bullet.damage) * static_cast<double>(multiplier);
  if (std::isnan(product)) return 0;
  if (product >= static_cast<double>(engine::kInt32Max)) return engine::kInt32Max;
  if (product <= static_cast<double>(engine::kInt32Min)) return engine::kInt32Min;
  return static_cast<std::int32_t>(product);  // truncates toward zero
}

engine::Vec3 ShotPush(const engine::Bullet& bullet) {
  return bullet.Forward() * static_cast<float>(bullet.hitForce);
}

Controller::DamageManager* NearestHealth(const engine::SceneObject& object) {
  return object.GetComponentInParent<Controller::DamageManager>();
}

void FinishHit(engine::HitReceiver& zone, const engine::RaycastHit& hit, engine::Bullet& bullet) {
  // The qualified name bypasses virtual dispatch. A plain zone.OnHit would run the zone's own
  // override, which calls FinishHit again without end.
  zone.engine::HitReceiver::OnHit(hit, bullet);
  if (zone.suffix != kHeadSuffix) return;
  if (Managers::DistanceGUIManager* display = Managers::DistanceGUIManager::distanceGUI.Get()) {
    display->hitType = std::string(Managers::DistanceGUIManager::kHeadShot);
  }
}

void KnockLoose(engine::SceneObject& part, engine::Vec3 impulse) {
  part.SetParent(nullptr);
  if (auto* body = part.GetComponent<engine::Rigidbody>()) {
    // Made dynamic before the push, because a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    body->AddForce(impulse, engine::ForceMode::Impulse);
  }
  // Removal is scheduled even for a part without a rigid body.
  part.GetWorld().Destroy(&part, kLoosePartLifetime);
}

void AddHeadMoney() {
  Links::Interface().AddHeadMoney(kHeadMoney);
}

}  // namespace Behaviours::HitHandling
