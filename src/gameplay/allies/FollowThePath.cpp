/*
 * Moves the object toward one waypoint at a time, with waypointIndex as the only progress state
 * that start, frame step and Finished share. A frame ends on at most one waypoint; distance left
 * over is not carried to the next.
 */
#include "gameplay/allies/FollowThePath.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void FollowThePath::Describe(engine::ComponentType<FollowThePath>& type) {
  type.Field("waypoints", &FollowThePath::waypoints);
  type.Field("moveSpeed", &FollowThePath::moveSpeed);
  type.Field("waypointIndex", &FollowThePath::waypointIndex);
}

bool FollowThePath::Finished() const {
  // The sign is tested first because the cast would turn -1 into a huge index.
  return waypointIndex < 0 || static_cast<std::size_t>(waypointIndex) >= waypoints.size();
}

void FollowThePath::OnStarted() {
  if (Finished()) return;
  if (engine::SceneObject* first = waypoints[static_cast<std::size_t>(waypointIndex)].Get())
    GetTransform().SetPosition(first->GetTransform().Position());
}

void FollowThePath::EachFrame() {
  if (Finished()) return;
  engine::SceneObject* target = waypoints[static_cast<std::size_t>(waypointIndex)].Get();
  if (target == nullptr) {
    ++waypointIndex;
    return;
  }
  const engine::Vec3 here = GetTransform().Position();
  const engine::Vec3 goal = target->GetTransform().Position();
  const float dx = goal.x - here.x;
  const float dy = goal.y - here.y;
  const float gap = std::sqrt(dx * dx + dy * dy);
  const float step = std::max(0.0f, moveSpeed) * GetWorld().GetTime().DeltaTime();
  engine::Vec3 next{goal.x, goal.y, 0.0f};
  // From (0, 0) to (3, 4) with step 1, gap is 5 and next is (0.6, 0.8). Otherwise next stays on
  // the goal, which prevents overshoot and division by zero.
  if (gap > step && gap > 0.0f) next = {here.x + dx / gap * step, here.y + dy / gap * step, 0.0f};
  GetTransform().SetPosition(next);
  const float left = std::hypot(goal.x - next.x, goal.y - next.y);
  if (left <= kReachDistance) ++waypointIndex;
}

}  // namespace Behaviours
