/*
 * Runs an explosive from its first hit to its removal. OnStarted finds the group, OnHit decides
 * whether the hit sets off Explode, and Explode queries the physics world once and works through
 * the colliders found, chaining explosives among them through ExplodeSelfOnly. The stage guards
 * all of it: Explode needs Intact, while the chain refuses only Chained, so an object can go from
 * Exploded to Chained within its own blast. The payment and the vibration are made in the chain
 * alone.
 */
#include "gameplay/hazards/ExplosionObjects.h"

// Sections: set-up, the hit, the blast, the chain.

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/VibrationManager.h"
#include "core/EngineExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hazards/ExplosionMulti.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/props/Blasts.h"
#include "startup/AppEnvironment.h"

namespace Behaviours {

namespace {

// Every character a blast reaches is pushed this way (the world's forward).
constexpr engine::Vec3 kBlastVelocity{0.0f, 0.0f, 1.0f};

// A missing environment or input service reads as no key press.
bool DevelopmentKeyDown(engine::World& world, engine::Key key) {
  const auto* environment = world.GetService<Managers::AppEnvironment>();
  if (environment == nullptr || !environment->DevelopmentKeys()) return false;
  const auto* input = world.GetService<engine::Input>();
  return input != nullptr && input->GetKeyDown(key);
}

}  // namespace

void ExplosionObjects::Describe(engine::ComponentType<ExplosionObjects>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("explosionEffects", &ExplosionObjects::explosionEffects);
  type.Field("explosionPos", &ExplosionObjects::explosionPos);
  type.Field("radius", &ExplosionObjects::radius);
  type.Field("radiusexp", &ExplosionObjects::radiusexp);
  type.Field("explosionPower", &ExplosionObjects::explosionPower);
  type.Field("humanObjList", &ExplosionObjects::humanObjList);
  type.Field("health", &ExplosionObjects::health);
  type.Field("ismovingObj", &ExplosionObjects::ismovingObj);
  type.Operation("Explode", &ExplosionObjects::Explode);
  type.Operation("ExplodeSelfOnly", &ExplosionObjects::ExplodeSelfOnly);
}

// --- Set-up --------------------------------------------------------------------

void ExplosionObjects::OnStarted() {
  // Only reported: set-up goes on, and both Explode and the chain check for an empty list before
  // showing entry 0.
  if (explosionEffects.empty()) {
    Extensions::EngineExtensions::LogError(*this, "explosionEffects needs at least one template");
  }
  engine::World& world = GetWorld();
  // The group that lists this object; an explosive beside a group but not in
  // it goes off on its own.
  for (ExplosionMulti* group : world.FindObjectsOfType<ExplosionMulti>()) {
    // The first group found that lists the object wins, and later ones are not looked at.
    if (group->Has(Object())) {
      explosionMulti = group;
      break;
    }
  }
  engine::SceneObject* parent = Object().Parent();
  auto* source = parent != nullptr ? parent->GetComponent<engine::AudioSource>() : nullptr;
  if (source != nullptr) {
    if (auto* sounds = Managers::AudioManager::FindInstance()) {
      sounds->Register(source);
    }
  }
}

void ExplosionObjects::EachFrame() {
  if (DevelopmentKeyDown(GetWorld(), engine::Key::M)) Explode();
}

// --- The hit ---------------------------------------------------------------------

void ExplosionObjects::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  if (stage_ != Stage::Intact) {
    engine::HitReceiver::OnHit(hit, bullet);
    return;
  }
  // Health decides only for an object without a group. Starting at 100 with 40 damage a hit, it
  // goes 60, 20, -20, and the third hit explodes it.
  health -= static_cast<float>(bullet.damage);
  ExplosionMulti* group = explosionMulti.Get();
  if (group != nullptr) {
    PlayHitSound(0, hit.point);
    // Leaving comes before the Count below; otherwise the last member would still find itself
    // listed and the group would not go off.
    group->Remove(Object());
    engine::HitReceiver::OnHit(hit, bullet);
    if (group->Count() == 0) Explode();
  } else if (health <= 0) {
    Explode();
  }
  SwitchOffOutlines();
  if (group != nullptr) group->OnFollowCameraControl();
}

void ExplosionObjects::SwitchOffOutlines() {
  std::vector<engine::Outline*> outlines;
  // Inactive children are included, so an outline on a hidden child is off too if that child is
  // shown later.
  Object().GetComponentsInChildren(outlines, /*includeInactive=*/true);
  for (engine::Outline* outline : outlines) outline->SetEnabled(false);
}

// --- The blast -------------------------------------------------------------------

std::int32_t ExplosionObjects::BlastDamage() const {
  // The power is truncated before it is doubled: 250.7 deals 500.
  const double power = std::trunc(static_cast<double>(explosionPower));
  // NaN passes neither limit test below, and converting it or an out-of-range double to an integer
  // is undefined. Infinities need no check here, as the limits catch them.
  if (std::isnan(power)) return 0;
  const double damage = 2.0 * power;
  if (damage >= static_cast<double>(engine::kInt32Max)) return engine::kInt32Max;
  if (damage <= static_cast<double>(engine::kInt32Min)) return engine::kInt32Min;
  return static_cast<std::int32_t>(damage);
}

void ExplosionObjects::Explode() {
  if (stage_ != Stage::Intact) return;
  // Set before the query, because the blast can reach this object's own collider and come back to
  // it through the chain.
  stage_ = Stage::Exploded;
  engine::World& world = GetWorld();
  engine::SceneObject& self = Object();
  // Zero means unset, so a centre placed exactly at the world origin is replaced as well.
  if (explosionPos == engine::Vec3{}) explosionPos = GetTransform().Position();
  // A copy, because a chain on this same object overwrites explosionPos while the loop still needs
  // the blast's centre.
  const engine::Vec3 centre = explosionPos;
  if (!explosionEffects.empty()) Blasts::ShowEffect(explosionEffects[0], self, centre);
  // The removal is delayed, so the object is still there for the query below and can be chained by
  // its own blast.
  world.Destroy(&self, kRemoveAfterBlast);

  const std::vector<engine::Collider*> found = engine::Physics(world).OverlapSphere(centre, radius);
  Colliders.assign(found.begin(), found.end());
  const std::int32_t damage = BlastDamage();
  std::vector<engine::SceneObject*> thrown;
  std::vector<Controller::DamageManager*> struck;
  for (engine::Collider* collider : found) {
    collider->SetIsTrigger(false);
    engine::SceneObject& piece = collider->Object();
    auto* body = piece.GetComponent<engine::Rigidbody>();
    // The body must sit on the collider's own object. The search through thrown keeps a piece with
    // several colliders from being pushed once for each. A piece tagged "Player" is spared the
    // push and the chain but can still be struck below.
    if (body != nullptr && !piece.CompareTag("Player") &&
        std::find(thrown.begin(), thrown.end(), &piece) == thrown.end()) {
      // ExplodeSelfOnly starts no overlap query, so one blast never opens another inside this
      // loop.
      if (auto* explosive = piece.GetComponent<ExplosionObjects>()) explosive->ExplodeSelfOnly();
      Blasts::Throw(*body, explosionPower, centre, radiusexp);
      thrown.push_back(&piece);
    }
    // A character with several colliders in the radius is struck once.
    Controller::DamageManager* health = piece.GetComponentInParent<Controller::DamageManager>();
    if (health == nullptr || std::find(struck.begin(), struck.end(), health) != struck.end()) {
      continue;
    }
    struck.push_back(health);
    health->ApplyDamage(damage, kBlastVelocity, &self, 0.0f);
  }
  DestroyExploded(thrown);
}

void ExplosionObjects::DestroyExploded(const std::vector<engine::SceneObject*>& bodies) {
  engine::World& world = GetWorld();
  for (engine::SceneObject* body : bodies) world.Destroy(body, Blasts::kThrownLifetime);
}

// --- The chain -------------------------------------------------------------------

void ExplosionObjects::ExplodeSelfOnly() {
  if (stage_ == Stage::Chained) return;
  stage_ = Stage::Chained;
  engine::SceneObject& self = Object();
  // The chain shows its effect where the object is now, whatever centre was set before.
  explosionPos = GetTransform().Position();
  if (!explosionEffects.empty()) Blasts::ShowEffect(explosionEffects[0], self, explosionPos);
  Links::Interface().AddExMoney(kExplosionMoney);
  if (ExplosionMulti* group = explosionMulti.Get()) {
    if (auto* source = group->GetComponent<engine::AudioSource>()) source->Stop();
    // A chain takes a member out of its group and never sets the group off.
    group->Remove(self);
  }
  Managers::VibrationManager::Vibrate(engine::HapticKind::MediumImpact);
  if (auto* sounds = Managers::AudioManager::FindInstance()) {
    sounds->ExplosionSound(0);
  }
  // No delay here, unlike the removal that Explode schedules.
  GetWorld().Destroy(&self);
}

}  // namespace Behaviours
