/*
 * Flies a reusable shell, finds its landing with rays and then hides it until its next flight.
 * Being shown restarts its clock, its ray start and its timed return. Each frame advances the
 * clock and handles the timed explosion, while each physics step turns the shell and tests the
 * path it has just covered. A landing and the end of the wait both go through Disable, which does
 * nothing for a shell that explodes on its timer.
 */
#include "gameplay/mounted/ExplodingProjectile.h"

#include <cmath>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/mounted/GunControl.h"
#include "gameplay/mounted/MortarAutoFire.h"

namespace Behaviours {

namespace {

// Holds a bare pointer to the shell, so it must be started on that same shell: hiding the shell
// then ends the wait along with its other routines.
engine::Routine CallAfter(float seconds, ExplodingProjectile* shell,
                          void (ExplodingProjectile::*call)()) {
  co_await engine::WaitGameSeconds{seconds};
  (shell->*call)();
}

}  // namespace

void ExplodingProjectile::Describe(engine::ComponentType<ExplodingProjectile>& type) {
  type.Field("impactPrefab", &ExplodingProjectile::impactPrefab);
  type.Field("explosionPrefab", &ExplodingProjectile::explosionPrefab);
  type.Field("thrust", &ExplodingProjectile::thrust);
  type.Field("particleKillGroup", &ExplodingProjectile::particleKillGroup);
  type.Field("LookRotation", &ExplodingProjectile::LookRotation);
  type.Field("projectileSpeed", &ExplodingProjectile::projectileSpeed);
  type.Field("projectileSpeedMultiplier", &ExplodingProjectile::projectileSpeedMultiplier);
  type.Field("ignorePrevRotation", &ExplodingProjectile::ignorePrevRotation);
  type.Field("explodeOnTimer", &ExplodingProjectile::explodeOnTimer);
  type.Field("explosionTimer", &ExplodingProjectile::explosionTimer);
  type.Field("layer", &ExplodingProjectile::layer);
  type.Operation("Explode", &ExplodingProjectile::Explode);
  type.Operation("Disable", &ExplodingProjectile::Disable);
}

void ExplodingProjectile::OnStarted() {
  body = GetComponent<engine::Rigidbody>();
  shellCollider = GetComponent<engine::Collider>();
  previousPosition = GetTransform().Position();
}

void ExplodingProjectile::OnEnabled() {
  // A pooled shell starts each flight where it is shown, not where it last
  // landed, and faces its flight only after its first moments again.
  previousPosition = GetTransform().Position();
  timer = 0;
  StartRoutine(CallAfter(kParkAfter, this, &ExplodingProjectile::Disable));
}

void ExplodingProjectile::EachFrame() {
  timer += GetWorld().GetTime().DeltaTime();
  if (!explodeOnTimer || timer < explosionTimer) return;
  Explode();
  if (GunControl* control = GunControl::gunControl.Get()) {
    if (engine::SceneObject* ready = control->rpgbullet.Get()) ready->SetActive(true);
  }
  if (MortarAutoFire* mortar = MortarAutoFire::autofire.Get()) {
    mortar->firingTimer = -1;
    mortar->rapidFireDelay = 0;
  }
}

void ExplodingProjectile::EachPhysicsStep() {
  engine::Rigidbody* rigid = body.Get();
  if (LookRotation && timer >= kFaceFlightAfter && rigid != nullptr) {
    const engine::Vec3 velocity = rigid->Velocity();
    // At a speed of 0.001 or less the velocity gives no usable direction, so the shell keeps the
    // way it faces.
    if (engine::SqrLength(velocity) > 1e-6f) {
      GetTransform().SetRotation(engine::Quat::LookRotation(velocity));
    }
  }
  if (CheckCollision(previousPosition)) return;
  previousPosition = GetTransform().Position();
}

bool ExplodingProjectile::CheckCollision(engine::Vec3 previous) {
  const engine::Vec3 now = GetTransform().Position();
  const engine::Vec3 path = now - previous;
  const float distance = engine::Length(path);
  // A shell that has not moved would divide by zero below. Written this way, the test also turns
  // away a NaN distance.
  if (!(distance > 0)) return false;
  engine::RaycastHit hit;
  // The ray covers just the path since the last test, which lets a fast shell hit a thin wall
  // between two steps: going from z 0 to z 3, it meets a wall at z 2 and is set back there.
  const engine::Ray ray{previous, path / distance};
  if (!engine::Physics(GetWorld())
           .Raycast(ray, hit, distance, layer, engine::QueryTriggers::Ignore))
    return false;
  GetTransform().SetPosition(hit.point);
  if (impactPrefab.IsSet()) {
    const engine::Quat facing = engine::Quat::FromToRotation(engine::Vec3::Forward(), hit.normal);
    impactPrefab.Get()->Instantiate(GetWorld(), hit.point, facing);
  }
  Disable();
  // Disable may have moved the shell to its marker. Starting the next ray from there keeps that
  // jump from counting as flight.
  previousPosition = GetTransform().Position();
  return true;
}

void ExplodingProjectile::Disable() {
  if (explodeOnTimer) return;
  MortarAutoFire* mortar = MortarAutoFire::autofire.Get();
  engine::SceneObject* home = mortar != nullptr && !mortar->spawnLocator.empty()
                                  ? mortar->spawnLocator.front().Get()
                                  : nullptr;
  if (home != nullptr) {
    const engine::Transform& at = home->GetTransform();
    GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
  }
  // Speed and spin are cleared while parking, so that neither carries over into the next flight.
  if (engine::Rigidbody* rigid = body.Get()) {
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
  }
  Object().SetActive(false);
}

void ExplodingProjectile::Explode() {
  GetWorld().Destroy(&Object());
}

// Hiding the shell before the time is up cancels the removal, since the wait is its own routine.
void ExplodingProjectile::Destroy() {
  StartRoutine(CallAfter(kParkAfter, this, &ExplodingProjectile::Explode));
}

}  // namespace Behaviours
