// Building a navigation surface with Recast, then Detour's tiled data.
//
// The voxel grid is cut into square tiles (settings.tileSize), built on
// worker threads and joined by Detour. Each tile runs Recast's usual
// pipeline over the triangles that reach into it and a border around it:
// rasterise the walkable triangles into a voxel heightfield, drop spans an
// agent cannot stand in, erode by the agent radius, split into regions,
// trace contours, build polygons and their detail meshes.

#include "engine/navigation/NavSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// The bit BuildTile sets on walkable polygons. Other polygons get 0, and Detour's standard query
// filter passes over a polygon with no flags.
constexpr unsigned short kWalkFlag = 1;
// Detour's polygons hold six vertices at most, so this cannot be raised on Recast's side alone.
constexpr int kMaxVertsPerPoly = 6;
// The size of the query's node pool: a path search that uses it up ends with a partial path.
constexpr int kQueryNodes = 4096;
// Worker threads a build uses at most (never more than it has tiles).
constexpr int kMaxBuildThreads = 8;

// Recast's intermediate products, freed on every path out of the build.
struct RecastWork {
  rcHeightfield* heightfield = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  // Recast's free functions accept null, so a build that stops at an early stage can leave the
  // later pointers unset.
  ~RecastWork() {
    rcFreeHeightField(heightfield);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

// Appends a box given in local space, with its corners taken to world space, so rotation and scale
// carry over. The bits of a corner's number choose its sides: bit 0 is +x, bit 1 +y, bit 2 +z, so
// corner 5 is (+x, -y, +z). kFaces relies on this numbering.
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

// The smallest power of two not below v: 16 gives 16, 17 gives 32, and 0 gives 1.
int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}
// The bits needed to number v things, rounded up: 32 gives 5, and 1 gives 0.
int IntLog2(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
}

// How the voxel grid is cut into tiles: `cells` voxels a side (0: the whole
// grid is one tile), `border` voxels of overlap around each.
struct TileGrid {
  int cells = 0;
  int columns = 1;
  int rows = 1;
  int border = 0;
};

// What the tiles of one build share. It holds references that the worker threads only read, so
// everything behind them must outlive the threads; BuildNavMesh joins them before its locals go.
struct TileInput {
  const rcConfig& cfg;  // the whole grid's
  const TileGrid& grid;
  const TriangleMesh& geometry;
  const std::vector<unsigned char>& areas;    // a triangle's area
  const std::vector<float>& extents;          // a triangle's min x, min z, max x, max z
  const NavBuildSettings& settings;
  int maxPolygons;  // a tile's, as Detour's references allow
};

// One tile's Detour data (owned until handed to the mesh), or the step that
// failed; no data and no failure for a tile with nothing walkable.
struct TileResult {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
  // The box of the tile's polygon mesh. Recast takes the border off again when it traces contours,
  // so the border is not part of it.
  float bmin[3] = {};
  float bmax[3] = {};
  const char* failed = nullptr;

  TileResult() = default;
  TileResult(const TileResult&) = delete;
  TileResult& operator=(const TileResult&) = delete;
  TileResult(TileResult&& o) noexcept { *this = std::move(o); }
  // Swapping hands over ownership: the source is left with this result's old data and frees it in
  // its own destructor, so no block is freed twice. The other members are plain values and are
  // copied.
  TileResult& operator=(TileResult&& o) noexcept {
    std::swap(data, o.data);
    size = o.size;
    polygons = o.polygons;
    std::memcpy(bmin, o.bmin, sizeof(bmin));
    std::memcpy(bmax, o.bmax, sizeof(bmax));
    failed = o.failed;
    return *this;
  }
  // Detour allocated the data, so Detour's own free releases it. BuildNavMesh sets data to null
  // once the mesh has taken it.
  ~TileResult() { dtFree(data); }
};

// Only the pointer is kept, so `step` must be a string literal or live as long. It completes the
// warning "failed at ...".
TileResult Failed(const char* step) {
  TileResult r;
  r.failed = step;
  return r;
}

// Recast's pipeline over the triangles that reach into tile (tx, ty) and its
// border, then the tile's Detour data.
TileResult BuildTile(rcContext& ctx, const TileInput& in, int tx, int ty) {
  rcConfig cfg = in.cfg;
  const TileGrid& grid = in.grid;
  // Narrows the whole grid's configuration to this tile plus its border. With the default settings
  // a tile is 107 cells (32.1 m) and the border 5 cells (1.5 m), so tile 1 along x runs from 30.6
  // m to 65.7 m past the grid's start: 117 cells. The y range stays the whole level's.
  if (grid.cells > 0) {
    const float tile = static_cast<float>(grid.cells) * cfg.cs;
    const float border = static_cast<float>(grid.border) * cfg.cs;
    cfg.borderSize = grid.border;
    cfg.tileSize = grid.cells;
    cfg.width = cfg.height = grid.cells + 2 * grid.border;
    cfg.bmin[0] = in.cfg.bmin[0] + static_cast<float>(tx) * tile - border;
    cfg.bmin[2] = in.cfg.bmin[2] + static_cast<float>(ty) * tile - border;
    cfg.bmax[0] = in.cfg.bmin[0] + static_cast<float>(tx + 1) * tile + border;
    cfg.bmax[2] = in.cfg.bmin[2] + static_cast<float>(ty + 1) * tile + border;
  }
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  const TriangleMesh& g = in.geometry;
  const std::size_t triangleCount = g.TriangleCount();
  for (std::size_t t = 0; t < triangleCount; ++t) {
    const float* e = &in.extents[t * 4];
    // Compares boxes on x and z only, as tiles are not split by height. A triangle that just
    // touches the edge is kept, and one that spans several tiles goes into each of them.
    if (e[2] < cfg.bmin[0] || e[0] > cfg.bmax[0] || e[3] < cfg.bmin[2] || e[1] > cfg.bmax[2]) {
      continue;
    }
    // These indices still refer to the whole vertex array, which is why rasterising gets every
    // vertex but only this tile's triangles.
    tris.insert(tris.end(), {static_cast<int>(g.indices[3 * t]),
                             static_cast<int>(g.indices[3 * t + 1]),
                             static_cast<int>(g.indices[3 * t + 2])});
    areas.push_back(in.areas[t]);
  }
  // Nothing reaches into this tile. The empty result is not a failure, and BuildNavMesh skips it.
  if (areas.empty()) return {};

  RecastWork w;
  w.heightfield = rcAllocHeightfield();
  if (w.heightfield == nullptr || !rcCreateHeightfield(&ctx, *w.heightfield, cfg.width, cfg.height,
                                                       cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return Failed("the heightfield");
  }
  if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                            tris.data(), areas.data(), static_cast<int>(areas.size()),
                            *w.heightfield, cfg.walkableClimb)) {
    return Failed("rasterising");
  }
  // The order matters: the first filter makes low obstacles walkable again, such as kerbs and
  // stair edges, and would undo the ledge filter's work if it ran after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.heightfield);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.heightfield);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.heightfield);

  w.compact = rcAllocCompactHeightfield();
  if (w.compact == nullptr ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.heightfield,
                                 *w.compact)) {
    return Failed("the compact heightfield");
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.compact)) return Failed("eroding");
  // Monotone partitioning needs no distance field, so none is built beforehand. The border cells
  // get regions of their own that yield no polygons, so neighbouring tiles do not overlap.
  if (!rcBuildRegionsMonotone(&ctx, *w.compact, cfg.borderSize, cfg.minRegionArea,
                              cfg.mergeRegionArea)) {
    return Failed("regions");
  }
  w.contours = rcAllocContourSet();
  if (w.contours == nullptr ||
      !rcBuildContours(&ctx, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours)) {
    return Failed("contours");
  }
  w.polys = rcAllocPolyMesh();
  if (w.polys == nullptr || !rcBuildPolyMesh(&ctx, *w.contours, cfg.maxVertsPerPoly, *w.polys)) {
    return Failed("polygons");
  }
  // Geometry was there, but nothing walkable was left of it, for example after eroding a narrow
  // ledge. This too is an empty tile and not a failure.
  if (w.polys->npolys == 0) return {};
  w.detail = rcAllocPolyMeshDetail();
  if (w.detail == nullptr ||
      !rcBuildPolyMeshDetail(&ctx, *w.polys, *w.compact, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *w.detail)) {
    return Failed("the detail mesh");
  }
  // Detour stores vertex indices in 16 bits and would refuse the tile later without a reason.
  // Checking here lets the warning say which setting to change.
  if (w.polys->nverts >= 0xffff) return Failed("Detour's vertex limit (use larger cells)");
  // A polygon's number must fit in the bits that BuildNavMesh leaves for it in a reference.
  if (w.polys->npolys > in.maxPolygons) return Failed("Detour's polygon limit (use smaller tiles)");
  for (int i = 0; i < w.polys->npolys; ++i) {
    w.polys->flags[i] = w.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }
  // Recast's surface lies one voxel above the top of the spans it stands on;
  // lower it so agents stand on the geometry itself.
  for (int i = 0; i < w.detail->nverts; ++i) w.detail->verts[i * 3 + 1] -= cfg.ch;
  // Polygon vertices are stored in cells relative to bmin, so moving the box moves them as well.
  // The detail vertices are in world units and had to be lowered one by one.
  w.polys->bmin[1] -= cfg.ch;
  w.polys->bmax[1] -= cfg.ch;

  const NavBuildSettings& s = in.settings;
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
  // Detour wants these three in metres, from the settings; the cfg values of the same names are in
  // voxels.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  // The tile's place in the grid. Detour finds tiles by position from the mesh's origin and tile
  // width, so these must agree with the bounds computed above.
  params.tileX = tx;
  params.tileY = ty;
  params.tileLayer = 0;
  std::memcpy(params.bmin, w.polys->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, w.polys->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  TileResult out;
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return Failed("Detour's data");
  out.polygons = w.polys->npolys;
  std::memcpy(out.bmin, w.polys->bmin, sizeof(out.bmin));
  std::memcpy(out.bmax, w.polys->bmax, sizeof(out.bmax));
  return out;
}

}  // namespace

// Detour's objects come from its own allocator, so they go back through its free functions.
// Freeing the mesh also frees the tile data it took over.
void NavSurface::MeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}

void NavSurface::Describe(ComponentType<NavSurface>& type) {
  type.Field("settings", &NavSurface::settings);
  // The lambda picks the overload without arguments, which collects the level's geometry itself,
  // and drops its result.
  type.Operation("BuildNavMesh", [](NavSurface& surface) { surface.BuildNavMesh(); })
      .Operation("RemoveData", &NavSurface::RemoveData);
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() {
  // The crowd walks on this data: take it off first.
  if (navigation_ != nullptr) navigation_->SurfaceGone(*this);
}

// Announces data that was built while the surface was disabled, or kept from before it was
// disabled.
void NavSurface::OnEnabled() {
  if (HasData()) Navigation(GetWorld()).SurfaceBuilt(*this);
}

// Takes the surface out of use but keeps its data, so enabling it again needs no rebuild.
void NavSurface::OnDisabled() {
  if (navigation_ != nullptr) navigation_->SurfaceGone(*this);
}

// Gathers the level's fixed colliders as world-space triangles. Triggers, colliders attached to a
// rigidbody, character movers and layers outside the settings are left out, so bodies that move
// about do not leave holes in the surface.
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
        // The cube around the sphere stands in for it: a little larger than the shape, but only 12
        // triangles.
        AddBox(out, toWorld, shape.center, Vec3::One() * shape.radius);
        break;
      case ColliderShape::Kind::Capsule: {
        Vec3 half = Vec3::One() * shape.radius;
        // Half the capsule's length, caps included, and never less than its radius. Radius 0.5
        // with height 2 gives 1; with height 0.6 it gives 0.5, the box around a sphere.
        const float along = std::max(shape.height * 0.5f, shape.radius);
        (shape.direction == 0 ? half.x : shape.direction == 2 ? half.z : half.y) = along;
        AddBox(out, toWorld, shape.center, half);
        break;
      }
      case ColliderShape::Kind::Mesh: {
        if (!shape.mesh) break;
        // Taken before the vertices are added: the mesh's index i becomes base + i in the joined
        // list.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        const std::size_t count = shape.mesh->vertices.size();
        // Every index is checked before anything is appended, so a bad mesh leaves no half-added
        // vertices behind.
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

// The order matters: the crowd lets go of the surface first, then the query goes, which points
// into the mesh, and the mesh last.
void NavSurface::RemoveData() {
  if (navigation_ != nullptr) navigation_->SurfaceGone(*this);
  query_.reset();
  navMesh_.reset();
  bounds_ = {};
  polygonCount_ = 0;
}

// Turns the triangles into tiles and joins them in one Detour mesh. The old data goes first and
// the members are set only at the end, so a build that fails at any step returns false and leaves
// the surface empty.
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

  rcConfig cfg{};
  cfg.cs = std::max(s.cellSize, 0.01f);
  cfg.ch = std::max(s.cellHeight, 0.01f);
  cfg.walkableSlopeAngle = Clamp(s.maxSlope, 0.0f, 89.0f);
  // Sizes become whole voxels, rounded to the cautious side: height and radius up, climb down. The
  // defaults give 10 voxels of height (2.0 / 0.2), 2 of climb (0.4 / 0.2) and 2 of radius (0.5 /
  // 0.3 = 1.67).
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas are counted in cells: with 0.3 m cells, 4 m² is 44 cells. Regions below the merge
  // area, 222 cells here, are joined to a neighbour where possible.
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
  // cfg.width counts cells along x and cfg.height along z; neither is vertical.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (cfg.width > NavBuildSettings::kMaxGridCells || cfg.height > NavBuildSettings::kMaxGridCells) {
    Log::Errorf("[{}]: a navigation grid of {} × {} cells is more than {} a side; no navigation "
                "surface is built (use larger cells)",
                DisplayName(), cfg.width, cfg.height, NavBuildSettings::kMaxGridCells);
    return false;
  }

  // The tiles: square, tileSize metres a side (0: one tile for everything).
  TileGrid grid;
  if (s.tileSize > 0.0f) {
    // Rounded up to whole cells, so a tile may be slightly larger than asked: 32 m at 0.3 m a cell
    // is 107 cells, or 32.1 m. At least 8 cells keeps tiny tile sizes from flooding the grid with
    // tiles.
    grid.cells = std::max(static_cast<int>(std::ceil(s.tileSize / cfg.cs)), 8);
    // Rounds up, so a last, partly filled tile covers the rest: 333 cells in tiles of 107 make 4
    // columns.
    grid.columns = (cfg.width + grid.cells - 1) / grid.cells;
    grid.rows = (cfg.height + grid.cells - 1) / grid.cells;
    // A border of voxels around each tile, so that erosion and regions see
    // the geometry beyond the tile's edge.
    grid.border = cfg.walkableRadius + 3;
  } else {
    grid.columns = grid.rows = 1;
    grid.border = 0;
  }
  const int tileCount = grid.columns * grid.rows;
  // Tile and polygon numbers share 22 bits of a reference, which leaves Detour the 10 it needs at
  // least for its salt. 16 tiles take 4 bits and leave 18, or 262144 polygons a tile; 17 tiles
  // already take 5.
  const int tileBits = std::min(IntLog2(NextPowerOfTwo(tileCount)), 14);
  const int polyBits = 22 - tileBits;  // Detour's 32-bit polygon references
  // True only when the cap of 14 bits was reached, that is, with more than 16384 tiles.
  if (tileCount > (1 << tileBits)) {
    Log::Warningf("[{}]: too many navigation tiles ({}); use larger tiles", DisplayName(),
                  tileCount);
    return false;
  }

  // Walkable: no steeper than the slope limit, whichever way it faces.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
  std::vector<float> extents(static_cast<std::size_t>(triangleCount) * 4);
  // The y of a unit normal is the cosine of the slope, so a limit of 45 degrees asks for at least
  // 0.707.
  const float walkable = std::cos(cfg.walkableSlopeAngle * kDeg2Rad);
  for (int t = 0; t < triangleCount; ++t) {
    const Vec3 a = geometry.vertices[geometry.indices[3 * t]];
    const Vec3 b = geometry.vertices[geometry.indices[3 * t + 1]];
    const Vec3 c = geometry.vertices[geometry.indices[3 * t + 2]];
    const Vec3 n = Normalized(Cross(b - a, c - a));
    if (std::fabs(n.y) >= walkable) areas[static_cast<std::size_t>(t)] = RC_WALKABLE_AREA;
    float* e = &extents[static_cast<std::size_t>(t) * 4];
    // The order BuildTile reads when it picks a tile's triangles: min x, min z, max x, max z.
    e[0] = std::min({a.x, b.x, c.x});
    e[1] = std::min({a.z, b.z, c.z});
    e[2] = std::max({a.x, b.x, c.x});
    e[3] = std::max({a.z, b.z, c.z});
  }
  const TileInput input{cfg, grid, geometry, areas, extents, s, 1 << polyBits};

  // Tiles are built on worker threads, each with its own Recast context.
  std::vector<TileResult> tiles(static_cast<std::size_t>(tileCount));
  // hardware_concurrency may return 0 when the count is unknown; one thread is used then.
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int threads = std::min({tileCount, kMaxBuildThreads, cores});
  std::atomic<int> next{0};
  // Each thread takes the next free tile number until none are left, so slow tiles do not hold up
  // the others. The counter is atomic and every tile has its own slot in `tiles`, which does not
  // grow meanwhile, so no lock is needed.
  auto work = [&] {
    rcContext ctx(false);
    for (int i = next++; i < tileCount; i = next++) {
      tiles[static_cast<std::size_t>(i)] =
          BuildTile(ctx, input, i % grid.columns, i / grid.columns);
    }
  };
  if (threads <= 1) {
    work();
  } else {
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
  }
  // All tiles are checked before Detour's mesh is made. The first failed one in grid order is
  // named, whichever thread finished first.
  for (const TileResult& tile : tiles) {
    if (tile.failed != nullptr) {
      Log::Warningf("[{}]: building the navigation surface failed at {}", DisplayName(),
                    tile.failed);
      return false;
    }
  }

  dtNavMeshParams params{};
  std::memcpy(params.orig, cfg.bmin, sizeof(params.orig));
  // Without tiling, the one tile is as wide as the grid's longer side, so that Detour's square
  // tile covers the whole level.
  const int tileCells = grid.cells > 0 ? grid.cells : std::max(cfg.width, cfg.height);
  params.tileWidth = static_cast<float>(tileCells) * cfg.cs;
  params.tileHeight = params.tileWidth;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    Log::Warningf("[{}]: building the navigation surface failed at Detour's mesh", DisplayName());
    return false;
  }
  std::size_t polygons = 0;
  Bounds bounds;
  bool any = false;
  for (TileResult& tile : tiles) {
    if (tile.data == nullptr) continue;
    // DT_TILE_FREE_DATA makes the mesh free the data, but only once the tile has been added. After
    // a failure the TileResult still owns it and frees it.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      Log::Warningf("[{}]: building the navigation surface failed at Detour's tiles",
                    DisplayName());
      return false;
    }
    tile.data = nullptr;  // the mesh owns it now
    polygons += static_cast<std::size_t>(tile.polygons);
    // A tile's box, within the level's: the last tiles reach past its edge.
    const Bounds b = Bounds::FromMinMax(
        {std::max(tile.bmin[0], cfg.bmin[0]), tile.bmin[1], std::max(tile.bmin[2], cfg.bmin[2])},
        {std::min(tile.bmax[0], cfg.bmax[0]), tile.bmax[1], std::min(tile.bmax[2], cfg.bmax[2])});
    // The first box replaces the default bounds instead of growing them, so the default value
    // never counts as part of the surface.
    if (any) {
      bounds.Encapsulate(b);
    } else {
      bounds = b;
      any = true;
    }
  }
  if (polygons == 0) {
    Log::Warningf("[{}]: the level has no walkable place for the navigation surface",
                  DisplayName());
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
    Log::Warningf("[{}]: building the navigation surface failed at the query", DisplayName());
    return false;
  }

  // Moving the pointers does not move the mesh itself, so the query's pointer to it stays valid.
  navMesh_ = std::move(mesh);
  query_ = std::move(query);
  polygonCount_ = polygons;
  bounds_ = bounds;
  // A disabled surface just keeps its data; OnEnabled announces it later.
  if (IsActiveAndEnabled()) Navigation(GetWorld()).SurfaceBuilt(*this);
  return true;
}

}  // namespace engine
