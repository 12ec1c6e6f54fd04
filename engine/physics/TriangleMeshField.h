#pragma once
// The field kind of a collider's triangles in a content file: taken from a
// model (engine/model/Model.h), in the model's space:
//   "mesh": {"model": "models/House.glb"}
//       the model's collision node (kModelCollisionNode, with what lies
//       below it) when it has one, else every mesh the model draws;
//   "mesh": {"model": "models/House.glb", "node": "Walls"}
//       that node with what lies below it;
//   "mesh": {"heightField": {"columns": 3, "rows": 2, "cellSize": 10,
//                            "heights": [0, 1, 0, 0, 2, 0]}}
//       terrain: the triangles of a height field (HeightFieldField.h), the
//       same grid a MeshRenderer of shape "HeightField" draws;
//   "mesh": null
//       none (collides with nothing).
// The model is read when the file is checked; a missing model, a node it
// does not have, a height field that is not usable, both a model and a
// height field, or a choice without triangles is an error of the file. The
// triangles are made once and shared by every copy.

#include <memory>

#include "engine/physics/TriangleMesh.h"
#include "engine/reflect/FieldTraits.h"

namespace engine {

struct Model;
struct HeightField;

// The triangles of node `node` (-1: the collision node or every drawn mesh,
// as above) and what lies below it, in model space; empty when there are none.
TriangleMesh TrianglesOf(const Model& model, int node = -1);
// The height field's ground as two triangles a cell, split along the same
// diagonal as the drawn ground, in the field's space (HeightField.h); empty
// when the grid is not usable.
TriangleMesh TrianglesOf(const HeightField& field);

template <>
struct FieldTraits<std::shared_ptr<const TriangleMesh>> {
  static constexpr bool kPlain = true;
  static bool Decode(const Json& value, std::shared_ptr<const TriangleMesh>& out,
                     PrepareContext& context);
  static std::unique_ptr<Prepared<std::shared_ptr<const TriangleMesh>>> Prepare(
      const Json& value, PrepareContext& context);
};

}  // namespace engine
