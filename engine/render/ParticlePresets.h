#pragma once
// Ready-made particle effects for the game's shots and blasts. Each returns
// settings to hand to a ParticleEffect (and to adjust further); sizes are in
// world units, times in seconds.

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
};

}  // namespace engine
