/*
 * Blows a barrier apart when a bullet strikes it. OnHit asks ExplosionCentre for the centre,
 * passes it to Explode, then marks the struck object and finishes the hit like other zones.
 * ExplosionCentre is virtual, so a derived barrier can move the blast and keep the rest.
 */
#include "gameplay/hits/Hit_Barrier.h"

#include <algorithm>
#include <string>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/HitHandling.h"

namespace Behaviours {

namespace {

// How much the blast throws bodies upward (see Rigidbody::AddExplosionForce).
constexpr float kUpwardsModifier = 100.0f;

}  // namespace

void Hit_Barrier::Describe(engine::ComponentType<Hit_Barrier>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("DamageMult", &Hit_Barrier::DamageMult);
  type.Field("damageManage", &Hit_Barrier::damageManage);
  type.Field("Colliders", &Hit_Barrier::Colliders);
  type.Field("explosionPower", &Hit_Barrier::explosionPower);
  type.Field("explosionPos", &Hit_Barrier::explosionPos);
  type.Field("radius", &Hit_Barrier::radius);
  type.Field("radiusexp", &Hit_Barrier::radiusexp);
}

void Hit_Barrier::OnCreated() {
  if (!damageManage) damageManage = HitHandling::NearestHealth(Object());
}

engine::Vec3 Hit_Barrier::ExplosionCentre() {
  // Overwritten on every hit, so a value set in content does not move this blast.
  explosionPos = GetTransform().Position();
  return explosionPos;
}

void Hit_Barrier::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  // Removal of thrown pieces is delayed, so this zone and the struck object still exist for the
  // steps below even if the blast threw them.
  Explode(ExplosionCentre());
  if (engine::SceneObject* struck = hit.Object()) {
    struck->SetTag(std::string(engine::Bullet::kUnhittableTag));
  }
  PlayHitSound(0, hit.point);
  HitHandling::FinishHit(*this, hit, bullet);
}

void Hit_Barrier::Explode(engine::Vec3 centre) {
  engine::World& world = GetWorld();
  // Each loose object is thrown once, however many of its colliders the
  // sphere meets.
  std::vector<engine::SceneObject*> thrown;
  for (engine::Collider* collider : engine::Physics(world).OverlapSphere(centre, radius)) {
    // Done before the tests below, so colliders without a rigid body and those of the player turn
    // solid too, though they are not thrown.
    collider->SetIsTrigger(false);
    engine::SceneObject& piece = collider->Object();
    auto* body = piece.GetComponent<engine::Rigidbody>();
    if (body == nullptr || piece.CompareTag("Player")) continue;
    // A piece with two colliders in the sphere turns up twice; without this check it would get the
    // explosion force twice.
    if (std::find(thrown.begin(), thrown.end(), &piece) != thrown.end()) continue;
    thrown.push_back(&piece);
    piece.SetParent(nullptr);
    body->SetIsKinematic(false);
    // Two radii are at work: radius chose the pieces, while radiusexp sets how far the push
    // carries. The body must already be dynamic to feel it.
    body->AddExplosionForce(explosionPower, centre, radiusexp, kUpwardsModifier);
    world.Destroy(&piece, HitHandling::kLoosePartLifetime);
  }
}

}  // namespace Behaviours
