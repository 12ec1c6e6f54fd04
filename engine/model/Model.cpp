/*
 * Answers questions about a model's node tree and the meshes hung on it. Nodes refer to parents
 * and meshes by index, and -1 means none; the methods follow those indices unchecked at the upper
 * end, so they must be in range.
 */
#include "engine/model/Model.h"

namespace engine {

std::size_t ModelMesh::TriangleCount() const {
  std::size_t count = 0;
  for (const ModelPart& part : parts) count += part.indices.size() / 3;
  return count;
}

int Model::FindNode(std::string_view name) const {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Climbs from the node to its root, putting each parent's matrix on the left so that the node's
// own transform applies first. A negative index gives the identity.
Mat4 Model::NodeToModel(int node) const {
  Mat4 m = Mat4::Identity();
  // Bounded by the node count, so a loop in a damaged tree cannot hang.
  for (std::size_t steps = 0; node >= 0 && steps <= nodes.size(); ++steps) {
    const ModelNode& n = nodes[static_cast<std::size_t>(node)];
    m = n.LocalMatrix() * m;
    node = n.parent;
  }
  return m;
}

// Gathers the chain upwards, then composes it from the root down, because a child's offset is
// scaled and turned by everything above it.
void Model::NodePose(int node, Vec3& position, Quat& rotation, Vec3& scale) const {
  position = Vec3{};
  rotation = Quat::Identity();
  scale = Vec3{1.0f, 1.0f, 1.0f};
  std::vector<int> chain;
  for (std::size_t steps = 0; node >= 0 && steps <= nodes.size(); ++steps) {
    chain.push_back(node);
    node = nodes[static_cast<std::size_t>(node)].parent;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const ModelNode& n = nodes[static_cast<std::size_t>(*it)];
    // Must come before the two updates below, while rotation and scale are still the parent's. A
    // parent at x = 1 with scale 2 puts a child at x = 3 at 1 + 2 × 3 = 7.
    position = position + rotation * Vec3{scale.x * n.position.x, scale.y * n.position.y,
                                          scale.z * n.position.z};
    rotation = rotation * n.rotation;
    scale = {scale.x * n.scale.x, scale.y * n.scale.y, scale.z * n.scale.z};
  }
}

// A node counts as under itself.
bool Model::IsUnder(int node, int ancestor) const {
  for (std::size_t steps = 0; node >= 0 && steps <= nodes.size(); ++steps) {
    if (node == ancestor) return true;
    node = nodes[static_cast<std::size_t>(node)].parent;
  }
  return false;
}

// Counts per node, so a mesh used by two nodes counts twice.
std::size_t Model::TriangleCount() const {
  std::size_t count = 0;
  for (const ModelNode& n : nodes) {
    if (n.mesh >= 0) count += meshes[static_cast<std::size_t>(n.mesh)].TriangleCount();
  }
  return count;
}

Bounds Model::ComputeBounds() const {
  Bounds box;
  bool any = false;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].mesh < 0) continue;
    const Mat4 m = NodeToModel(static_cast<int>(i));
    for (const ModelPart& part : meshes[static_cast<std::size_t>(nodes[i].mesh)].parts) {
      for (const ModelVertex& v : part.vertices) {
        const Vec3 p = MultiplyPoint3x4(m, v.position);
        // Starting the box at the first point keeps the default box from stretching the result.
        if (!any) {
          box = Bounds{p, {}};
          any = true;
        } else {
          box.Encapsulate(p);
        }
      }
    }
  }
  return box;
}

}  // namespace engine
