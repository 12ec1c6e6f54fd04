#include "engine/packages/waypoints/WaypointMover.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Vec3.h"
#include "engine/navigation/NavAgent.h"

// Sections: set-up, route, motion, per-frame work.

namespace engine {
namespace {

// An agent that gets no nearer than this in kStallSeconds of game time has
// come as near to its waypoint as it can.
constexpr float kProgress = 0.01f;
constexpr float kStallSeconds = 0.5f;
constexpr float kStallMinSpeed = 0.1f;
constexpr float kFar = 1e30f;

}  // namespace

// --- Set-up ------------------------------------------------------------------

void WaypointMover::Describe(ComponentType<WaypointMover>& type) {
  type.Field("path", &WaypointMover::path);
  type.Field("speed", &WaypointMover::speed);
  type.Field("reachRadius", &WaypointMover::reachRadius);
  type.Field("moveOnStart", &WaypointMover::moveOnStart);
  type.Field("waypointEvents", &WaypointMover::waypointEvents);
  type.Operation("StartMoving", &WaypointMover::StartMoving);
  type.Operation("Stop", &WaypointMover::Stop);
  type.Operation("Pause", &WaypointMover::Pause);
  type.Operation("SetSpeed", &WaypointMover::SetSpeed);
  type.Operation("Restart", &WaypointMover::Restart);
}

void WaypointMover::OnStarted() {
  // An operation called before the first frame has already decided.
  if (!stateChosen_)
    state_ = moveOnStart ? WaypointMoverState::Moving : WaypointMoverState::Stopped;
  stateChosen_ = true;
}

void WaypointMover::OnDisabled() {
  HaltAgent();
}

// --- Route -------------------------------------------------------------------

void WaypointMover::SetPath(WaypointPath* newPath) {
  path = newPath;
  index_ = 0;
  requested_ = -1;
  unreachableWarned_ = -1;
  if (auto* agent = GetComponent<NavAgent>()) agent->ResetPath();
}

void WaypointMover::Restart() {
  index_ = 0;
  requested_ = -1;
  SetState(WaypointMoverState::Moving);
  SceneObject* first = path ? path->At(0) : nullptr;
  if (first == nullptr) return;
  const Vec3 at = first->GetTransform().Position();
  auto* agent = GetComponent<NavAgent>();
  if (agent != nullptr) {
    agent->ResetPath();
    if (agent->Warp(at)) return;
  }
  GetTransform().SetPosition(at);
}

void WaypointMover::SetCurrentWaypointIndex(int index) {
  index_ = std::clamp(index, 0, WaypointCount());
  requested_ = -1;
}

int WaypointMover::WaypointCount() const {
  return path ? path->Count() : 0;
}

SceneObject* WaypointMover::NextWaypoint() const {
  return path ? path->At(index_) : nullptr;
}

// --- Motion ------------------------------------------------------------------

void WaypointMover::StartMoving() {
  SetState(WaypointMoverState::Moving);
}

void WaypointMover::Stop() {
  SetState(WaypointMoverState::Stopped);
  HaltAgent();
}

void WaypointMover::Pause(float gameSeconds) {
  const double seconds = std::isfinite(gameSeconds) && gameSeconds > 0 ? gameSeconds : 0.0;
  resumeAt_ = GetWorld().GetTime().GameNow() + seconds;
  SetState(WaypointMoverState::Paused);
  HaltAgent();
}

void WaypointMover::SetSpeed(float unitsPerSecond) {
  speed = std::isfinite(unitsPerSecond) && unitsPerSecond > 0 ? unitsPerSecond : 0.0f;
}

void WaypointMover::SetState(WaypointMoverState state) {
  state_ = state;
  stateChosen_ = true;
}

void WaypointMover::HaltAgent() {
  if (auto* agent = GetComponent<NavAgent>()) agent->Stop();
}

// --- Per-frame work ----------------------------------------------------------

void WaypointMover::EachFrame() {
  if (state_ == WaypointMoverState::Paused) {
    if (GetWorld().GetTime().GameNow() < resumeAt_) return;
    state_ = WaypointMoverState::Moving;
  }
  if (state_ != WaypointMoverState::Moving || IsFinished()) return;

  SceneObject* waypoint = NextWaypoint();
  auto* agent = GetComponent<NavAgent>();
  if (waypoint == nullptr || Reached(agent, *waypoint)) {
    Arrive();
    return;
  }
  if (agent != nullptr) {
    MoveAgent(*agent, *waypoint);
  } else {
    MoveTransform(*waypoint);
    if (Reached(nullptr, *waypoint)) Arrive();
  }
}

void WaypointMover::MoveAgent(NavAgent& agent, SceneObject& waypoint) {
  agent.speed = speed;
  agent.Resume();
  if (requested_ == index_) {
    // Progress toward the waypoint; standing still for long enough with the
    // path walked as far as it goes counts as arriving (see Reached).
    const float remaining = agent.RemainingDistance();
    if (agent.PathPending() || remaining < closest_ - kProgress) {
      closest_ = std::min(closest_, remaining);
      stalled_ = 0;
    } else if (speed >= kStallMinSpeed) {
      // (A mover held at a crawl or at 0 is not stuck.)
      stalled_ += GetWorld().GetTime().DeltaTime();
    }
    return;
  }
  if (agent.SetDestination(waypoint.GetTransform().Position())) {
    requested_ = index_;
    closest_ = kFar;
    stalled_ = 0;
    return;
  }
  // Refused: tried again every frame, since the agent may not be on the
  // surface yet or the surface may be rebuilt around the marker. Said once.
  if (agent.IsOnNavMesh() && unreachableWarned_ != index_) {
    unreachableWarned_ = index_;
    Log::Warningf("[{}]: waypoint {} ('{}') is too far from the walkable surface to walk to",
                  DisplayName(), index_, waypoint.Name());
  }
}

void WaypointMover::MoveTransform(SceneObject& waypoint) {
  Transform& t = GetTransform();
  const float step = speed * GetWorld().GetTime().DeltaTime();
  t.SetPosition(MoveTowards(t.Position(), waypoint.GetTransform().Position(), step));
}

bool WaypointMover::Reached(const NavAgent* agent, const SceneObject& waypoint) const {
  const Vec3 at = GetTransform().Position();
  const Vec3 goal = waypoint.GetTransform().Position();
  if (agent == nullptr) return Distance(at, goal) <= reachRadius;
  const Vec3 across{goal.x - at.x, 0, goal.z - at.z};
  if (Length(across) <= reachRadius) return true;
  // The end of the path to this waypoint, when the marker itself cannot be
  // stood on: within the radius of it, or as near as the agent gets (the
  // crowd keeps agents off the surface's edges).
  if (requested_ != index_ || !agent->HasPath() || agent->PathPending()) return false;
  return agent->RemainingDistance() <= reachRadius || stalled_ >= kStallSeconds;
}

void WaypointMover::Arrive() {
  const int reached = index_;
  ++index_;
  requested_ = -1;
  if (IsFinished()) HaltAgent();
  if (reached >= 0 && static_cast<std::size_t>(reached) < waypointEvents.size()) {
    // A copy: the callbacks may rebuild waypointEvents.
    const CallbackList<> events = waypointEvents[static_cast<std::size_t>(reached)];
    events.Invoke();
  }
}

}  // namespace engine
