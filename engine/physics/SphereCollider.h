#pragma once
// A sphere collider of `radius` around `center`, in local space. The object's
// largest scale axis scales the radius.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  // Content: "isTrigger", "center", "radius".
  static void Describe(ComponentType<SphereCollider>& type);

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
  }
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = Abs(radius);
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
  }

 private:
  Vec3 center_{};
  float radius_ = 0.5f;
};

}  // namespace engine
