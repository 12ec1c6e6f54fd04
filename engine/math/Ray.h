#pragma once
// A half-line from origin along a unit direction: shots, sight lines and
// picking rays. The constructor normalises the direction (a zero direction
// stays zero, and such a ray hits nothing that needs a direction).

#include "engine/math/Vec3.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction = Vec3::Forward();

  Ray() = default;
  Ray(Vec3 rayOrigin, Vec3 rayDirection) : origin(rayOrigin), direction(Normalized(rayDirection)) {}

  // The point `distance` units along the ray.
  constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
