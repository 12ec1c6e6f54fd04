/*
 * Feeds the agent's requests to NavigationWorld and answers questions about it from Detour's
 * crowd. Enabling registers the agent with the world's navigation; disabling or destroying it
 * takes it out again. In between, navigation_ leads to the crowd and crowdIndex_ to the agent's
 * slot there. Either may be unset, so the path and state queries answer false or zero instead of
 * failing.
 */
#include "engine/navigation/NavAgent.h"

#include <DetourCrowd.h>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

void NavAgent::Describe(ComponentType<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("radius", &NavAgent::radius)
      .Field("height", &NavAgent::height)
      .Field("updateRotation", &NavAgent::updateRotation)
      .Field("avoidOthers", &NavAgent::avoidOthers)
      .Property("isStopped", &NavAgent::SetIsStopped);
  type.Operation("Stop", &NavAgent::Stop)
      .Operation("Resume", &NavAgent::Resume)
      .Operation("ResetPath", &NavAgent::ResetPath);
}

// Covers an agent destroyed while still registered, so that navigation keeps no pointer to it.
NavAgent::~NavAgent() {
  if (navigation_ != nullptr) navigation_->RemoveAgent(*this);
}

void NavAgent::OnEnabled() {
  Navigation(GetWorld()).AddAgent(*this);
}

void NavAgent::OnDisabled() {
  if (navigation_ != nullptr) navigation_->RemoveAgent(*this);
}

// The target is stored before it is requested, so Destination() returns it even when this returns
// false. Clearing braking_ drops the slowdown that belonged to the previous path's end.
bool NavAgent::SetDestination(Vec3 target) {
  destination_ = target;
  hasDestination_ = true;
  braking_ = false;
  return navigation_ != nullptr && navigation_->RequestDestination(*this);
}

void NavAgent::ResetPath() {
  hasDestination_ = false;
  if (navigation_ != nullptr && navigation_->crowd_ && crowdIndex_ >= 0) {
    navigation_->crowd_->resetMoveTarget(crowdIndex_);
  }
}

// The transform moves first; the agent then leaves the crowd and joins it anew instead of being
// steered there. Returns whether Attach succeeded.
bool NavAgent::Warp(Vec3 position) {
  GetTransform().SetPosition(position);
  if (navigation_ == nullptr) return false;
  navigation_->Detach(*this);
  return navigation_->Attach(*this);
}

namespace {
const dtCrowdAgent* CrowdAgentOf(const NavigationWorld* nav, dtCrowd* crowd, int index) {
  if (nav == nullptr || crowd == nullptr || index < 0) return nullptr;
  return crowd->getAgent(index);
}
}  // namespace

bool NavAgent::HasPath() const {
  if (!hasDestination_ || navigation_ == nullptr) return false;
  const dtCrowdAgent* ag = CrowdAgentOf(navigation_, navigation_->crowd_.get(), crowdIndex_);
  return ag != nullptr && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

// Detour passes through these three states between accepting a target and having a path; HasPath
// is false during them.
bool NavAgent::PathPending() const {
  if (!hasDestination_ || navigation_ == nullptr) return false;
  const dtCrowdAgent* ag = CrowdAgentOf(navigation_, navigation_->crowd_.get(), crowdIndex_);
  if (ag == nullptr) return false;
  return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavAgent::RemainingDistance() const {
  return navigation_ != nullptr ? navigation_->RemainingDistance(*this) : 0.0f;
}

Vec3 NavAgent::Velocity() const {
  if (navigation_ == nullptr) return {};
  const dtCrowdAgent* ag = CrowdAgentOf(navigation_, navigation_->crowd_.get(), crowdIndex_);
  return ag != nullptr ? Vec3{ag->vel[0], ag->vel[1], ag->vel[2]} : Vec3{};
}

// The WALKING state leaves out agents with no valid polygon and those crossing an off-mesh link.
bool NavAgent::IsOnNavMesh() const {
  if (navigation_ == nullptr) return false;
  const dtCrowdAgent* ag = CrowdAgentOf(navigation_, navigation_->crowd_.get(), crowdIndex_);
  return ag != nullptr && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

}  // namespace engine
