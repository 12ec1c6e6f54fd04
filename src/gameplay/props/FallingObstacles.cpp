/*
 * Holds a body still until damage arrives, then hands it over to physics. Both steps look up
 * fallingBody anew and do nothing when it is empty.
 */
#include "gameplay/props/FallingObstacles.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void FallingObstacles::Describe(engine::ComponentType<FallingObstacles>& type) {
  type.Field("fallingBody", &FallingObstacles::fallingBody);
  type.Field("fallTransform", &FallingObstacles::fallTransform);
  type.Operation("TakeDamage", &FallingObstacles::TakeDamage);
}

void FallingObstacles::OnStarted() {
  if (engine::Rigidbody* body = fallingBody.Get()) body->SetIsKinematic(true);
}

void FallingObstacles::TakeDamage() {
  if (engine::Rigidbody* body = fallingBody.Get()) {
    body->SetIsKinematic(false);
    // A body left asleep would hang in place until something disturbed it.
    body->WakeUp();
  }
}

}  // namespace Behaviours
