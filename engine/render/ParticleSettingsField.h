#pragma once
// The field kind of a particle effect's settings (ParticleEffect.h) in a
// content file: an object of the settings' fields, optionally starting from
// a preset (ParticlePresets.h) named by "preset":
//   "settings": {"preset": "Smoke", "looping": true, "emissionRate": 4}
// is the Smoke preset, looping, with 4 particles a second. Without "preset"
// the fields go over the settings' defaults. Fields left out keep the
// preset's (or default) values. An unknown preset name is an error of the
// file.

#include "engine/reflect/FieldTraits.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

template <>
struct FieldTraits<ParticleEffectSettings> {
  static constexpr bool kPlain = true;
  static bool Decode(const Json& value, ParticleEffectSettings& out, PrepareContext& context);
  static std::unique_ptr<Prepared<ParticleEffectSettings>> Prepare(const Json& value,
                                                                   PrepareContext& context);
};

}  // namespace engine
