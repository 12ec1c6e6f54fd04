#pragma once
// FallingObstacles: a prop that falls when it is shot (a water tower, a
// sign). Its fallingBody is held kinematic from the start; TakeDamage makes
// it dynamic, so it falls under gravity and knocks into what lies below.
// DamageManager::ApplyDamage calls TakeDamage on an object whose health is
// used up, so the prop's own DamageManager (health 0 or a little above)
// decides how many hits it takes. fallTransform is kept for content.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class Rigidbody;
}  // namespace engine

namespace Behaviours {

class FallingObstacles : public engine::Component {
 public:
  static void Describe(engine::ComponentType<FallingObstacles>& type);

  engine::Ref<engine::Rigidbody> fallingBody;
  engine::Ref<engine::SceneObject> fallTransform;

  // Lets the body fall (dynamic). Nothing without a body.
  void TakeDamage();

 protected:
  void OnStarted() override;
};

}  // namespace Behaviours
