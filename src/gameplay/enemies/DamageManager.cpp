/*
 * Carries a character from a hit to its removal in two stages. ApplyDamage only records the hit
 * and lowers hp; a later physics step sees that hp is used up and runs Dead, which builds the
 * body, reports the score and updates the enemy manager. The fields written by the last damaging
 * hit link the stages: hitobject and hitvelocity choose and push the struck part of the body,
 * while distancedamage and deadsuffix go into the score report.
 */
#include "gameplay/enemies/DamageManager.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentService.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/props/FallingObstacles.h"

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
  // The test repeats on each step while hp is used up; for the player's body Dead returns at once
  // each time.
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
  // Health may go below zero: 30 hit for 40 becomes -10 and returns true, while 30 hit for 29
  // leaves 1 and returns false.
  return hp < 1;
}

bool DamageManager::ApplyDamage(std::int32_t amount, engine::Vec3 velocity,
                                engine::SceneObject* hit, float distance, std::int32_t suffix) {
  // Tested before the call below subtracts, so the killing hit still stores its suffix, while hits
  // on an object already out of health cannot replace it.
  if (hp > 0) deadsuffix = suffix;
  return ApplyDamage(amount, velocity, hit, distance);
}

void DamageManager::ForwardDamageToFallingObstacles() {
  if (auto* obstacle = GetComponent<Behaviours::FallingObstacles>()) obstacle->TakeDamage();
}

void DamageManager::AfterDead(std::int32_t suffix) {
  if (Mission::IDistanceDisplay* display = Mission::Record::DistanceDisplay()) {
    display->AddScore(GiveScore, distancedamage, suffix);
  }
}

void DamageManager::Dead(std::int32_t suffix) {
  if (IsPlayer) return;
  // The body comes first because it copies the pose and takes the effects of the character, which
  // is hidden and destroyed further down. An empty list skips the body, but score and removal
  // still follow.
  if (!deadbody.empty()) MakeDeadBody();
  AfterDead(suffix);
  engine::SceneObject& self = Object();
  self.SetActive(false);
  // The delay keeps self valid for the RemoveEnemy call below.
  GetWorld().Destroy(&self, 0.1f);
  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  if (manager == nullptr) return;
  manager->RemoveEnemy(self);
  // Tested after the removal, so the death of the last listed enemy is the one that triggers
  // EnemyDead.
  if (manager->enemyList.empty()) manager->EnemyDead();
}

void DamageManager::MakeDeadBody() {
  engine::World& world = GetWorld();
  const auto index =
      static_cast<std::size_t>(world.GetRandom().Range(0, static_cast<int>(deadbody.size())));
  const engine::TemplateRef& chosen = deadbody[index];
  if (!chosen.IsSet()) return;
  engine::Transform& living = GetTransform();
  engine::SceneObject* body =
      chosen.Get()->Instantiate(world, living.Position(), living.Rotation());
  if (body == nullptr) return;
  const EnemyAdvanced* brain = GetComponent<EnemyAdvanced>();
  const bool lookingAround = brain != nullptr && brain->currentAnim == "EnemyLookAround";
  if (lookingAround)
    body->GetTransform().SetPositionAndRotation(living.Position(), living.Rotation());
  CopyPose(Object(), *body);
  body->SetParent(DeadBodyContainer());
  world.Destroy(body, DeadBodyLifeTime);
}

void DamageManager::CopyPose(engine::SceneObject& living, engine::SceneObject& copy) {
  // Runs for the root and again for each matched part as the recursion reaches it, so the struck
  // part is found at whatever matched level it lies.
  MarkHitPart(copy);
  // Index by position first: moving an "FX" child changes the living list.
  for (std::size_t i = 0; i < copy.ChildCount(); ++i) {
    engine::SceneObject* copyPart = copy.Child(i);
    if (copyPart == nullptr) continue;
    engine::SceneObject* livingPart = living.FindChild(copyPart->Name());
    // A part without a living counterpart keeps its template pose, and nothing below it is
    // visited.
    if (livingPart == nullptr) continue;
    // The living part's own placement, so the body lies as the soldier
    // stood rather than in its template's pose.
    engine::Transform& from = livingPart->GetTransform();
    copyPart->GetTransform().SetLocalPositionAndRotation(from.LocalPosition(),
                                                         from.LocalRotation());
    // Moved rather than copied, so the effects leave the living character before Dead hides and
    // destroys it.
    if (engine::SceneObject* fx = livingPart->FindChild("FX")) fx->SetParent(copyPart);
    CopyPose(*livingPart, *copyPart);
  }
}

void DamageManager::MarkHitPart(engine::SceneObject& part) {
  const engine::SceneObject* hit = hitobject.Get();
  // Names are compared because the struck object belongs to the living character, whereas part
  // belongs to the copy. With no hit object left to refer to, no part is marked.
  if (hit == nullptr || part.Name() != hit->Name()) return;
  if (auto* camera = GetWorld().FindFirstObjectOfType<engine::ActionCamera>()) {
    camera->LookAt(&part);
  }
  if (auto* rigidbody = part.GetComponent<engine::Rigidbody>()) {
    rigidbody->AddForce(hitvelocity, engine::ForceMode::Impulse);
  }
}

engine::SceneObject* DamageManager::DeadBodyContainer() const {
  if (EnemyController* enemies = EnemyController::enemy.Get()) return &enemies->Object();
  return Mission::Record::LevelRoot();
}

}  // namespace Controller
