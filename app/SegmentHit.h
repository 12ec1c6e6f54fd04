#pragma once
// SegmentHit: where a straight segment first meets a collider's shape, for
// the content checks' sight lines (a group seen from its cover, a spawn
// point dropped onto the ground). A geometric test over the collider's own
// shape (box, sphere, capsule or triangle mesh) in its object's local
// space, so it needs no physics scene: the level's components are never
// started. Triggers are not looked at here; the caller leaves them out.

#include <optional>

#include "engine/math/Vec3.h"

namespace engine {
class Collider;
}

namespace app {

// The fraction (0 to 1) of the way from `a` to `b` where the segment first
// meets the shape; nullopt when it does not. A segment that starts inside
// the shape meets it at 0.
std::optional<float> SegmentHit(const engine::Collider& collider, engine::Vec3 a, engine::Vec3 b);

}  // namespace app
