#pragma once
// Bullet: the bullet-time kit's bullet. Made as a copy of a bullet template
// at the muzzle, facing the way it is shot; it flies itself, needing no
// collider or rigid body.
//
// Firing (when the bullet starts, before its first physics step):
// - startPoint := where it stands; the direction is its forward axis. A
//   dynamic rigid body on the bullet that has been given a velocity supplies
//   the direction and the speed instead, and is made kinematic so that the
//   bullet flies itself.
// - The wind of the scene's BulletTimeEnvironment is read.
// - The action camera (`actionCamera`, or the scene's first ActionCamera) is
//   told of the shot (ActionCamera::BulletShot).
// - The long forward probe: when the first thing the bullet would strike
//   within detectionRange straight ahead is a target, the camera's
//   BulletFirstDetected is called with it and the hit point.
//
// Each physics step (game time, so slow motion slows the bullet):
// - The short running probe: when the first thing it would strike within
//   probeLength ahead along its flight is a target, BulletTargetDetected is
//   called, once per bullet.
// - It moves by (direction × speed + wind) × step, facing along that
//   velocity. The first receiver it would strike on the way stops it: it is
//   placed at the hit point, hitCount grows by 1, the camera's
//   BulletTargetHit is called when the receiver is a target, and then
//   OnHit(hit, bullet) of every enabled HitReceiver on the struck collider's
//   object (camera first, so a receiver may hand the camera a new target).
//   A stopped bullet stays where it is, inert, until its owner destroys it.
// - A surface: the first solid, drawn collider without a receiver
//   (BulletTimeEnvironment::SurfaceColor) that the step passes through
//   before any receiver (the ground, a wall), once per
//   bullet, makes the scene's BulletTimeEnvironment show its surface strike
//   there (dust). The bullet flies on: what it strikes is as before.
//
// A miss: once a probe has found a target, the bullet watches for the shot
// going wrong (the target moved off the line, or something else was in the
// way) and tells the camera (ActionCamera::BulletMissed), once, when it
// flies more than kMissMargin past the point the probe found without
// striking a target, strikes something that is not a target, or is
// destroyed still flying.
//
// What a bullet strikes: solid colliders (triggers and the helper layer 2
// are passed through) whose object carries an enabled HitReceiver and is not
// tagged "Unhittable"; colliders without a receiver, and the bullet's own,
// are flown through. A target is such a collider on layer kTargetLayer (3).
//
// Damage and hit force are carried for the receivers; the kit applies
// neither. Main thread only.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

namespace engine {

template <typename T>
class ComponentType;
class ActionCamera;
class HitReceiver;
struct RaycastHit;

class Bullet : public Component {
 public:
  // Objects with this tag are never struck.
  static constexpr std::string_view kUnhittableTag = "Unhittable";
  // Units past a probe's found point after which a bullet that has struck
  // nothing counts as a miss (room for a target stepping back).
  static constexpr float kMissMargin = 2.0f;

  static void Describe(ComponentType<Bullet>& type);

  // --- Designer-set -------------------------------------------------------
  // Units per second of game time.
  float speed = 400;
  std::int32_t damage = 100;
  std::int32_t hitForce = 100;
  // How far the long forward probe looks when the bullet is fired.
  float detectionRange = 3000;
  // How far ahead the running probe looks each physics step.
  float probeLength = 30;
  // The camera told of this bullet (found when fired if empty).
  Ref<ActionCamera> actionCamera;

  // --- State --------------------------------------------------------------
  // Where the bullet was fired from (set when fired).
  Vec3 startPoint{};
  // Receivers struck so far.
  std::int32_t hitCount = 0;

  bool IsFired() const { return fired_; }
  // Whether it is still flying (fired and not stopped).
  bool IsFlying() const { return fired_ && flying_; }
  // World velocity while flying (direction × speed + wind), else zero.
  Vec3 Velocity() const;
  // The way the bullet faces (its forward axis).
  Vec3 Forward() const;

  // Whether a collider counts as something a bullet strikes, and as a target.
  static HitReceiver* ReceiverOf(const RaycastHit& hit);
  static bool IsTarget(const RaycastHit& hit);

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
  void EachPhysicsStep() override;

 private:
  void Fire();
  // The first hit along the ray within `maxDistance` that the bullet would
  // strike; false when there is none. With `surface`, also the first solid
  // hit without a receiver before that one (or within the reach when there
  // is none), if any.
  bool FirstStrike(const Ray& ray, float maxDistance, RaycastHit& out,
                   std::optional<RaycastHit>* surface = nullptr) const;
  void Strike(const RaycastHit& hit);
  // Remembers how far from the start a probe found a target at `point`.
  void Expect(Vec3 point);
  // Tells the camera of a miss, once, if a target was expected.
  void ReportMiss();

  Vec3 direction_ = Vec3::Forward();
  Vec3 wind_{};
  bool fired_ = false;
  bool flying_ = false;
  bool targetDetected_ = false;
  // Distance from startPoint to the found target; negative while none.
  float expectedDistance_ = -1.0f;
  bool missReported_ = false;
  bool surfaceShown_ = false;
};

}  // namespace engine
