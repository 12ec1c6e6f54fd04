#pragma once
// DamageManager: the health of a killable character (enemy soldier, bonus
// target, the player's own body). Hit zones and explosions call ApplyDamage;
// once health is gone, the next physics step runs the death sequence (Dead),
// unless the object is tagged "Target" or this is the player's body.
//
// The death sequence makes a dead body (one of `deadbody`, drawn at random,
// in the character's place and pose, under the level's enemy container, or
// the level itself when it has none; removed after DeadBodyLifeTime), hides
// the character, removes it 0.1 s of game time later, takes it off the enemy manager's live list,
// and, when that list is then empty, tells the enemy manager (EnemyDead), which opens the next
// group or completes the level.
//
// Static `damage` is the most recently created instance. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class DamageManager : public engine::Component {
 public:
  static void Describe(engine::ComponentType<DamageManager>& type);

  static inline engine::Ref<DamageManager> damage{};

  std::vector<engine::TemplateRef> deadbody;  // ragdoll bodies, one drawn at death
  float DeadBodyLifeTime = 5.0f;              // game seconds a dead body stays
  std::int32_t hp = 100;
  std::int32_t hpMax = 100;
  std::int32_t GiveScore = 0;   // score value reported at death
  float distancedamage = 0.0f;  // distance of the last damaging shot
  bool IsPlayer = false;        // the player's body: never runs the death sequence
  std::int32_t deadsuffix = 0;  // hit-zone code of the last damaging hit
  engine::Vec3 hitvelocity{};
  engine::Ref<engine::SceneObject> hitobject;  // the struck hit zone of the last damage
  engine::Vec3 hitpoint{};

  virtual ~DamageManager() = default;

  // Called by the death sequence; reports the kill to the score display when
  // there is one.
  virtual void AfterDead(std::int32_t suffix);
  // With health left: records the hit, sends "OnHit" to the object's
  // components (a receiver is optional), subtracts `amount`; returns whether
  // health is now below 1. With no health left: only the falling-obstacle
  // hook runs; returns true.
  virtual bool ApplyDamage(std::int32_t amount, engine::Vec3 velocity, engine::SceneObject* hit,
                           float distance);
  // The same, also recording `suffix` as deadsuffix (only with health left).
  virtual bool ApplyDamage(std::int32_t amount, engine::Vec3 velocity, engine::SceneObject* hit,
                           float distance, std::int32_t suffix);

  // The death sequence (see above). Nothing happens for the player's body.
  void Dead(std::int32_t suffix);

 protected:
  void OnCreated() override;
  void EachPhysicsStep() override;

 private:
  // An object whose health is used up takes further hits through the
  // FallingObstacles component on its object, when it has one (a prop that
  // falls when shot).
  void ForwardDamageToFallingObstacles();
  void MakeDeadBody();
  // Gives each part of the dead copy the placement of the living part of
  // the same name, level by level, moves the living parts' "FX" children
  // over, and marks the part that was hit last (MarkHitPart).
  void CopyPose(engine::SceneObject& living, engine::SceneObject& copy);
  // The part named as hitobject becomes the bullet camera's target and, with
  // a Rigidbody, takes hitvelocity as an impulse.
  void MarkHitPart(engine::SceneObject& part);
  engine::SceneObject* DeadBodyContainer() const;
};

}  // namespace Controller
