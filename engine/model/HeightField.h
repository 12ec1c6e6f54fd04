#pragma once
// HeightField: ground described as a grid of heights, shared by the renderer
// (MeshRenderer's "HeightField" shape draws it) and physics (a MeshCollider
// of "mesh": {"heightField": ...} collides with it), and by anything else
// that needs the ground's height.
//
// The grid lies in its object's local x-z plane from (0, 0) to (Width(),
// Depth()): sample (column, row) stands at (column × cellSize, height,
// row × cellSize). Heights between samples are interpolated bilinearly; a
// point outside the grid takes the height at the nearest edge.
//
// In content files (engine/physics/HeightFieldField.h, which also describes
// its fields): {"columns": 3, "rows": 2,
// "cellSize": 10, "heights": [0, 1, 0, 0, 2, 0]}, heights left out meaning
// flat ground at 0; a grid that is not usable is an error of the file.

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vec3.h"

namespace engine {

template <typename T>
class RecordType;
template <typename V>
struct FieldTraits;
struct HeightField;
// Checked as a whole when a content file is read (HeightFieldField.h).
template <>
struct FieldTraits<HeightField>;

struct HeightField {
  // Samples along x and along z; a usable grid has at least 2 of each.
  int columns = 0;
  int rows = 0;
  float cellSize = 1.0f;
  // rows × columns heights, row by row (row 0 first, column 0 first in each).
  std::vector<float> heights{};

  static HeightField Flat(int columns, int rows, float cellSize, float height = 0.0f);

  // At least 2 × 2 samples, a positive cell size and the right number of
  // heights. An unusable grid reads as flat ground at height 0.
  bool IsValid() const;
  float Width() const;
  float Depth() const;

  // The sample, with indices clamped to the grid.
  float Sample(int column, int row) const;
  void SetSample(int column, int row, float height);
  // Local x and z to height.
  float HeightAt(float x, float z) const;
  // The upward unit normal of the surface there.
  Vec3 NormalAt(float x, float z) const;
  Bounds LocalBounds() const;

  // Content fields: "columns", "rows", "cellSize", "heights" (defined with
  // the field kind, engine/physics/HeightFieldField.cpp).
  static void Describe(RecordType<HeightField>& type);
};

}  // namespace engine
