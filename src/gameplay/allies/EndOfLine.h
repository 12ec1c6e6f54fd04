#pragma once
// EndOfLine: a trigger across the route that loses the level when anything
// crosses it (a convoy that got through, a runner). The first collider to
// enter it, whatever it is, reports the level in play as lost; later
// crossings, and any crossing once the mission has ended, do nothing.
// What already stands in the line when it appears (the ground under it, a
// wall it meets: the colliders reported in its first physics step) has not
// crossed it. Main thread only.

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
class Collider;
}  // namespace engine

namespace Behaviours {

class EndOfLine : public engine::Component {
 public:
  static void Describe(engine::ComponentType<EndOfLine>& type);

  // Whether this line has ended a level.
  bool Crossed() const { return crossed_; }

 protected:
  void OnTriggerEntered(engine::Collider& other) override;
  void EachPhysicsStep() override;

 private:
  bool crossed_ = false;
  int physicsSteps_ = 0;  // steps begun since it appeared (counted up to 2)
};

}  // namespace Behaviours
