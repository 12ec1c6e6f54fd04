#include "engine/render/gl/MeshData.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine::gl {
namespace {

// Adds the quad a-b-c-d (clockwise seen from outside) as two triangles.
void Quad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A surface of revolution about y: profile points (radius, height) from the
// bottom to the top, with their outward normals in the r-y plane.
void Revolve(MeshData& m, const std::vector<Vec2>& profile, const std::vector<Vec2>& normals,
             int segments) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  const std::size_t rows = profile.size();
  for (std::size_t i = 0; i < rows; ++i) {
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      float c = std::cos(a), sn = std::sin(a);
      Vec3 p{profile[i].x * c, profile[i].y, profile[i].x * sn};
      Vec3 n = Normalized(Vec3{normals[i].x * c, normals[i].y, normals[i].x * sn});
      m.vertices.push_back({p, n,
                            {static_cast<float>(s) / static_cast<float>(segments),
                             static_cast<float>(i) / static_cast<float>(rows - 1)}});
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t i = 0; i + 1 < rows; ++i) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      std::uint32_t a = base + i * stride + s;
      std::uint32_t b = a + stride;
      // The angle grows from +x towards +z, which is to the right seen from
      // outside, so the clockwise quad goes a, b (up), b + 1, a + 1.
      Quad(m, a, b, b + 1, a + 1);
    }
  }
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
  if (vertices.empty()) return {};
  Vec3 lo = vertices[0].position, hi = lo;
  for (const MeshVertex& v : vertices) {
    lo = Min(lo, v.position);
    hi = Max(hi, v.position);
  }
  return Bounds::FromMinMax(lo, hi);
}

MeshData MakeBox() {
  MeshData m;
  // Each face: its normal, and its right and up axes as seen from outside.
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front (facing -z, seen from -z)
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
  };
  for (const Face& f : faces) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // clockwise seen from outside
    for (const Vec2& c : corners) {
      Vec3 p = f.n * 0.5f + f.u * (0.5f * c.x) + f.v * (0.5f * c.y);
      m.vertices.push_back({p, f.n, {(c.x + 1) * 0.5f, (c.y + 1) * 0.5f}});
    }
    Quad(m, base, base + 1, base + 2, base + 3);
  }
  return m;
}

MeshData MakeSphere(int segments, int rings) {
  std::vector<Vec2> profile, normals;
  for (int i = 0; i <= rings; ++i) {
    float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    normals.push_back({std::cos(a), std::sin(a)});
  }
  MeshData m;
  Revolve(m, profile, normals, segments);
  return m;
}

MeshData MakeCapsule(int segments, int ringsPerCap) {
  std::vector<Vec2> profile, normals;
  const float r = 0.5f, half = 0.5f;  // cylinder part from -0.5 to 0.5
  for (int i = 0; i <= ringsPerCap; ++i) {
    float a = -kPi / 2 + (kPi / 2) * static_cast<float>(i) / static_cast<float>(ringsPerCap);
    profile.push_back({r * std::cos(a), -half + r * std::sin(a)});
    normals.push_back({std::cos(a), std::sin(a)});
  }
  for (int i = 0; i <= ringsPerCap; ++i) {
    float a = (kPi / 2) * static_cast<float>(i) / static_cast<float>(ringsPerCap);
    profile.push_back({r * std::cos(a), half + r * std::sin(a)});
    normals.push_back({std::cos(a), std::sin(a)});
  }
  MeshData m;
  Revolve(m, profile, normals, segments);
  return m;
}

MeshData MakeCylinder(int segments) {
  MeshData m;
  Revolve(m, {{0.5f, -1}, {0.5f, 1}}, {{1, 0}, {1, 0}}, segments);
  // Caps: a fan for each end.
  for (int end = 0; end < 2; ++end) {
    float y = end == 0 ? -1.0f : 1.0f;
    Vec3 n{0, y, 0};
    auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      m.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)},
                            n,
                            {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int s = 0; s < segments; ++s) {
      auto a = centre + 1 + static_cast<std::uint32_t>(s);
      // Seen from above (+y) the angle runs counter-clockwise, so the top
      // goes centre, a+1, a; the bottom, seen from below, the other way.
      if (end == 1) {
        m.indices.insert(m.indices.end(), {centre, a + 1, a});
      } else {
        m.indices.insert(m.indices.end(), {centre, a, a + 1});
      }
    }
  }
  return m;
}

MeshData MakePlane(float tiles) {
  MeshData m;
  const Vec3 n{0, 1, 0};
  m.vertices = {{{-5, 0, -5}, n, {0, 0}},
                {{-5, 0, 5}, n, {0, tiles}},
                {{5, 0, 5}, n, {tiles, tiles}},
                {{5, 0, -5}, n, {tiles, 0}}};
  Quad(m, 0, 1, 2, 3);
  return m;
}

MeshData MakeHeightField(int columns, int rows, float cellSize, const std::vector<float>& heights) {
  MeshData m;
  if (columns <= 0 || rows <= 0) return m;
  const int w = columns + 1;
  auto height = [&](int x, int z) {
    std::size_t i = static_cast<std::size_t>(z * w + x);
    return i < heights.size() ? heights[i] : 0.0f;
  };
  const float ox = -0.5f * cellSize * static_cast<float>(columns);
  const float oz = -0.5f * cellSize * static_cast<float>(rows);
  for (int z = 0; z <= rows; ++z) {
    for (int x = 0; x <= columns; ++x) {
      // Central differences for a smooth normal.
      float hl = height(std::max(x - 1, 0), z), hr = height(std::min(x + 1, columns), z);
      float hd = height(x, std::max(z - 1, 0)), hu = height(x, std::min(z + 1, rows));
      Vec3 n = Normalized(Vec3{hl - hr, 2 * cellSize, hd - hu});
      m.vertices.push_back({{ox + cellSize * static_cast<float>(x), height(x, z),
                             oz + cellSize * static_cast<float>(z)},
                            n,
                            {static_cast<float>(x), static_cast<float>(z)}});
    }
  }
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      auto a = static_cast<std::uint32_t>(z * w + x);
      auto up = a + static_cast<std::uint32_t>(w);
      Quad(m, a, up, up + 1, a + 1);
    }
  }
  return m;
}

MeshData MakeSkyDome(int segments, int rings) {
  MeshData m;
  // Rings from slightly below the horizon to the zenith, seen from inside.
  for (int i = 0; i <= rings; ++i) {
    float v = static_cast<float>(i) / static_cast<float>(rings);
    float a = -0.1f + (kPi / 2 + 0.1f) * v;
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / static_cast<float>(segments);
      float b = 2 * kPi * u;
      Vec3 p{std::cos(a) * std::cos(b), std::sin(a), std::cos(a) * std::sin(b)};
      m.vertices.push_back({p, -p, {u, std::max(v, 0.0f)}});
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rings); ++i) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      std::uint32_t a = i * stride + s, b = a + stride;
      Quad(m, a, a + 1, b + 1, b);  // reversed: faces inward
    }
  }
  return m;
}

}  // namespace engine::gl
