#pragma once
// A collider made of triangles: static level geometry (ground, walls, rocks).
// It may move with its object, but never as part of a dynamic body: under a
// dynamic Rigidbody it stays a separate shape that follows the body's object
// (a warning says so). An empty or missing mesh collides with nothing.
//
// Content: "mesh", the triangles of a model (TriangleMeshField.h):
//   {"type": "MeshCollider", "mesh": {"model": "models/House.glb"}}

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

template <typename T>
class ComponentType;

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
  }

  static void Describe(ComponentType<MeshCollider>& type);

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_;
    return s;
  }

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
