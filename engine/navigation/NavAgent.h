#pragma once
// NavAgent: walks its object over the navigation surface (Detour's crowd
// underneath, which also steers agents around each other).
//
// The NavigationWorld service moves every agent once a frame (World step 6,
// on game time, so agents stop at time scale 0) and writes the agent's
// position into its object's transform (and, with updateRotation, turns it
// about the vertical toward where it walks). Moving the transform from outside
// places the agent there.
//
// An agent is on the surface (IsOnNavMesh) when a surface is built and its
// object stands within reach of it (2 m across, 4 m up or down); otherwise it
// waits where it is and is attached as soon as it can be — an agent made
// before the surface exists, or before a rebuild, needs nothing more.
// Its destination survives a rebuild.

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

class NavigationWorld;
template <typename T>
class ComponentType;

class NavAgent : public Component {
 public:
  ~NavAgent() override;

  // Content: the tuning fields below by their names and "isStopped";
  // operations Stop, Resume, ResetPath.
  static void Describe(ComponentType<NavAgent>& type);

  // Asks for a path to the nearest point of the surface to `target`. False
  // when the agent is not on the surface or nothing walkable is near target.
  bool SetDestination(Vec3 target);
  Vec3 Destination() const { return destination_; }
  // Drops the path; the agent stops.
  void ResetPath();
  // Stops and keeps the path (IsStopped), or goes on along it.
  void SetIsStopped(bool stopped) { stopped_ = stopped; }
  bool IsStopped() const { return stopped_; }
  void Stop() { SetIsStopped(true); }
  void Resume() { SetIsStopped(false); }
  // Places the agent at `position` (on the nearest point of the surface).
  bool Warp(Vec3 position);

  // Whether a path exists (a destination was reached or is being walked to).
  bool HasPath() const;
  // Whether the path is still being computed.
  bool PathPending() const;
  // The distance left along the path to its end; 0 with no path. While the
  // path is pending it is the straight distance to the destination.
  float RemainingDistance() const;
  // World-space velocity, metres per second.
  Vec3 Velocity() const;
  bool IsOnNavMesh() const;

  // Tuning, read every frame.
  float speed = 3.5f;             // m/s
  float angularSpeed = 120.0f;    // degrees per second
  float acceleration = 8.0f;      // m/s²
  float stoppingDistance = 0.0f;  // the agent slows to a stop this far from the end
  float radius = 0.5f;
  float height = 2.0f;
  bool updateRotation = true;
  bool avoidOthers = true;  // steer around other agents

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class NavigationWorld;
  NavigationWorld* navigation_ = nullptr;
  int crowdIndex_ = -1;  // -1 while off the surface
  bool hasDestination_ = false;
  Vec3 destination_{};
  bool stopped_ = false;
  bool braking_ = false;  // within the stopping distance of this path's end
  Vec3 lastWritten_{};    // the position last written to the transform
};

}  // namespace engine
