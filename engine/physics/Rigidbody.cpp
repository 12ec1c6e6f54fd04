/*
 * Holds a body's settings and passes them, along with pushes and velocities, to the Bullet body
 * behind proxy_. OnEnabled joins the physics scene that fits the object, and OnDisabled or the
 * destructor leaves it. Setters for mass, drag, gravity and the kinematic flag store the value and
 * then have the scene refresh the body. Without a Bullet body, velocities are kept in fields while
 * forces are dropped. Angular values are in degrees here and in radians in Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The cast is unchecked, so the pointer must be null or a BodyProxy. Null means there is no Bullet
// body, and callers test for it.
btRigidBody* BodyOf(void* proxy) {
  return proxy != nullptr ? static_cast<BodyProxy*>(proxy)->body.get() : nullptr;
}

// A linear push in Bullet's terms: what to apply for `mode` (a force, or an
// impulse), the mass already multiplied in where the mode ignores it.
struct LinearPush {
  btVector3 amount;
  bool impulse;
};

// Bullet divides every push by the mass, so the modes that ignore mass multiply it in first. With
// mass 2, a VelocityChange of 3 becomes an impulse of 6 and changes the speed by 3.
LinearPush PushFor(Vec3 force, ForceMode mode, float mass) {
  switch (mode) {
    case ForceMode::Force:
      return {ToBt(force), false};
    case ForceMode::Acceleration:
      return {ToBt(force * mass), false};
    case ForceMode::Impulse:
      return {ToBt(force), true};
    case ForceMode::VelocityChange:
      return {ToBt(force * mass), true};
  }
  return {ToBt(force), false};
}

}  // namespace

void Rigidbody::Describe(ComponentType<Rigidbody>& type) {
  // The properties go through the setters, so values set by name meet the same checks and clamps
  // as calls from code.
  type.Property("mass", &Rigidbody::SetMass)
      .Property("isKinematic", &Rigidbody::SetIsKinematic)
      .Property("useGravity", &Rigidbody::SetUseGravity)
      .Property("drag", &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::SetAngularDrag)
      .Property("velocity", &Rigidbody::SetVelocity)
      .Property("angularVelocity", &Rigidbody::SetAngularVelocity);
  type.Operation("WakeUp", &Rigidbody::WakeUp).Operation("Sleep", &Rigidbody::Sleep);
}

Rigidbody::~Rigidbody() {
  if (scene_ != nullptr) scene_->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  // The negated test also catches NaN. Zero must not get through, as Bullet takes a mass of 0 to
  // mean a static body. The old mass stays in force.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warningf("[{}]: mass {} refused; a body's mass must be above 0", DisplayName(), mass);
    return;
  }
  mass_ = mass;
  if (scene_ != nullptr) scene_->RefreshBody(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (scene_ != nullptr) scene_->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  if (scene_ != nullptr) scene_->RefreshBody(*this);
}

void Rigidbody::SetDrag(float drag) {
  // Negative and NaN values both become 0.
  drag_ = drag > 0 ? drag : 0;
  if (scene_ != nullptr) scene_->RefreshBody(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag > 0 ? drag : 0;
  if (scene_ != nullptr) scene_->RefreshBody(*this);
}

Vec3 Rigidbody::Velocity() const {
  btRigidBody* body = BodyOf(proxy_);
  return body != nullptr ? FromBt(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  btRigidBody* body = BodyOf(proxy_);
  if (body == nullptr) {
    velocity_ = velocity;
    return;
  }
  // On a kinematic body in a scene the value is dropped, not stored for later.
  if (isKinematic_) return;
  body->setLinearVelocity(ToBt(velocity));
  // Setting a velocity does not wake a sleeping body in Bullet, and a sleeping body does not move.
  body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  btRigidBody* body = BodyOf(proxy_);
  return body != nullptr ? FromBt(body->getAngularVelocity()) * kRad2Deg : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
  btRigidBody* body = BodyOf(proxy_);
  if (body == nullptr) {
    angularVelocity_ = degreesPerSecond;
    return;
  }
  if (isKinematic_) return;
  body->setAngularVelocity(ToBt(degreesPerSecond * kDeg2Rad));
  body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  btRigidBody* body = BodyOf(proxy_);
  if (body == nullptr || isKinematic_) return;
  body->activate(true);
  const LinearPush push = PushFor(force, mode, mass_);
  if (push.impulse) {
    body->applyCentralImpulse(push.amount);
  } else {
    body->applyCentralForce(push.amount);
  }
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  btRigidBody* body = BodyOf(proxy_);
  if (body == nullptr || isKinematic_) return;
  body->activate(true);
  // Bullet wants the offset from the centre of mass, in world axes. That centre is the body's
  // origin, which the step writes back as the transform's position.
  const btVector3 arm = ToBt(position - GetTransform().Position());
  const LinearPush push = PushFor(force, mode, mass_);
  if (push.impulse) {
    body->applyImpulse(push.amount, arm);
  } else {
    body->applyForce(push.amount, arm);
  }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  btRigidBody* body = BodyOf(proxy_);
  if (body == nullptr || isKinematic_) return;
  body->activate(true);
  // Force and Impulse act against the body's inertia, so the same torque turns a bulky body less.
  // The other two modes give the same change of spin to any body.
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(ToBt(torque));
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      // Degrees per second, whatever the inertia.
      body->setAngularVelocity(body->getAngularVelocity() + ToBt(torque * kDeg2Rad));
      break;
    case ForceMode::Acceleration: {
      // Degrees per second², whatever the inertia: torque = I α.
      const btMatrix3x3& inverse = body->getInvInertiaTensorWorld();
      if (std::fabs(inverse.determinant()) < 1e-12f) return;
      body->applyTorque(inverse.inverse() * ToBt(torque * kDeg2Rad));
      break;
    }
  }
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (scene_ == nullptr || isKinematic_) return;
  const Vec3 position = GetTransform().Position();
  float strength = force;
  // Strength falls off linearly: force 100 with radius 10 gives 60 at distance 4 and nothing from
  // 10 outwards. A radius of 0 or less means full strength at any distance.
  if (radius > 0) {
    const float distance = Distance(center, position);
    if (distance >= radius) return;
    strength *= 1.0f - distance / radius;
  }
  // Only the direction uses this lowered centre, which tilts the push upwards; the falloff above
  // keeps the real one.
  const Vec3 from = center - Vec3::Up() * upwardsModifier;
  Vec3 direction = Normalized(position - from);
  // A body exactly at the lowered centre has no direction away from it and is pushed straight up.
  if (SqrLength(direction) == 0) direction = Vec3::Up();
  AddForce(direction * strength, mode);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = BodyOf(proxy_);
  return body != nullptr && !isKinematic_ && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  btRigidBody* body = BodyOf(proxy_);
  if (body == nullptr || isKinematic_) return;
  // Cleared first, so that the body does not resume its old motion when woken.
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  // The forced form takes effect even in activation states that Bullet's plain setter leaves
  // alone.
  body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  btRigidBody* body = BodyOf(proxy_);
  if (body != nullptr && !isKinematic_) body->activate(true);
}

void Rigidbody::OnEnabled() {
  // The scene is chosen at this moment, so a local scene created later takes the body in only when
  // it is enabled again.
  Physics(GetWorld()).SceneOf(Object()).AddBody(*this);
}

void Rigidbody::OnDisabled() {
  // scene_ is null for a body in no scene, as after its local scene was destroyed.
  if (scene_ != nullptr) scene_->RemoveBody(*this);
}

}  // namespace engine
