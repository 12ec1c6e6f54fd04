// Building a navigation surface with Recast, then Detour's single-tile data.
//
// The pipeline is Recast's usual one: rasterise the walkable triangles into a
// voxel heightfield, drop spans an agent cannot stand in, erode by the agent
// radius, split into regions, trace contours, build polygons and their detail
// meshes, and hand them to Detour.

#include "engine/navigation/NavSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 4096;

// Recast's intermediate products, freed on every path out of the build.
struct RecastWork {
  rcHeightfield* heightfield = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastWork() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

void AddBox(TriangleMesh& out, const Mat4& toWorld, Vec3 center, Vec3 half) {
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                      (i & 4) ? half.z : -half.z};
    out.vertices.push_back(MultiplyPoint3x4(toWorld, center + corner));
  }
  // Two triangles a face: -x, +x, -y, +y, -z, +z.
  static constexpr std::uint32_t kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},
                                                  {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},
                                                  {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
  for (const auto& f : kFaces) {
    for (std::uint32_t v : f) out.indices.push_back(base + v);
  }
}

}  // namespace

void NavSurface::MeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

void NavSurface::Describe(ComponentType<NavSurface>& type) {
  type.Field("settings", &NavSurface::settings);
  type.Operation("BuildNavMesh", [](NavSurface& surface) { surface.BuildNavMesh(); })
      .Operation("RemoveData", &NavSurface::RemoveData);
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() {
  // The crowd walks on this data: take it off first.
  if (navigation_ != nullptr) navigation_->SurfaceGone(*this);
}

void NavSurface::OnEnabled() {
  if (HasData()) Navigation(GetWorld()).SurfaceBuilt(*this);
}

void NavSurface::OnDisabled() {
  if (navigation_ != nullptr) navigation_->SurfaceGone(*this);
}

TriangleMesh NavSurface::CollectGeometry() const {
  TriangleMesh out;
  for (Collider* c : GetWorld().FindObjectsOfType<Collider>()) {
    if (c->IsTrigger() || c->AttachedRigidbody() != nullptr) continue;
    if (dynamic_cast<CharacterMover*>(c) != nullptr) continue;
    if (!settings.layers.Contains(c->Object().Layer())) continue;
    const Mat4& toWorld = c->GetTransform().LocalToWorld();
    const ColliderShape shape = c->Shape();
    switch (shape.kind) {
      case ColliderShape::Kind::Box:
        AddBox(out, toWorld, shape.center, shape.size * 0.5f);
        break;
      case ColliderShape::Kind::Sphere:
        AddBox(out, toWorld, shape.center, Vec3::One() * shape.radius);
        break;
      case ColliderShape::Kind::Capsule: {
        Vec3 half = Vec3::One() * shape.radius;
        const float along = std::max(shape.height * 0.5f, shape.radius);
        (shape.direction == 0 ? half.x : shape.direction == 2 ? half.z : half.y) = along;
        AddBox(out, toWorld, shape.center, half);
        break;
      }
      case ColliderShape::Kind::Mesh: {
        if (!shape.mesh) break;
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        const std::size_t count = shape.mesh->vertices.size();
        bool valid = true;
        for (std::uint32_t i : shape.mesh->indices) valid = valid && i < count;
        if (!valid) break;  // the collider has warned about it
        for (Vec3 v : shape.mesh->vertices) out.vertices.push_back(MultiplyPoint3x4(toWorld, v));
        for (std::uint32_t i : shape.mesh->indices) out.indices.push_back(base + i);
        break;
      }
    }
  }
  return out;
}

bool NavSurface::BuildNavMesh() {
  return BuildNavMesh(CollectGeometry());
}

void NavSurface::RemoveData() {
  if (navigation_ != nullptr) navigation_->SurfaceGone(*this);
  query_.reset();
  navMesh_.reset();
  bounds_ = {};
  polygonCount_ = 0;
}

bool NavSurface::BuildNavMesh(const TriangleMesh& geometry) {
  RemoveData();
  const int triangleCount = static_cast<int>(geometry.TriangleCount());
  if (triangleCount == 0 || geometry.vertices.empty()) {
    Log::Warningf("[{}]: no level geometry to build the navigation surface from", DisplayName());
    return false;
  }
  const NavBuildSettings& s = settings;
  const float* verts = &geometry.vertices[0].x;
  const int vertCount = static_cast<int>(geometry.vertices.size());
  std::vector<int> tris(geometry.indices.begin(), geometry.indices.end());

  rcConfig cfg{};
  cfg.cs = std::max(s.cellSize, 0.01f);
  cfg.ch = std::max(s.cellHeight, 0.01f);
  cfg.walkableSlopeAngle = Clamp(s.maxSlope, 0.0f, 89.0f);
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  for (const Vec3& v : geometry.vertices) {
    const float far = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    if (!(far <= NavBuildSettings::kMaxWorldCoordinate)) {
      Log::Errorf("[{}]: level geometry at ({}, {}, {}) is outside the world (±{} on each axis); "
                  "no navigation surface is built",
                  DisplayName(), v.x, v.y, v.z, NavBuildSettings::kMaxWorldCoordinate);
      return false;
    }
  }
  rcCalcBounds(verts, vertCount, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;  // room to stand on the highest surface
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (cfg.width > NavBuildSettings::kMaxGridCells || cfg.height > NavBuildSettings::kMaxGridCells) {
    Log::Errorf("[{}]: a navigation grid of {} × {} cells is more than {} a side; no navigation "
                "surface is built (use larger cells)",
                DisplayName(), cfg.width, cfg.height, NavBuildSettings::kMaxGridCells);
    return false;
  }

  // Walkable: no steeper than the slope limit, whichever way it faces.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
  const float walkable = std::cos(cfg.walkableSlopeAngle * kDeg2Rad);
  for (int t = 0; t < triangleCount; ++t) {
    const Vec3 a = geometry.vertices[geometry.indices[3 * t]];
    const Vec3 b = geometry.vertices[geometry.indices[3 * t + 1]];
    const Vec3 c = geometry.vertices[geometry.indices[3 * t + 2]];
    const Vec3 n = Normalized(Cross(b - a, c - a));
    if (std::fabs(n.y) >= walkable) areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
  }

  rcContext ctx(false);
  RecastWork w;
  auto fail = [&](const char* step) {
    Log::Warningf("[{}]: building the navigation surface failed at {}", DisplayName(), step);
    return false;
  };
  w.heightfield = rcAllocHeightfield();
  if (w.heightfield == nullptr || !rcCreateHeightfield(&ctx, *w.heightfield, cfg.width, cfg.height,
                                                       cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return fail("the heightfield");
  }
  if (!rcRasterizeTriangles(&ctx, verts, vertCount, tris.data(), areas.data(), triangleCount,
                            *w.heightfield, cfg.walkableClimb)) {
    return fail("rasterising");
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.heightfield);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.heightfield);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.heightfield);

  w.compact = rcAllocCompactHeightfield();
  if (w.compact == nullptr ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.heightfield,
                                 *w.compact)) {
    return fail("the compact heightfield");
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.compact)) return fail("eroding");
  if (!rcBuildRegionsMonotone(&ctx, *w.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return fail("regions");
  }
  w.contours = rcAllocContourSet();
  if (w.contours == nullptr ||
      !rcBuildContours(&ctx, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours)) {
    return fail("contours");
  }
  w.polys = rcAllocPolyMesh();
  if (w.polys == nullptr || !rcBuildPolyMesh(&ctx, *w.contours, cfg.maxVertsPerPoly, *w.polys)) {
    return fail("polygons");
  }
  w.detail = rcAllocPolyMeshDetail();
  if (w.detail == nullptr ||
      !rcBuildPolyMeshDetail(&ctx, *w.polys, *w.compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *w.detail)) {
    return fail("the detail mesh");
  }
  if (w.polys->npolys == 0) {
    Log::Warningf("[{}]: the level has no walkable place for the navigation surface",
                  DisplayName());
    return false;
  }
  if (w.polys->nverts >= 0xffff) return fail("Detour's vertex limit (use larger cells)");
  for (int i = 0; i < w.polys->npolys; ++i) {
    w.polys->flags[i] = w.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }
  // Recast's surface lies one voxel above the top of the spans it stands on;
  // lower it so agents stand on the geometry itself.
  for (int i = 0; i < w.detail->nverts; ++i) w.detail->verts[i * 3 + 1] -= cfg.ch;
  w.polys->bmin[1] -= cfg.ch;
  w.polys->bmax[1] -= cfg.ch;

  dtNavMeshCreateParams params{};
  params.verts = w.polys->verts;
  params.vertCount = w.polys->nverts;
  params.polys = w.polys->polys;
  params.polyAreas = w.polys->areas;
  params.polyFlags = w.polys->flags;
  params.polyCount = w.polys->npolys;
  params.nvp = w.polys->nvp;
  params.detailMeshes = w.detail->meshes;
  params.detailVerts = w.detail->verts;
  params.detailVertsCount = w.detail->nverts;
  params.detailTris = w.detail->tris;
  params.detailTriCount = w.detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  std::memcpy(params.bmin, w.polys->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, w.polys->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("Detour's data");

  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("Detour's mesh");
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return fail("the query");

  navMesh_ = std::move(mesh);
  query_ = std::move(query);
  polygonCount_ = static_cast<std::size_t>(w.polys->npolys);
  bounds_ = Bounds::FromMinMax({w.polys->bmin[0], w.polys->bmin[1], w.polys->bmin[2]},
                               {w.polys->bmax[0], w.polys->bmax[1], w.polys->bmax[2]});
  if (IsActiveAndEnabled()) Navigation(GetWorld()).SurfaceBuilt(*this);
  return true;
}

}  // namespace engine
