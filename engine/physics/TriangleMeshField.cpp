/*
 * Turns a model's node meshes or a height field's grid into one flat triangle list, and decodes
 * the content field that picks between them. Decode first sorts the object's members into
 * pointers, then takes the height-field or the model branch. Each branch builds its mesh through a
 * TrianglesOf overload and writes the result only when nothing can fail any more. Prepare runs
 * Decode and wraps the shared pointer it gives.
 */
#include "engine/physics/TriangleMeshField.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/model/Model.h"
#include "engine/physics/HeightFieldField.h"

namespace engine {

TriangleMesh TrianglesOf(const Model& model, int node) {
  const int collision = model.FindNode(kModelCollisionNode);
  TriangleMesh out;
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    const int mesh = model.nodes[n].mesh;
    if (mesh < 0) continue;
    const int index = static_cast<int>(n);
    // An explicit node wins over the collision node: with node 3 given, only meshes under 3 are
    // taken even when the model has a collision node. With neither, no mesh is filtered out.
    if (node >= 0) {
      if (!model.IsUnder(index, node)) continue;
    } else if (collision >= 0) {
      if (!model.IsUnder(index, collision)) continue;
    }
    const Mat4 m = model.NodeToModel(index);
    for (const ModelPart& part : model.meshes[static_cast<std::size_t>(mesh)].parts) {
      // Part indices count from the part's own first vertex, so they are shifted by the vertices
      // already gathered: after a part of 4 vertices, the next part's index 0 becomes 4.
      const auto first = static_cast<std::uint32_t>(out.vertices.size());
      for (const ModelVertex& v : part.vertices) {
        out.vertices.push_back(MultiplyPoint3x4(m, v.position));
      }
      for (std::uint32_t i : part.indices) out.indices.push_back(first + i);
    }
  }
  return out;
}

TriangleMesh TrianglesOf(const HeightField& field) {
  TriangleMesh out;
  // Leaves before the reserve further down, where a column count of 0 would turn into a huge
  // unsigned size.
  if (!field.IsValid()) return out;
  out.vertices.reserve(field.heights.size());
  for (int r = 0; r < field.rows; ++r) {
    for (int c = 0; c < field.columns; ++c) {
      out.vertices.push_back({static_cast<float>(c) * field.cellSize, field.Sample(c, r),
                              static_cast<float>(r) * field.cellSize});
    }
  }
  const auto columns = static_cast<std::uint32_t>(field.columns);
  out.indices.reserve(static_cast<std::size_t>(field.columns - 1) *
                      static_cast<std::size_t>(field.rows - 1) * 6);
  for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(field.rows); ++r) {
    for (std::uint32_t c = 0; c + 1 < columns; ++c) {
      // Vertices lie row by row, so the one a row further on is `columns` later. With 3 columns, r
      // = 0 and c = 1 give a = 1 and up = 4: triangles 1, 4, 5 and 1, 5, 2, which share the
      // diagonal from 1 to 5.
      const std::uint32_t a = r * columns + c;
      const std::uint32_t up = a + columns;
      out.indices.insert(out.indices.end(), {a, up, up + 1, a, up + 1, a + 1});
    }
  }
  return out;
}

bool FieldTraits<std::shared_ptr<const TriangleMesh>>::Decode(
    const Json& value, std::shared_ptr<const TriangleMesh>& out, PrepareContext& context) {
  using namespace content_detail;
  if (IsNull(value)) {
    out = nullptr;
    return true;
  }
  if (!IsObject(value)) {
    Expected(context, "an object with \"model\" (and \"node\") or \"heightField\"", value);
    return false;
  }
  const Json* modelPath = nullptr;
  const Json* nodeName = nullptr;
  const Json* heightField = nullptr;
  // An unknown key does not stop the walk, so each one is reported; ok then refuses the value
  // after the checks on the known keys.
  bool ok = true;
  ForEachMember(value, [&](const std::string& key, const Json& member) {
    if (key == "model") {
      modelPath = &member;
    } else if (key == "node") {
      nodeName = &member;
    } else if (key == "heightField") {
      heightField = &member;
    } else {
      context.Error(fmt::format("unknown key '{}' (expected model, node, heightField)", key));
      ok = false;
    }
  });
  if (heightField != nullptr) {
    if (modelPath != nullptr || nodeName != nullptr) {
      context.Error("a mesh is a model or a height field, not both");
      return false;
    }
    if (!ok) return false;
    HeightField grid;
    context.PushPath("heightField");
    const bool decoded = FieldTraits<HeightField>::Decode(*heightField, grid, context);
    context.PopPath();
    if (!decoded) return false;
    out = std::make_shared<TriangleMesh>(TrianglesOf(grid));
    return true;
  }
  if (modelPath == nullptr || !IsString(*modelPath)) {
    context.PushPath("model");
    if (modelPath == nullptr) {
      context.Error("a mesh needs a \"model\"");
    } else {
      Expected(context, "a model path (\"models/<name>.glb\")", *modelPath);
    }
    context.PopPath();
    return false;
  }
  if (nodeName != nullptr && !IsString(*nodeName)) {
    context.PushPath("node");
    Expected(context, "a node name", *nodeName);
    context.PopPath();
    return false;
  }
  if (!ok) return false;
  std::shared_ptr<const Model> model = context.ResolveModel(StringOf(*modelPath));
  if (model == nullptr) return false;
  // -1 leaves the choice of meshes to TrianglesOf. A named node that is not found must stop here,
  // as its negative index would silently select the default meshes.
  int node = -1;
  if (nodeName != nullptr) {
    node = model->FindNode(StringOf(*nodeName));
    if (node < 0) {
      context.Error(fmt::format("model '{}' has no node '{}'", model->file, StringOf(*nodeName)));
      return false;
    }
  }
  auto mesh = std::make_shared<TriangleMesh>(TrianglesOf(*model, node));
  if (mesh->TriangleCount() == 0) {
    context.Error(fmt::format("model '{}' has no triangles there", model->file));
    return false;
  }
  out = std::move(mesh);
  return true;
}

std::unique_ptr<Prepared<std::shared_ptr<const TriangleMesh>>>
FieldTraits<std::shared_ptr<const TriangleMesh>>::Prepare(const Json& value,
                                                          PrepareContext& context) {
  std::shared_ptr<const TriangleMesh> mesh;
  if (!Decode(value, mesh, context)) return nullptr;
  return std::make_unique<PlainPrepared<std::shared_ptr<const TriangleMesh>>>(std::move(mesh));
}

}  // namespace engine
