/*
 * Flies a bullet by ray casts instead of by the physics solver, and reports its progress to the
 * action camera and to the receivers it strikes. Fire fixes the direction, wind and camera once;
 * each physics step then probes ahead, tests the stretch it is about to cross, and either moves on
 * or ends in Strike. The probes and the movement share FirstStrike, so they agree on what stops a
 * bullet. Camera and receiver calls may destroy the bullet, so state is updated before them and a
 * Ref to the bullet is checked after several of them.
 */
#include "engine/packages/bullettime/Bullet.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

// Sections: set-up, what a bullet strikes, firing, flight.

namespace engine {
namespace {

// Units the strike test reaches beyond the step.
constexpr float kStrikeSlack = 0.01f;

}  // namespace

// --- Set-up ------------------------------------------------------------------

void Bullet::Describe(ComponentType<Bullet>& type) {
  type.Field("speed", &Bullet::speed);
  type.Field("damage", &Bullet::damage);
  type.Field("hitForce", &Bullet::hitForce);
  type.Field("detectionRange", &Bullet::detectionRange);
  type.Field("probeLength", &Bullet::probeLength);
  type.Field("actionCamera", &Bullet::actionCamera);
}

Vec3 Bullet::Velocity() const {
  return IsFlying() ? direction_ * speed + wind_ : Vec3{};
}

Vec3 Bullet::Forward() const {
  return GetTransform().Forward();
}

// --- What a bullet strikes ---------------------------------------------------

HitReceiver* Bullet::ReceiverOf(const RaycastHit& hit) {
  const Collider* collider = hit.GetCollider();
  if (collider == nullptr || collider->IsTrigger()) return nullptr;
  SceneObject& object = collider->Object();
  if (object.CompareTag(kUnhittableTag)) return nullptr;
  // One enabled receiver is enough to make the object solid to bullets; Strike later calls them
  // all.
  for (HitReceiver* receiver : object.GetComponents<HitReceiver>()) {
    if (receiver->Enabled()) return receiver;
  }
  return nullptr;
}

bool Bullet::IsTarget(const RaycastHit& hit) {
  const SceneObject* object = hit.Object();
  // The layer alone is not enough: with its receivers disabled, an object on it is flown through
  // and is no target.
  return object != nullptr && object->Layer() == kTargetLayer && ReceiverOf(hit) != nullptr;
}

bool Bullet::FirstStrike(const Ray& ray, float maxDistance, RaycastHit& out,
                         std::optional<RaycastHit>* surface) const {
  // The negated test also rejects a NaN distance. The direction needs its own test: a zero step
  // still arrives with kStrikeSlack as its distance.
  if (!(maxDistance > 0) || SqrLength(ray.direction) == 0) return false;
  // All hits are needed, not just the first, because colliders without a receiver are passed over.
  // The loop relies on them coming nearest first, and ends at the first receiver, so a surface
  // behind it is not reported.
  const std::vector<RaycastHit> hits =
      Physics(GetWorld()).RaycastAll(ray, maxDistance, kDefaultQueryLayers, QueryTriggers::Ignore);
  for (const RaycastHit& hit : hits) {
    const SceneObject* object = hit.Object();
    if (object == nullptr || object->IsChildOf(Object())) continue;
    if (ReceiverOf(hit) == nullptr) {
      const Collider* collider = hit.GetCollider();
      // Drawn surfaces only: an unseen collider (a character's capsule)
      // raises no dust.
      if (surface != nullptr && !surface->has_value() && collider != nullptr &&
          !collider->IsTrigger() && !object->CompareTag(kUnhittableTag) &&
          BulletTimeEnvironment::SurfaceColor(*object).has_value()) {
        *surface = hit;
      }
      continue;
    }
    out = hit;
    return true;
  }
  return false;
}

// --- Firing ------------------------------------------------------------------

void Bullet::OnStarted() {
  Fire();
}

void Bullet::Fire() {
  if (fired_) return;
  fired_ = true;
  flying_ = true;
  Transform& transform = GetTransform();
  startPoint = transform.Position();
  direction_ = transform.Forward();
  if (auto* body = GetComponent<Rigidbody>(); body != nullptr && !body->IsKinematic()) {
    const Vec3 given = body->Velocity();
    if (SqrLength(given) > 0) {
      // A body velocity of (0, 0, 300) gives direction (0, 0, 1) and speed 300, replacing the
      // designer's speed. With zero velocity the forward axis and the set speed stand.
      direction_ = Normalized(given);
      speed = Length(given);
      transform.SetRotation(Quat::LookRotation(direction_));
    }
    body->SetVelocity({});
    body->SetIsKinematic(true);
  }
  if (const BulletTimeEnvironment* environment = BulletTimeEnvironment::Find(GetWorld())) {
    wind_ = environment->wind;
  }
  if (!actionCamera) actionCamera = GetWorld().FindFirstObjectOfType<ActionCamera>();

  // The camera may destroy the bullet (or anything else) from its presets.
  const Ref<Bullet> self(this);
  if (ActionCamera* camera = actionCamera.Get()) camera->BulletShot(*this);
  if (!self) return;
  RaycastHit ahead;
  // This probe follows direction_ alone, while the running probe includes the wind. Anything else
  // with a receiver standing before the target makes it report nothing.
  if (FirstStrike(Ray(startPoint, direction_), detectionRange, ahead) && IsTarget(ahead)) {
    // Recorded before the camera call, after which the bullet may no longer exist.
    Expect(ahead.point);
    if (ActionCamera* camera = actionCamera.Get()) {
      camera->BulletFirstDetected(*this, ahead.Object(), ahead.point);
    }
  }
}

// --- Flight ------------------------------------------------------------------

void Bullet::EachPhysicsStep() {
  if (!IsFlying()) return;
  const Ref<Bullet> self(this);
  Transform& transform = GetTransform();
  const Vec3 velocity = Velocity();
  const Vec3 at = transform.Position();

  if (!targetDetected_) {
    RaycastHit ahead;
    if (FirstStrike(Ray(at, velocity), probeLength, ahead) && IsTarget(ahead)) {
      targetDetected_ = true;
      Expect(ahead.point);
      if (ActionCamera* camera = actionCamera.Get()) {
        camera->BulletTargetDetected(*this, ahead.Object(), ahead.point);
      }
      // The camera's preset may have destroyed the bullet or stopped it; either way this step must
      // not move it.
      if (!self || !IsFlying()) return;
    }
  }

  const Vec3 step = velocity * GetWorld().GetTime().DeltaTime();
  const float distance = Length(step);
  if (SqrLength(velocity) > 0) transform.SetRotation(Quat::LookRotation(velocity));
  // A little past the step's end: a step that ends exactly on a surface
  // would otherwise start the next one inside it, where rays see nothing.
  RaycastHit hit;
  std::optional<RaycastHit> surface;
  // At speed 400 without wind, a 0.02 s step moves the bullet 8 units and tests 8.01. Once a
  // surface has been shown, none is asked for.
  const bool struck =
      FirstStrike(Ray(at, step), distance + kStrikeSlack, hit, surfaceShown_ ? nullptr : &surface);
  if (surface) {
    // Set even when the scene has no environment, so later steps skip the surface search.
    surfaceShown_ = true;
    if (const BulletTimeEnvironment* environment = BulletTimeEnvironment::Find(GetWorld())) {
      environment->ShowSurfaceStrike(*surface);
    }
    if (!self) return;
  }
  if (struck) {
    Strike(hit);
    return;
  }
  transform.SetPosition(at + step);
  // With a target found 50 units from the start, the miss is reported once the bullet is more than
  // 52 units away. It flies on afterwards.
  if (expectedDistance_ >= 0 && Length(at + step - startPoint) > expectedDistance_ + kMissMargin) {
    ReportMiss();
  }
}

void Bullet::Expect(Vec3 point) {
  // The farther find wins: 100 then 98 stays 100, so a second probe cannot bring the miss forward.
  // The initial -1 gives way to any real distance.
  expectedDistance_ = std::fmax(expectedDistance_, Length(point - startPoint));
}

void Bullet::ReportMiss() {
  if (expectedDistance_ < 0 || missReported_) return;
  missReported_ = true;
  if (ActionCamera* camera = actionCamera.Get()) camera->BulletMissed(*this);
}

void Bullet::OnDestroyed() {
  // A bullet that has struck something is no longer flying, and Strike has already reported its
  // outcome.
  if (IsFlying() && !GetWorld().IsQuitting()) ReportMiss();
}

void Bullet::Strike(const RaycastHit& hit) {
  // Cleared before any callback, so a bullet destroyed by one of them does not report a miss from
  // OnDestroyed.
  flying_ = false;
  GetTransform().SetPosition(hit.point);
  ++hitCount;
  const Ref<SceneObject> struck(hit.Object());
  if (IsTarget(hit)) {
    if (ActionCamera* camera = actionCamera.Get())
      camera->BulletTargetHit(*this, struck.Get(), hit.point);
  } else {
    ReportMiss();
  }
  // Receivers by Ref: one's handling may destroy another, or this bullet.
  std::vector<Ref<HitReceiver>> receivers;
  // Looked up after the camera call: if that destroyed the struck object, the Ref is empty and no
  // receiver is called.
  if (SceneObject* object = struck.Get()) {
    for (HitReceiver* receiver : object->GetComponents<HitReceiver>())
      receivers.emplace_back(receiver);
  }
  for (const Ref<HitReceiver>& ref : receivers) {
    HitReceiver* receiver = ref.Get();
    // Checked again at each turn, since an earlier OnHit may have disabled or destroyed this one.
    if (receiver == nullptr || !receiver->Enabled()) continue;
    // Counted before OnHit, so the handler finds this hit included.
    ++receiver->hitCount_;
    receiver->OnHit(hit, *this);
  }
}

}  // namespace engine
