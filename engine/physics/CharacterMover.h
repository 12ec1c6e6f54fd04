#pragma once
// CharacterMover: moves a walking character by code (AI, player input)
// instead of by forces. It is a capsule collider along its object's up axis
// (characters turn about the vertical only; Move sweeps it upright) that Move
// pushes through the physics scene: the capsule slides along what it touches
// instead of entering it, and walks up and down slopes up to slopeLimit
// degrees without sliding down them.
//
// Gravity is the caller's: add it to the motion each frame. IsGrounded is
// whether the last Move touched ground (a surface no steeper than the slope
// limit) below the capsule. Other solid colliders block it; triggers do not,
// and its own object's colliders (and its children's) are passed through.

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterMover : public Collider {
 public:
  // Content: "center", "radius", "height", "slopeLimit", "skinWidth".
  static void Describe(ComponentType<CharacterMover>& type);

  // Moves by `motion` (world units) and reports which sides touched. Outside
  // a physics scene it simply moves.
  CollisionFlags Move(Vec3 motion);
  bool IsGrounded() const { return grounded_; }
  CollisionFlags Flags() const { return flags_; }
  // The last Move's displacement over the frame's game time (0 when the
  // time did not advance).
  Vec3 Velocity() const { return velocity_; }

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
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = Clamp(degrees, 0.0f, 90.0f); }
  // Gap kept between the capsule and what it touches.
  float SkinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width > 1e-4f ? width : 1e-4f; }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = 1;
    return s;
  }

 private:
  Vec3 center_{0, 1, 0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.02f;
  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_{};
};

}  // namespace engine
