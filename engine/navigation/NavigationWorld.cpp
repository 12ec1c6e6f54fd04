// The navigation service: Detour's crowd on the active surface, and the
// NavAgents that walk in it.

#include "engine/navigation/NavigationWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"

namespace engine {
namespace {

// How far from the surface an agent may stand and still be placed on it, and
// how far from it a destination may lie (half-sizes: x, y, z).
constexpr float kPlaceExtents[3] = {1.0f, 2.0f, 1.0f};
constexpr float kTargetExtents[3] = {4.0f, 8.0f, 4.0f};
// Agents the first crowd has room for; ResetCrowd doubles it as needed.
constexpr int kInitialCapacity = 64;
// The crowd is initialised for agents up to this radius, so ParamsOf clamps to the same value.
constexpr float kMaxAgentRadius = 2.0f;
// Points RemainingDistance can hold on the stack; a path with more is measured up to the last
// point that fits.
constexpr int kMaxStraightPath = 256;

Vec3 ToVec(const float* v) {
  return {v[0], v[1], v[2]};
}

// Turns an agent's tuning into crowd parameters, clamping values the crowd could not use. maxSpeed
// is separate from a.speed so that Update can pass 0 to brake. The ranges grow with the radius:
// 0.5 m looks 6 m around for neighbours and 15 m ahead for shortcuts.
dtCrowdAgentParams ParamsOf(const NavAgent& a, float maxSpeed) {
  dtCrowdAgentParams p{};
  p.radius = Clamp(a.radius, 0.05f, kMaxAgentRadius);
  p.height = std::max(a.height, 0.1f);
  p.maxAcceleration = std::max(a.acceleration, 0.0f);
  p.maxSpeed = std::max(maxSpeed, 0.0f);
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (a.avoidOthers) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.separationWeight = 2.0f;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

bool Pending(int state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavigationWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
  dtFreeCrowd(crowd);
}

NavigationWorld::NavigationWorld() = default;

// The surface and the agents can outlive the service, and the surface's destructor calls through
// navigation_, so the back pointers are cleared.
NavigationWorld::~NavigationWorld() {
  if (NavSurface* surface = surface_) surface->navigation_ = nullptr;
  for (NavAgent* a : agents_) {
    a->navigation_ = nullptr;
    a->crowdIndex_ = -1;
  }
}

// --- Agents and surfaces ----------------------------------------------------------

void NavigationWorld::AddAgent(NavAgent& agent) {
  // Listed before attaching, because a full crowd is rebuilt from agents_. If Attach fails, the
  // agent stays listed and Update tries again.
  agents_.push_back(&agent);
  agent.navigation_ = this;
  Attach(agent);
}

void NavigationWorld::RemoveAgent(NavAgent& agent) {
  Detach(agent);
  std::erase(agents_, &agent);
  agent.navigation_ = nullptr;
}

void NavigationWorld::SurfaceBuilt(NavSurface& surface) {
  // The replaced surface must forget the service. When the same surface is built again, its
  // pointer is simply set again below.
  if (NavSurface* previous = surface_) previous->navigation_ = nullptr;
  surface_ = &surface;
  surface.navigation_ = this;
  ResetCrowd();
}

void NavigationWorld::SurfaceGone(NavSurface& surface) {
  surface.navigation_ = nullptr;
  // A surface that is not the active one has no agents on it, so the crowd stays as it is.
  if (surface_ != &surface) return;
  for (NavAgent* a : agents_) Detach(*a);
  crowd_.reset();
  surface_ = nullptr;
}

void NavigationWorld::ResetCrowd() {
  // These indices belong to the old crowd; left in place, they would make Attach believe the
  // agents are already in the new one.
  for (NavAgent* a : agents_) a->crowdIndex_ = -1;
  crowd_.reset();
  NavSurface* surface = surface_;
  if (surface == nullptr || !surface->HasData()) return;
  const int needed = static_cast<int>(agents_.size()) + 1;
  // Capacity doubles and never shrinks: 100 agents need 101 places and get 128.
  capacity_ = std::max(capacity_, kInitialCapacity);
  while (capacity_ < needed) capacity_ *= 2;
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(capacity_, kMaxAgentRadius, surface->NavMesh())) {
    crowd_.reset();
    return;
  }
  // Cheap avoidance: few samples, one refinement.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  // Slot 0 is the one ParamsOf selects with obstacleAvoidanceType.
  crowd_->setObstacleAvoidanceParams(0, &avoid);
  for (NavAgent* a : agents_) Attach(*a);
}

// Puts the agent into the crowd at the nearest surface point within kPlaceExtents and moves its
// object there. Returns true at once when it is already in, and false, changing nothing, when
// there is no crowd or no surface in reach.
bool NavigationWorld::Attach(NavAgent& agent) {
  if (!crowd_) return false;
  if (agent.crowdIndex_ >= 0) return true;
  const Vec3 at = agent.GetTransform().Position();
  dtPolyRef ref = 0;
  float nearest[3];
  crowd_->getNavMeshQuery()->findNearestPoly(&at.x, kPlaceExtents, crowd_->getFilter(0), &ref,
                                             nearest);
  if (ref == 0) return false;
  const dtCrowdAgentParams params = ParamsOf(agent, agent.speed);
  const int index = crowd_->addAgent(nearest, &params);
  if (index < 0) {
    // Full: a crowd twice the size, with everyone in it again.
    capacity_ *= 2;
    // This attaches every listed agent again, including this one, so the outcome is read from its
    // index.
    ResetCrowd();
    return agent.crowdIndex_ >= 0;
  }
  agent.crowdIndex_ = index;
  Transform& t = agent.GetTransform();
  t.SetPosition(ToVec(nearest));
  // Read back from the transform, so that rounding there is not later taken for a move from
  // outside.
  agent.lastWritten_ = t.Position();
  if (agent.hasDestination_) RequestDestination(agent);
  return true;
}

// The destination is kept, so the next Attach requests it again.
void NavigationWorld::Detach(NavAgent& agent) {
  if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
}

// Only starts the request: the crowd finds the path during later updates, and Pending holds until
// then. destination_ stays as it was asked for, not moved to the surface.
bool NavigationWorld::RequestDestination(NavAgent& agent) {
  if (!crowd_ || agent.crowdIndex_ < 0) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  crowd_->getNavMeshQuery()->findNearestPoly(&agent.destination_.x, kTargetExtents,
                                             crowd_->getFilter(0), &ref, nearest);
  if (ref == 0) return false;
  return crowd_->requestMoveTarget(agent.crowdIndex_, ref, nearest);
}

bool NavigationWorld::SamplePosition(Vec3 position, float maxDistance, Vec3& onSurface) const {
  NavSurface* surface = surface_;
  if (surface == nullptr || !surface->HasData()) return false;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  float nearest[3];
  surface->Query()->findNearestPoly(&position.x, extents, &filter, &ref, nearest);
  // The search covers a box, so its corners reach too far: with maxDistance 1, a point off by 0.9
  // in both x and z is 1.27 away and is refused.
  if (ref == 0 || Distance(ToVec(nearest), position) > maxDistance) return false;
  onSurface = ToVec(nearest);
  return true;
}

// --- Paths ----------------------------------------------------------------------------

float NavigationWorld::RemainingDistance(const NavAgent& agent) const {
  if (!crowd_ || agent.crowdIndex_ < 0 || !agent.hasDestination_) return 0;
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  const Vec3 at = ToVec(ag->npos);
  if (Pending(ag->targetState)) return Distance(at, agent.destination_);
  // No target, or the request failed: there is no path to measure.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
  float sum = 0;
  Vec3 previous = at;
  for (int i = 0; i < ag->ncorners; ++i) {
    const Vec3 corner = ToVec(&ag->cornerVerts[i * 3]);
    sum += Distance(previous, corner);
    previous = corner;
  }
  const float* target = ag->corridor.getTarget();
  if (ag->ncorners == 0) return Distance(at, ToVec(target));
  // The crowd keeps just the next few corners. When the last one is flagged as the end, the sum
  // already covers the whole path.
  if ((ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0) return sum;
  // The path goes on past the corners the crowd keeps: walk all of it.
  float points[kMaxStraightPath * 3];
  int count = 0;
  crowd_->getNavMeshQuery()->findStraightPath(ag->npos, target, ag->corridor.getPath(),
                                              ag->corridor.getPathCount(), points, nullptr, nullptr,
                                              &count, kMaxStraightPath);
  sum = 0;
  previous = at;
  for (int i = 0; i < count; ++i) {
    const Vec3 p = ToVec(&points[i * 3]);
    sum += Distance(previous, p);
    previous = p;
  }
  return sum;
}

// --- The frame ---------------------------------------------------------------------------

void NavigationWorld::Update(World& world) {
  if (!crowd_) return;
  const float dt = world.GetTime().DeltaTime();
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavAgent& a = *agents_[i];
    // Agents off the surface are tried again every frame, which is how they join once it comes
    // within reach.
    if (a.crowdIndex_ < 0 && !Attach(a)) continue;
    // Moved from outside: the agent is placed where its object now stands.
    if (SqrLength(a.GetTransform().Position() - a.lastWritten_) > 1e-4f) {
      Detach(a);
      if (!Attach(a)) continue;
    }
    // Braking starts early enough to come to rest at the stopping distance,
    // and holds (with some slack) until the next destination.
    if (a.stoppingDistance > 0 && a.HasPath()) {
      const Vec3 v = a.Velocity();
      const float slack = a.braking_ ? 0.5f : 0.0f;
      // Stopping distance is v² / 2a: at 3.5 m/s and 8 m/s² it is 12.25 / 16 = 0.77 m. It shrinks
      // as the agent slows, so without the 0.5 m slack braking could let go again.
      const float toStop = SqrLength(v) / (2.0f * std::max(a.acceleration, 0.1f));
      a.braking_ = RemainingDistance(a) <= a.stoppingDistance + toStop + slack;
    } else {
      a.braking_ = false;
    }
    const bool brake = a.stopped_ || a.braking_;
    // A top speed of 0 slows the agent at its own acceleration and leaves its path in the crowd,
    // ready to go on.
    const dtCrowdAgentParams params = ParamsOf(a, brake ? 0.0f : a.speed);
    crowd_->updateAgentParameters(a.crowdIndex_, &params);
  }
  // At time scale 0 the parameters above are still refreshed, but nobody moves.
  if (!(dt > 0)) return;
  crowd_->update(dt, nullptr);
  // Positions are read after the update because the crowd steers all agents together.
  for (NavAgent* a : agents_) {
    if (a->crowdIndex_ < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    Transform& t = a->GetTransform();
    t.SetPosition(ToVec(ag->npos));
    a->lastWritten_ = t.Position();
    const Vec3 flat{ag->vel[0], 0, ag->vel[2]};
    // Below 0.1 m/s the direction is too unsteady to face. The turn is limited per frame: 120
    // degrees per second at 60 frames is 2 degrees.
    if (a->updateRotation && SqrLength(flat) > 0.01f) {
      t.SetRotation(RotateTowards(t.Rotation(), Quat::LookRotation(flat), a->angularSpeed * dt));
    }
  }
}

NavigationWorld& Navigation(World& world) {
  if (NavigationWorld* nav = world.GetService<NavigationWorld>()) return *nav;
  return world.AddService(std::make_unique<NavigationWorld>());
}

}  // namespace engine
