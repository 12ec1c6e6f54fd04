#pragma once
// Triangle meshes of the primitive shapes the game is built from, made on the
// CPU (headless too): position, normal and texture coordinate per vertex,
// 32-bit indices. Shapes are centred on the origin, in metres; triangles wind
// clockwise seen from outside (the left-handed convention), normals point out.

#include "engine/math/Bounds.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <cstdint>
#include <vector>

namespace engine::gl {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  Bounds ComputeBounds() const;
};

// A unit cube (1 m sides).
MeshData MakeBox();
// A sphere of radius 0.5.
MeshData MakeSphere(int segments = 16, int rings = 12);
// A capsule of radius 0.5 and total height 2 along y (as the capsule
// collider's default).
MeshData MakeCapsule(int segments = 16, int ringsPerCap = 6);
// A cylinder of radius 0.5 and height 2 along y, with caps.
MeshData MakeCylinder(int segments = 16);
// A 10 m × 10 m plane in x-z facing up, with `tiles` texture repeats.
MeshData MakePlane(float tiles = 1);
// A ground of `columns` × `rows` cells of `cellSize` metres, heights in
// metres row-major ((columns + 1) × (rows + 1) values), centred on x-z.
MeshData MakeHeightField(int columns, int rows, float cellSize, const std::vector<float>& heights);
// An inward-facing sphere for the sky (radius 1; texture u round the
// horizon, v from the horizon (0) to the zenith (1)).
MeshData MakeSkyDome(int segments = 24, int rings = 8);

}  // namespace engine::gl
