#pragma once
// Move: a small walker on a round planet. Each frame the "Horizontal" axis
// turns it about the world's up axis (w degrees a second at full tilt), the
// "Vertical" axis moves it forward (velocity units a second), and Space
// jumps (an upward impulse of jumpForce) when it is not already in the air.
// Then its up axis is turned away from the planet's centre; within radius
// of the centre it stands exactly on the surface and the jump ends, beyond
// it it falls: an impulse of g over the squared distance toward the centre.
// Game time. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class Rigidbody;
}  // namespace engine

namespace Behaviours {

class Move : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Move>& type);

  engine::Ref<engine::SceneObject> planet;
  float w = 30.0f;
  float velocity = 5.0f;
  float radius = 11.0f;
  float jumpForce = 5.0f;
  float g = 10.0f;
  bool jump = false;

 protected:
  void OnCreated() override;
  void EachFrame() override;

 private:
  engine::Ref<engine::Rigidbody> body_;  // taken when created
};

}  // namespace Behaviours
