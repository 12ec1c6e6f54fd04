/*
 * Finds what a bullet strikes by casting a ray from its current position instead of waiting for a
 * physical contact. OnStarted stores the start point and the body before its first Test, because
 * Test reads both, and EachFrame then repeats Test. struck_ only grows, and it is what stops these
 * repeated casts from hurting the same collider again.
 */
#include "gameplay/enemies/EnemyBullet.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/DamageManager.h"

namespace Behaviours {

namespace {
constexpr float kEffectLifetime = 1.0f;
}

void EnemyBullet::Describe(engine::ComponentType<EnemyBullet>& type) {
  type.Field("Raysize", &EnemyBullet::Raysize);
  type.Field("GroundHitFX", &EnemyBullet::GroundHitFX);
  type.Field("BodyHitFX", &EnemyBullet::BodyHitFX);
}

void EnemyBullet::OnStarted() {
  positionTmp = GetTransform().Position();
  body_ = GetComponent<engine::Rigidbody>();
  Test();
}

void EnemyBullet::EachFrame() {
  Test();
}

bool EnemyBullet::AlreadyStruck(const engine::Collider& collider) const {
  return std::any_of(struck_.begin(), struck_.end(),
                     [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &collider; });
}

void EnemyBullet::Test() {
  // Test can ask for its own object's removal, so a later call must not look again.
  if (Object().IsDestroyed()) return;
  engine::Transform& transform = GetTransform();
  engine::Vec3 direction = transform.Forward();
  if (const engine::Rigidbody* body = body_.Get()) direction = body->Velocity();
  // A body without velocity gives the ray no direction, and the forward axis is not used in its
  // place; the look is left to a later frame.
  if (engine::SqrLength(direction) == 0.0f) return;
  const engine::Ray ray{transform.Position(), direction};
  engine::RaycastHit hit;
  if (!engine::Physics(GetWorld()).Raycast(ray, hit, kReach)) return;
  engine::Collider* collider = hit.GetCollider();
  // A collider struck before ends the look, so nothing behind it is hit until it is out of the
  // ray's way.
  if (collider == nullptr || AlreadyStruck(*collider)) return;
  struck_.emplace_back(collider);

  engine::SceneObject& object = collider->Object();
  if (auto* health = object.GetComponent<Controller::DamageManager>()) {
    const engine::Vec3 velocity = body_ ? body_->Velocity() : engine::Vec3{};
    // The distance runs from the start point to the hit, not over the path flown: a target 50
    // units ahead reports 50 even on the first look.
    health->ApplyDamage(kDamage, velocity, nullptr, engine::Distance(positionTmp, hit.point));
  }
  if (object.CompareTag("Player")) {
    if (BodyHitFX.IsSet()) {
      PlaceEffect(BodyHitFX, hit.point, hit.normal);
      GetWorld().Destroy(&Object());
    }
  } else if (GroundHitFX.IsSet()) {
    PlaceEffect(GroundHitFX, hit.point, hit.normal);
  }
}

void EnemyBullet::PlaceEffect(const engine::TemplateRef& effect, engine::Vec3 point,
                              engine::Vec3 normal) {
  // A zero normal gives no direction to face, so the effect keeps the default rotation.
  const engine::Quat facing = engine::SqrLength(normal) > 0.0f ? engine::Quat::LookRotation(normal)
                                                               : engine::Quat::Identity();
  engine::World& world = GetWorld();
  if (engine::SceneObject* copy = effect.Get()->Instantiate(world, point, facing)) {
    world.Destroy(copy, kEffectLifetime);
  }
}

}  // namespace Behaviours
