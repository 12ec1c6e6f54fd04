#pragma once
// A model read from a glTF 2.0 file (GltfModel.h): its materials, its meshes
// (each a list of parts, one material a part) and its node tree, in the
// engine's left-handed space (y up, z forward, metres). Plain data, shared
// read-only by every renderer and collider that names the file
// (std::shared_ptr<const Model>, cached by the content library).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// A node of this name holds a model's collision shape (walls without their
// trim, a simpler hull): colliders take it in place of the drawn meshes, and
// it is not drawn.
inline constexpr std::string_view kModelCollisionNode = "Collision";

struct ModelMaterial {
  std::string name;
  // The base colour factor times the part's vertex colours, when all of
  // them are one colour (see ModelPart::color).
  Color baseColor = Color::White();
};

struct ModelVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

// Triangles of one material; they wind clockwise seen from outside.
struct ModelPart {
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;
  int material = -1;  // index into Model::materials; -1: white
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPart> parts;

  std::size_t TriangleCount() const;
};

struct ModelNode {
  std::string name;
  int parent = -1;  // -1: a root of the model
  std::vector<int> children;
  Vec3 position{};
  Quat rotation = Quat::Identity();
  Vec3 scale{1.0f, 1.0f, 1.0f};
  int mesh = -1;  // index into Model::meshes; -1: none

  Mat4 LocalMatrix() const { return Mat4::TRS(position, rotation, scale); }
};

struct Model {
  std::string file;  // the file it was read from, for messages
  std::vector<ModelMaterial> materials;
  std::vector<ModelMesh> meshes;
  std::vector<ModelNode> nodes;  // parents come before their children
  Bounds bounds;                 // ComputeBounds(), kept by the loader

  // The first node named `name`, or -1.
  int FindNode(std::string_view name) const;
  // From node space to model space.
  Mat4 NodeToModel(int node) const;
  // The node's place in model space as position, rotation and scale (the
  // scales multiplied per axis: exact for the unskewed trees models have).
  void NodePose(int node, Vec3& position, Quat& rotation, Vec3& scale) const;
  // Whether `node` is `ancestor` or lies below it.
  bool IsUnder(int node, int ancestor) const;
  // The triangles the nodes draw, counted once a node that has a mesh.
  std::size_t TriangleCount() const;
  // The box around every vertex the nodes place, in model space.
  Bounds ComputeBounds() const;
};

}  // namespace engine
