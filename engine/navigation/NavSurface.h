#pragma once
// NavSurface: a level's walkable surface, built at run time from its static
// geometry (Recast underneath) and walked by NavAgents.
//
// BuildNavMesh gathers every active, solid, static collider (no Rigidbody,
// not a CharacterMover, on a layer of settings.layers) in the engine scenes —
// boxes and meshes as they are, spheres and capsules as their boxes —
// and builds the surface from it, replacing any data it had. The route
// set-up calls it again after placing covers. Triangles are walkable when no
// steeper than settings.maxSlope, whichever way they are wound.
//
// The most recently built enabled surface is the one agents walk on: after
// each build the NavigationWorld attaches every agent to it again, where it
// stands, and requests its destination again. Disabling or destroying the
// surface takes the agents off it (they keep their places and wait).
//
// Building is synchronous for the caller: the level is cut into square tiles
// (settings.tileSize, 32 m by default) built on up to 8 worker threads and
// joined by Detour; a 200 m × 200 m level at the default 0.3 m cells takes
// about 25 ms, or about 105 ms as one tile on one thread (tileSize 0;
// bench/PhysicsBench.cpp). Larger cells build faster and coarser.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavBuildSettings.h"
#include "engine/physics/TriangleMesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavigationWorld;
template <typename T>
class ComponentType;

class NavSurface : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  NavBuildSettings settings;

  // Content: "settings"; operations BuildNavMesh (from the scene) and
  // RemoveData.
  static void Describe(ComponentType<NavSurface>& type);

  // Discards the surface's data and builds it again from the scene. Returns
  // false (with a warning) when there is nothing walkable.
  bool BuildNavMesh();
  // Builds from the given world-space triangles instead of the scene.
  bool BuildNavMesh(const TriangleMesh& worldGeometry);
  // Discards the data; agents on it wait off the surface.
  void RemoveData();
  bool HasData() const { return navMesh_ != nullptr; }
  // The box the data covers (zero without data).
  Bounds DataBounds() const { return bounds_; }
  std::size_t PolygonCount() const { return polygonCount_; }

  // Gathers the scene's level geometry as world-space triangles.
  TriangleMesh CollectGeometry() const;

  dtNavMesh* NavMesh() const { return navMesh_.get(); }
  dtNavMeshQuery* Query() const { return query_.get(); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };
  friend class NavigationWorld;
  NavigationWorld* navigation_ = nullptr;  // set while agents walk on this surface
  std::unique_ptr<dtNavMesh, MeshDeleter> navMesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  Bounds bounds_{};
  std::size_t polygonCount_ = 0;
};

}  // namespace engine
