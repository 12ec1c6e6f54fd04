#pragma once
// A box collider: `size` (full edge lengths) around `center`, in local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Content: "isTrigger", "center", "size".
  static void Describe(ComponentType<BoxCollider>& type);

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
  }
  Vec3 Size() const { return size_; }
  // Negative edges are taken as their absolute values.
  void SetSize(Vec3 size) {
    size_ = {Abs(size.x), Abs(size.y), Abs(size.z)};
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
  }

 private:
  Vec3 center_{};
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
