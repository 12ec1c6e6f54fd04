#pragma once
// Ready-made particle effects for the game's shots and blasts. Each returns
// settings to hand to a ParticleEffect (and to adjust further); sizes are in
// world units, times in seconds.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/ParticleEffect.h"

namespace engine {

struct ParticlePresets {
  // A short, hot, bright burst along the muzzle's forward axis.
  static ParticleEffectSettings MuzzleFlash();
  // A slow, rising, spreading grey plume.
  static ParticleEffectSettings Smoke();
  // A hot fireball flung out in every direction.
  static ParticleEffectSettings Explosion();
  // Dust thrown off a surface hit by a bullet (the effect faces the normal).
  static ParticleEffectSettings GroundImpact();
  // A small red spray where a bullet hits a body.
  static ParticleEffectSettings BodyImpact();
  // A steady, looping, rising flame.
  static ParticleEffectSettings Fire();

  // The preset of that name ("MuzzleFlash", "Smoke", "Explosion",
  // "GroundImpact", "BodyImpact", "Fire"), or no value.
  static std::optional<ParticleEffectSettings> ByName(std::string_view name);
  // Every preset's name, in the order above.
  static std::vector<std::string_view> Names();
};

}  // namespace engine
