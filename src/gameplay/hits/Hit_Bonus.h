#pragma once
// Hit_Bonus: the hit zone of a bonus target, an object that falls when shot
// and crushes the soldiers below it. A hit is a barrier's (Hit_Barrier),
// with the blast centred on explosionPos when that is set (not zero) and on
// this object otherwise (kept in explosionPos); with isBonus the player's
// bonus view starts half a second later (PlayerController's bonusShowTps).
//
// Once shot, when this object touches a collider tagged "SmashSide" (a
// contact or a trigger): the first time, a copy of smokeEffect appears at
// explosionPos moved to effectPos under this object, stays where it is when
// the object moves on, and is removed 5 game seconds later; every time,
// each character with a collider within radius × 2 of enemyPos whose object
// carries a DamageManager takes 2000 damage (pushed downward, this object as
// the struck part, distance 0), and every rigid body of the touched object
// and its children becomes dynamic.
//
// humanObjList is kept for content. Main thread only.

#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "gameplay/hits/Hit_Barrier.h"

namespace engine {
template <typename T>
class ComponentType;
class Collider;
}  // namespace engine

namespace Behaviours {

class Hit_Bonus : public Hit_Barrier {
 public:
  // The damage a landing bonus object deals to each character it crushes.
  static constexpr std::int32_t kCrushDamage = 2000;

  static void Describe(engine::ComponentType<Hit_Bonus>& type);

  engine::Vec3 enemyPos{};  // the centre of the crush (world space)
  engine::TemplateRef smokeEffect;
  engine::Vec3 effectPos{};  // the smoke's place under this object
  std::vector<engine::Ref<engine::Collider>> humanObjList;
  bool isBonus = false;      // a hit shows the player's bonus view
  bool effectState = false;  // the smoke has been shown

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;

 protected:
  engine::Vec3 ExplosionCentre() override;
  void OnCollisionEntered(const engine::Collision& collision) override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  void Smash(engine::SceneObject& touched);
  void ShowSmoke();
  bool shot_ = false;
};

}  // namespace Behaviours
