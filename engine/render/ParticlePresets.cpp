/*
 * Builds particle settings for common effects and finds them by name. Each builder starts from the
 * default settings and overrides only what differs, so a changed default reaches the presets that
 * do not set that field. Lookup and listing both read one table of names and builder functions.
 * Every call builds a new value, so callers can alter theirs without affecting others.
 */
#include "engine/render/ParticlePresets.h"

#include "engine/render/Material.h"

namespace engine {

ParticleEffectSettings ParticlePresets::MuzzleFlash() {
  ParticleEffectSettings s;
  s.duration = 0.05f;
  s.startLifetime = {0.05f, 0.08f};
  s.startSpeed = {2.0f, 4.0f};
  s.startSize = {0.15f, 0.3f};
  s.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
  s.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
  s.emissionRate = 0.0f;
  // All eight particles come from this burst, in the first step that moves time forward.
  s.bursts = {{0.0f, 8}};
  s.shapeAngle = 15.0f;
  s.additive = true;
  s.heat = heat_level::kFire;
  return s;
}

ParticleEffectSettings ParticlePresets::Smoke() {
  ParticleEffectSettings s;
  s.duration = 2.0f;
  s.startLifetime = {2.0f, 3.0f};
  s.startSpeed = {0.5f, 1.5f};
  s.startSize = {0.5f, 1.0f};
  s.endSizeMultiplier = 3.0f;
  s.startColor = {0.35f, 0.35f, 0.35f, 0.6f};
  s.endColor = {0.5f, 0.5f, 0.5f, 0.0f};
  // Negative gravity lifts the smoke at about 0.49 units per second squared (9.81 × 0.05).
  s.gravityModifier = -0.05f;
  s.drag = 0.5f;
  // Over its 2 seconds this makes 40 particles in total.
  s.emissionRate = 20.0f;
  s.shapeAngle = 20.0f;
  s.shapeRadius = 0.3f;
  s.heat = 0.4f;
  return s;
}

ParticleEffectSettings ParticlePresets::Explosion() {
  ParticleEffectSettings s;
  s.duration = 0.3f;
  s.startLifetime = {0.4f, 0.9f};
  s.startSpeed = {6.0f, 12.0f};
  s.startSize = {0.6f, 1.4f};
  s.endSizeMultiplier = 2.0f;
  s.startColor = {1.0f, 0.7f, 0.2f, 1.0f};
  s.endColor = {0.3f, 0.1f, 0.05f, 0.0f};
  s.gravityModifier = 0.3f;
  s.drag = 2.0f;
  // The default rate is 10 per second, so leaving it would add 3 particles to the burst over 0.3
  // s.
  s.emissionRate = 0.0f;
  s.bursts = {{0.0f, 60}};
  s.shape = EmitterShape::Sphere;
  s.shapeRadius = 0.5f;
  s.additive = true;
  s.heat = heat_level::kFire;
  return s;
}

ParticleEffectSettings ParticlePresets::GroundImpact() {
  ParticleEffectSettings s;
  s.duration = 0.1f;
  s.startLifetime = {0.3f, 0.6f};
  s.startSpeed = {1.5f, 3.0f};
  s.startSize = {0.05f, 0.15f};
  s.endSizeMultiplier = 2.0f;
  s.startColor = {0.55f, 0.45f, 0.35f, 0.9f};
  // Only the alpha differs from the start colour, so the dust fades without changing hue.
  s.endColor = {0.55f, 0.45f, 0.35f, 0.0f};
  s.gravityModifier = 1.0f;
  s.emissionRate = 0.0f;
  s.bursts = {{0.0f, 15}};
  s.shapeAngle = 35.0f;
  s.heat = heat_level::kScenery;
  return s;
}

ParticleEffectSettings ParticlePresets::BodyImpact() {
  ParticleEffectSettings s;
  s.duration = 0.1f;
  s.startLifetime = {0.2f, 0.4f};
  s.startSpeed = {1.0f, 2.5f};
  s.startSize = {0.04f, 0.1f};
  s.startColor = {0.5f, 0.0f, 0.0f, 1.0f};
  s.endColor = {0.3f, 0.0f, 0.0f, 0.0f};
  s.gravityModifier = 1.0f;
  s.emissionRate = 0.0f;
  s.bursts = {{0.0f, 12}};
  s.shapeAngle = 30.0f;
  s.heat = heat_level::kBody;
  return s;
}

ParticleEffectSettings ParticlePresets::Fire() {
  ParticleEffectSettings s;
  s.duration = 1.0f;
  s.looping = true;
  s.startLifetime = {0.5f, 1.0f};
  s.startSpeed = {0.5f, 1.5f};
  s.startSize = {0.3f, 0.6f};
  s.endSizeMultiplier = 0.3f;
  s.startColor = {1.0f, 0.6f, 0.1f, 1.0f};
  s.endColor = {0.8f, 0.1f, 0.0f, 0.0f};
  s.gravityModifier = -0.2f;
  // With lifetimes averaging 0.75 s, about 30 particles are alive at once, far below the default
  // limit.
  s.emissionRate = 40.0f;
  s.shapeAngle = 10.0f;
  s.shapeRadius = 0.25f;
  s.additive = true;
  s.heat = heat_level::kFire;
  return s;
}

namespace {

struct NamedPreset {
  std::string_view name;
  ParticleEffectSettings (*make)();
};

// Add a new preset here as well, or ByName and Names will not know it; the order is the one Names
// returns.
constexpr NamedPreset kPresets[] = {
    {"MuzzleFlash", &ParticlePresets::MuzzleFlash},
    {"Smoke", &ParticlePresets::Smoke},
    {"Explosion", &ParticlePresets::Explosion},
    {"GroundImpact", &ParticlePresets::GroundImpact},
    {"BodyImpact", &ParticlePresets::BodyImpact},
    {"Fire", &ParticlePresets::Fire},
};

}  // namespace

// Names must match exactly, including case.
std::optional<ParticleEffectSettings> ParticlePresets::ByName(std::string_view name) {
  for (const NamedPreset& preset : kPresets) {
    if (preset.name == name) return preset.make();
  }
  return std::nullopt;
}

// The views point at string literals, so they stay valid for the whole run.
std::vector<std::string_view> ParticlePresets::Names() {
  std::vector<std::string_view> names;
  for (const NamedPreset& preset : kPresets) names.push_back(preset.name);
  return names;
}

}  // namespace engine
