/*
 * Answers height, slope and extent questions about a grid of samples. HeightAt builds on Sample
 * and NormalAt builds on HeightAt, so clamping at the edges carries through to normals. The
 * queries test IsValid first, which keeps a malformed grid from being indexed.
 */
#include "engine/model/HeightField.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// Negative counts become 0, so the product cannot turn into a huge size; the result is then simply
// not valid.
HeightField HeightField::Flat(int columns, int rows, float cellSize, float height) {
  HeightField h;
  h.columns = std::max(columns, 0);
  h.rows = std::max(rows, 0);
  h.cellSize = cellSize;
  h.heights.assign(static_cast<std::size_t>(h.columns) * static_cast<std::size_t>(h.rows), height);
  return h;
}

bool HeightField::IsValid() const {
  return columns >= 2 && rows >= 2 && cellSize > 0.0f &&
         heights.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

float HeightField::Width() const {
  // Spans count cells, not samples: 3 columns at cell size 10 are 20 wide.
  return IsValid() ? (columns - 1) * cellSize : 0.0f;
}
float HeightField::Depth() const {
  return IsValid() ? (rows - 1) * cellSize : 0.0f;
}

float HeightField::Sample(int column, int row) const {
  if (!IsValid()) return 0.0f;
  const int c = std::clamp(column, 0, columns - 1);
  const int r = std::clamp(row, 0, rows - 1);
  return heights[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                 static_cast<std::size_t>(c)];
}

// Unlike Sample, ignores indices outside the grid, so a stray write cannot alter an edge sample.
void HeightField::SetSample(int column, int row, float height) {
  if (!IsValid() || column < 0 || row < 0 || column >= columns || row >= rows) return;
  heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
          static_cast<std::size_t>(column)] = height;
}

float HeightField::HeightAt(float x, float z) const {
  if (!IsValid()) return 0.0f;
  const float u = Clamp(x / cellSize, 0.0f, static_cast<float>(columns - 1));
  const float v = Clamp(z / cellSize, 0.0f, static_cast<float>(rows - 1));
  // The cap at columns - 2 keeps c + 1 inside the grid. With 3 columns of size 10, x = 20 gives u
  // = 2, c = 1 and fu = 1, which is exactly the last sample.
  const int c = std::min(static_cast<int>(u), columns - 2);
  const int r = std::min(static_cast<int>(v), rows - 2);
  const float fu = u - static_cast<float>(c);
  const float fv = v - static_cast<float>(r);
  const float near = Lerp(Sample(c, r), Sample(c + 1, r), fu);
  const float far = Lerp(Sample(c, r + 1), Sample(c + 1, r + 1), fu);
  return Lerp(near, far, fv);
}

Vec3 HeightField::NormalAt(float x, float z) const {
  if (!IsValid()) return Vec3::Up();
  // Central differences over one cell: slope along x and along z.
  const float h = cellSize * 0.5f;
  const float dx = (HeightAt(x + h, z) - HeightAt(x - h, z)) / (2.0f * h);
  const float dz = (HeightAt(x, z + h) - HeightAt(x, z - h)) / (2.0f * h);
  // A slope of 1 along x gives (-1, 1, 0) before normalising, leaning away from the climb.
  return Normalized(Vec3{-dx, 1.0f, -dz});
}

Bounds HeightField::LocalBounds() const {
  if (!IsValid()) return {};
  // Interpolated heights never leave the range of their corner samples, so the extremes of the
  // samples bound the whole surface.
  const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
  return Bounds::FromMinMax({0.0f, *lo, 0.0f}, {Width(), *hi, Depth()});
}

}  // namespace engine
