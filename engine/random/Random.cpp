/*
 * Turns a 64-bit seed into a repeatable stream of numbers, vectors and directions. Seeding fills
 * four state words, and every draw steps them through NextU64. An added or reordered draw
 * therefore changes what later calls receive.
 */
#include "engine/random/Random.h"

#include <cmath>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  // Each pass advances x, so the four words differ and the state cannot be all zero, from which
  // NextU64 would yield only zeros.
  for (auto& word : s_) word = SplitMix64(x);
}

std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1.
  return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, so even the full int range does not overflow. With a span of 10 the limit below
  // ends in 610, a multiple of 10.
  std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  // Rejection keeps the result unbiased.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = NextU64();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SqrLength(p) <= 1.0f) return p;
  }
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SqrLength(p) <= 1.0f) return p;
  }
}

Vec3 Random::OnUnitSphere() {
  for (;;) {
    Vec3 p = InsideUnitSphere();
    float len = Length(p);
    // Near-zero lengths are redrawn, since dividing by them loses the direction.
    if (len > 1e-4f) return p / len;
  }
}

}  // namespace engine
