#pragma once
// A capsule collider: a cylinder with half-sphere caps, `height` long overall
// (caps included; never less than 2 × radius) along local axis `direction`
// (0 = x, 1 = y, 2 = z), around `center`.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  // Content: "isTrigger", "center", "radius", "height",
  // "direction" (0 = x, 1 = y, 2 = z).
  static void Describe(ComponentType<CapsuleCollider>& type);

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
  float Height() const { return height_; }
  void SetHeight(float height) {
    height_ = Abs(height);
    ShapeChanged();
  }
  int Direction() const { return direction_; }
  // Values outside 0..2 are taken as 1 (y).
  void SetDirection(int axis) {
    direction_ = axis >= 0 && axis <= 2 ? axis : 1;
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
  }

 private:
  Vec3 center_{};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
