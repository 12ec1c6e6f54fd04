#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

// Each contact turns the rest of the motion along the surface; a few turns
// settle corners.
constexpr int kMaxSlides = 4;

}  // namespace

void CharacterMover::Describe(ComponentType<CharacterMover>& type) {
  // Not a trigger's field: a mover that let everything through would not move
  // a character.
  type.Property("center", &CharacterMover::SetCenter)
      .Property("radius", &CharacterMover::SetRadius)
      .Property("height", &CharacterMover::SetHeight)
      .Property("slopeLimit", &CharacterMover::SetSlopeLimit)
      .Property("skinWidth", &CharacterMover::SetSkinWidth);
}

CollisionFlags CharacterMover::Move(Vec3 motion) {
  Transform& t = GetTransform();
  const Vec3 start = t.Position();
  flags_ = CollisionFlags::None;
  grounded_ = false;
  Vec3 position = start;
  PhysicsScene* scene = GetPhysicsScene();
  if (scene == nullptr) {
    position += motion;
  } else {
    const Vec3 s = t.LossyScale();
    const Vec3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const float radius = radius_ * std::max(a.x, a.z);
    const float height = std::max(height_ * a.y, 2.0f * radius);
    const Vec3 offset = Scale(center_, a);
    const Vec3 half = Vec3::Up() * (height * 0.5f - radius);
    const float walkable = std::cos(slopeLimit_ * kDeg2Rad) - 1e-4f;

    Vec3 remaining = motion;
    for (int i = 0; i < kMaxSlides && SqrLength(remaining) > 1e-12f; ++i) {
      const float distance = Length(remaining);
      const Vec3 direction = remaining / distance;
      const Vec3 mid = position + offset;
      RaycastHit hit;
      if (!scene->CapsuleCast(mid - half, mid + half, radius, direction, hit, distance + skinWidth_,
                              LayerMask::Everything(), QueryTriggers::Ignore, &Object())) {
        position += remaining;
        break;
      }
      const Vec3 n = hit.normal;
      // Stop short so that the gap along the surface normal is the skin width.
      const float approach = std::max(-Dot(direction, n), 0.05f);
      const float travel = Clamp(hit.distance - skinWidth_ / approach, 0.0f, distance);
      position += direction * travel;
      const Vec3 left = direction * (distance - travel);
      if (n.y >= walkable) {
        flags_ = flags_ | CollisionFlags::Below;
        grounded_ = true;
        // On walkable ground the fall is spent; the walk follows the slope.
        remaining = ProjectOnPlane(Vec3{left.x, 0, left.z}, n);
      } else {
        flags_ = flags_ | (n.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides);
        remaining = ProjectOnPlane(left, n);
      }
    }
  }
  t.SetPosition(position);
  const float dt = GetWorld().GetTime().DeltaTime();
  velocity_ = dt > 0 ? (position - start) / dt : Vec3::Zero();
  return flags_;
}

}  // namespace engine
