#pragma once
// WaypointMover: carries its object through the waypoints of a WaypointPath,
// one after the other, and calls a callback list per waypoint on arrival.
//
// What it moves: the NavAgent on the same object when there is one (the
// agent walks the surface to each waypoint at the mover's speed), otherwise
// the object's transform (a straight line to each waypoint; the rotation is
// left alone).
//
// The route:
// - CurrentWaypointIndex() is the waypoint being headed for. A waypoint
//   counts as reached within `reachRadius` of its marker (measured across
//   the ground, ignoring height, for an agent), or when an agent has come to
//   the end of its path to it: within the radius of the path's end, or
//   getting no nearer for half a second of game time (a marker off the
//   surface, or inside an obstacle, is reached as near as the agent gets). A marker that is gone
//   counts as reached; one too far from the surface to walk to is a warning, and the agent waits
//   (the surface may be rebuilt around it).
// - Reaching waypoint i moves the index to i + 1 and then calls
//   waypointEvents[i] (when there is such an entry), once per visit. Those
//   callbacks may stop, pause or restart the mover; what they do stands.
//   At most one waypoint is reached per frame.
// - After the last waypoint the mover is finished (IsFinished): it stays
//   where it is until it is restarted or given a new path.
//
// States (State()): Moving, Stopped, or Paused until a deadline in game time,
// after which it moves again whatever it was doing before the pause. At start
// it is Moving when `moveOnStart` is set, else Stopped. Moving runs on game
// time: at time scale 0 nothing moves and pauses do not run out.
//
// waypointEvents is the content's to bind (one callback list per waypoint,
// by index). SetPath leaves it as it is; whoever sets up a route is
// responsible for clearing and filling it.
//
// Main thread only.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/packages/waypoints/WaypointPath.h"
#include "engine/time/Instant.h"

namespace engine {

template <typename T>
class ComponentType;
class NavAgent;

enum class WaypointMoverState { Moving, Stopped, Paused };

class WaypointMover : public Component {
 public:
  static void Describe(ComponentType<WaypointMover>& type);

  // --- Designer-set -------------------------------------------------------
  Ref<WaypointPath> path;
  // Units per second of game time.
  float speed = 3.5f;
  // How near a waypoint counts as reaching it, in units.
  float reachRadius = 0.5f;
  // Whether the mover starts Moving (else Stopped until told to move).
  bool moveOnStart = true;
  // Entry i is called on reaching waypoint i.
  std::vector<CallbackList<>> waypointEvents;

  // --- Route --------------------------------------------------------------
  // Follows `newPath` from its first waypoint (the mover is not placed
  // there). The state and waypointEvents are kept.
  void SetPath(WaypointPath* newPath);
  // Back to the first waypoint: places the mover on it (an agent is warped
  // there) and sets it Moving, so that waypoint is reached, and its
  // callbacks called, at the next frame. With no path or no first marker only
  // the index and the state change.
  void Restart();
  // The index of the waypoint being headed for; WaypointCount() once
  // finished.
  int CurrentWaypointIndex() const { return index_; }
  // Heads for waypoint `index` next (clamped to 0..WaypointCount()).
  void SetCurrentWaypointIndex(int index);
  // The number of waypoints of the path (0 without one).
  int WaypointCount() const;
  // The marker of the waypoint being headed for, or nullptr when finished,
  // without a path, or when that marker is gone.
  SceneObject* NextWaypoint() const;
  bool IsFinished() const { return index_ >= WaypointCount(); }

  // --- Motion -------------------------------------------------------------
  void StartMoving();
  void Stop();
  // Stands still for `gameSeconds` (0 or less: until the next frame), then
  // moves on, whatever the state was. A second pause replaces the first.
  void Pause(float gameSeconds);
  // Units per second; negative values are taken as 0.
  void SetSpeed(float unitsPerSecond);
  WaypointMoverState State() const { return state_; }

 protected:
  void OnStarted() override;
  void EachFrame() override;
  void OnDisabled() override;

 private:
  void MoveAgent(NavAgent& agent, SceneObject& waypoint);
  void MoveTransform(SceneObject& waypoint);
  bool Reached(const NavAgent* agent, const SceneObject& waypoint) const;
  void Arrive();
  void HaltAgent();
  void SetState(WaypointMoverState state);

  WaypointMoverState state_ = WaypointMoverState::Moving;
  bool stateChosen_ = false;  // an operation set the state before OnStarted
  int index_ = 0;
  // The waypoint the agent was last sent to (-1: none since the last change).
  int requested_ = -1;
  int unreachableWarned_ = -1;  // the waypoint last warned about
  float closest_ = 0;           // the agent's least remaining distance to the requested waypoint
  float stalled_ = 0;           // game seconds without getting nearer
  GameInstant resumeAt_{};      // when a pause ends
};

}  // namespace engine
