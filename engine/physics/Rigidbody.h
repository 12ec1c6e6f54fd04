#pragma once
// Rigidbody: puts its object under the simulation.
//
// - Dynamic (the default): gravity, forces, contacts and velocities move it;
//   after each physics step its pose is written to its object's transform.
//   Setting the transform from outside places the body there (a teleport
//   that keeps its velocity).
// - Kinematic: the body follows its transform (animation, code, a parent)
//   and pushes dynamic bodies out of the way; forces do nothing to it.
// Its shape is made of the solid colliders attached to it (Collider.h); its
// centre of mass is its object's origin. A body without colliders still falls
// and takes forces, with the inertia of a unit sphere of its mass.
//
// Units: metres, kilograms, seconds (game seconds of the physics step);
// angular velocity in degrees per second, torque in newton-metres.
// Re-parenting the object (SetParent, e.g. to the scene root) keeps its world
// placement and its velocity.

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsScene;
template <typename T>
class ComponentType;

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  // Content: "mass", "isKinematic", "useGravity", "drag", "angularDrag",
  // "velocity", "angularVelocity" (the starting ones); operations WakeUp,
  // Sleep.
  static void Describe(ComponentType<Rigidbody>& type);

  float Mass() const { return mass_; }
  // Kilograms, above 0; other values are refused with a warning.
  void SetMass(float mass);
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // Linear and angular damping per second (0 = none); negative taken as 0.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // World-space velocity in metres per second.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // World-space spin in degrees per second about each axis.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 degreesPerSecond);

  // Forces: ignored by kinematic bodies and by bodies in no physics scene.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // A blast at `center`: a force of `force` × (1 − d / radius), d the distance
  // from the centre to the body, none at or beyond `radius` (a radius of 0 or
  // less reaches everywhere at full strength). The push points away from the
  // point `upwardsModifier` below the centre, so a positive modifier throws
  // bodies upward.
  void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // A body at rest for a while sleeps: it stops moving until something
  // touches it, a force or velocity is given, or WakeUp.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  PhysicsScene* GetPhysicsScene() const { return scene_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsScene;
  PhysicsScene* scene_ = nullptr;
  void* proxy_ = nullptr;  // the scene's record of this body
  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Kept while the body is in no scene, handed over when it joins one.
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
};

}  // namespace engine
