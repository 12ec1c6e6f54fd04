#pragma once
// NavigationWorld: the engine service that moves NavAgents over the active
// NavSurface, once per frame in Update (game time).
//
// Installing it: the app adds it once when it sets up its world,
//   world.AddService(std::make_unique<NavigationWorld>());
// and Navigation(world) finds it (adding one on first use when none was
// added; in the game add it before the first frame).
//
// Owns the Detour crowd; agents and surfaces register themselves when enabled.

#include <memory>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/math/Vec3.h"

class dtCrowd;

namespace engine {

class NavAgent;
class NavSurface;

class NavigationWorld final : public WorldService {
 public:
  NavigationWorld();
  ~NavigationWorld() override;

  // The surface agents walk on, or nullptr.
  NavSurface* ActiveSurface() const { return surface_; }
  // The nearest point of the surface within maxDistance of `position`.
  bool SamplePosition(Vec3 position, float maxDistance, Vec3& onSurface) const;
  std::size_t AgentCount() const { return agents_.size(); }

  int Order() const override { return 100; }
  void Update(World& world) override;

 private:
  friend class NavAgent;
  friend class NavSurface;

  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);
  // A surface was built (or enabled with data): agents walk on it from now on.
  void SurfaceBuilt(NavSurface& surface);
  // A surface is losing its data or going away.
  void SurfaceGone(NavSurface& surface);

  // Recreates the crowd on the active surface and re-attaches every agent.
  void ResetCrowd();
  bool Attach(NavAgent& agent);
  void Detach(NavAgent& agent);
  bool RequestDestination(NavAgent& agent);
  float RemainingDistance(const NavAgent& agent) const;

  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const;
  };
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  int capacity_ = 0;
  // The active surface; it tells us before it goes (NavSurface::navigation_).
  NavSurface* surface_ = nullptr;
  std::vector<NavAgent*> agents_;  // enabled agents, in order of enabling
};

// The world's navigation service, added on first use when the world has none.
NavigationWorld& Navigation(World& world);

}  // namespace engine
