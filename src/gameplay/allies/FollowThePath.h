#pragma once
// FollowThePath: slides its object through `waypoints` in the x-y plane (a
// target on a rail, a flat moving board). At start the object is placed on
// waypoints[waypointIndex]. Each frame, while waypointIndex names a
// waypoint, the object's x and y move toward that waypoint's by at most
// moveSpeed × frame time and its z is held at 0; once it is within 1e-4 of
// the waypoint in that plane (the waypoint's own z is not compared, as the
// object never leaves z = 0) the index moves on. After the last waypoint it
// stands. A waypoint that is gone is skipped. Runs on game time. Main thread
// only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Behaviours {

class FollowThePath : public engine::Component {
 public:
  static void Describe(engine::ComponentType<FollowThePath>& type);

  // Within this distance (in the plane) a waypoint counts as reached.
  static constexpr float kReachDistance = 1e-4f;

  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  float moveSpeed = 2.0f;
  std::int32_t waypointIndex = 0;

  bool Finished() const;

 protected:
  void OnStarted() override;
  void EachFrame() override;
};

}  // namespace Behaviours
