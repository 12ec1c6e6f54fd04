#pragma once
// The engine's random generator: the only source of gameplay randomness.
// xoshiro256** seeded through splitmix64, with our own mapping to floats and
// ranges, so a seed gives the same sequence on every platform and standard
// library. (Salts and keys come from the operating system's secure source,
// never from here.)

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return seed_; }

  std::uint64_t NextU64();
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }
  // Uniform in [0, 1].
  float Value();
  // Uniform in [min, max] (either order).
  float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // A uniformly distributed point inside the unit sphere (or circle), and a
  // unit vector in a uniformly random direction.
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();

 private:
  std::array<std::uint64_t, 4> s_{};
  std::uint64_t seed_ = 1;
};

}  // namespace engine
