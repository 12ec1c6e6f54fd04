#pragma once
// A contact between two solid colliders, as seen from one of them: what
// OnCollisionEntered receives. Valid for the span of that call only.

#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  Collider* thisCollider = nullptr;
  Vec3 point{};             // a contact point, world space
  Vec3 normal{};            // unit, from the other collider towards this one
  Vec3 relativeVelocity{};  // this body's velocity minus the other's
};

}  // namespace engine
