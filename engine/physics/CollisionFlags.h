#pragma once
// Which sides of a CharacterMover touched something during its last move.

#include <cstdint>

namespace engine {

enum class CollisionFlags : std::uint8_t {
  None = 0,
  Sides = 1,
  Above = 2,
  Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

}  // namespace engine
