#pragma once
// EnemyBullet: the bullet a soldier fires (the soldier's Projectile template).
// From its start, and again every frame, it looks 1000 units ahead along its
// velocity (its forward axis without a Rigidbody), against everything:
// - a struck collider whose object has a DamageManager takes 10 damage,
//   whoever it belongs to (the player's body, another soldier);
// - on an object tagged "Player" it leaves BodyHitFX at the hit point and is
//   removed at once (only when BodyHitFX is set); elsewhere it leaves
//   GroundHitFX and flies on.
// Each collider is damaged at most once and shows at most one effect, though
// the bullet looks again every frame; the bullet keeps its reach and its
// 3 s lifetime (the soldier removes it). Effects stay 1 s of game time.
// Main thread only.

#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Behaviours {

class EnemyBullet : public engine::Component {
 public:
  static void Describe(engine::ComponentType<EnemyBullet>& type);

  static constexpr std::int32_t kDamage = 10;
  static constexpr float kReach = 1000.0f;

  float Raysize = 0;                // designer use
  engine::Vec3 positionTmp{};       // where it started
  engine::TemplateRef GroundHitFX;  // left where it strikes anything else
  engine::TemplateRef BodyHitFX;    // left where it strikes the player

  // One look ahead (see above). Called at start and every frame.
  void Test();

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  bool AlreadyStruck(const engine::Collider& collider) const;
  void PlaceEffect(const engine::TemplateRef& effect, engine::Vec3 point, engine::Vec3 normal);

  engine::Ref<engine::Rigidbody> body_;
  std::vector<engine::Ref<engine::Collider>> struck_;  // colliders damaged or marked already
};

}  // namespace Behaviours
