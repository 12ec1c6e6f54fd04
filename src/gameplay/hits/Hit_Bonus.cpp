/*
 * Arms a falling object when a bullet strikes it and turns its later touches of tagged surfaces
 * into a crush. OnHit sets shot_, which the touch callbacks check; solid contacts are passed on to
 * the trigger path, so both end in Smash. Smash shows the smoke once, damages the characters found
 * around enemyPos, then frees the touched object's rigid bodies.
 */
#include "gameplay/hits/Hit_Bonus.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/HitHandling.h"
#include "gameplay/mission/MissionRecord.h"

namespace Behaviours {

namespace {

// The tag of what a falling bonus object smashes on.
constexpr std::string_view kSmashSideTag = "SmashSide";
// Game seconds the smoke stays.
constexpr float kSmokeLifetime = 5.0f;
// The wait before the player's bonus view, game seconds.
constexpr float kBonusViewDelay = 0.5f;

// The player's bonus view, when there is a player.
void StartBonusView() {
  if (Mission::IPlayer* player = Mission::Record::Player()) player->ShowBonusView(kBonusViewDelay);
}

}  // namespace

void Hit_Bonus::Describe(engine::ComponentType<Hit_Bonus>& type) {
  type.Inherit<Hit_Barrier>();
  type.Field("enemyPos", &Hit_Bonus::enemyPos);
  type.Field("smokeEffect", &Hit_Bonus::smokeEffect);
  type.Field("effectPos", &Hit_Bonus::effectPos);
  type.Field("humanObjList", &Hit_Bonus::humanObjList);
  type.Field("isBonus", &Hit_Bonus::isBonus);
  type.Field("effectState", &Hit_Bonus::effectState);
}

engine::Vec3 Hit_Bonus::ExplosionCentre() {
  // Zero means unset, so the first call stores the position and later calls return that point even
  // after the object has fallen.
  if (explosionPos == engine::Vec3{}) explosionPos = GetTransform().Position();
  return explosionPos;
}

void Hit_Bonus::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  shot_ = true;
  if (isBonus) StartBonusView();
  Hit_Barrier::OnHit(hit, bullet);
}

// --- The landing -------------------------------------------------------------

void Hit_Bonus::OnCollisionEntered(const engine::Collision& collision) {
  if (collision.collider != nullptr) OnTriggerEntered(*collision.collider);
}

void Hit_Bonus::OnTriggerEntered(engine::Collider& other) {
  // Touches before the first hit are ignored, so a target already resting on a tagged surface does
  // nothing until it is shot.
  if (!shot_ || !other.Object().CompareTag(kSmashSideTag)) return;
  Smash(other.Object());
}

void Hit_Bonus::Smash(engine::SceneObject& touched) {
  if (!effectState) {
    effectState = true;
    ShowSmoke();
  }
  // The handle lets the loop notice if dealing damage destroys this object, and stop before
  // Object() is used.
  const engine::Ref<Hit_Bonus> self(this);
  std::vector<engine::Ref<Controller::DamageManager>> crushed;
  // With a radius of 3 the sphere reaches 6 units from enemyPos.
  for (engine::Collider* collider :
       engine::Physics(GetWorld()).OverlapSphere(enemyPos, radius * 2.0f)) {
    // Only the collider's own object is searched, so a limb without its own DamageManager does not
    // count.
    auto* health = collider->Object().GetComponent<Controller::DamageManager>();
    if (health == nullptr) continue;
    const engine::Ref<Controller::DamageManager> ref(health);
    if (std::find(crushed.begin(), crushed.end(), ref) == crushed.end()) crushed.push_back(ref);
  }
  // Each character once, however many of its colliders lie in the sphere.
  for (const engine::Ref<Controller::DamageManager>& ref : crushed) {
    if (!self) return;
    // Damage to an earlier character may have removed this one, so the handle is resolved again.
    if (Controller::DamageManager* health = ref.Get()) {
      health->ApplyDamage(kCrushDamage, engine::Vec3::Down(), &Object(), 0.0f);
    }
  }
  if (!self) return;
  std::vector<engine::Rigidbody*> bodies;
  touched.GetComponentsInChildren(bodies);
  for (engine::Rigidbody* body : bodies) body->SetIsKinematic(false);
}

void Hit_Bonus::ShowSmoke() {
  if (!smokeEffect.IsSet()) return;
  engine::SceneObject* smoke = smokeEffect.Instantiate(GetWorld());
  if (smoke == nullptr) return;
  // Parented only while it is placed, so that effectPos is read in this object's space.
  smoke->SetParent(&Object());
  smoke->GetTransform().SetPosition(explosionPos);
  smoke->GetTransform().SetLocalPosition(effectPos);
  smoke->SetParent(nullptr);
  GetWorld().Destroy(smoke, kSmokeLifetime);
}

}  // namespace Behaviours
