/*
 * Overwrites the sibling light's intensity each frame with a rest value dimmed by a repeatable
 * wobble of game time, so a value other code writes to that light does not last.
 */
#include "engine/render/LightFlicker.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Light.h"

namespace engine {

void LightFlicker::Describe(ComponentType<LightFlicker>& type) {
  type.Field("intensity", &LightFlicker::intensity)
      .Field("amount", &LightFlicker::amount)
      .Field("speed", &LightFlicker::speed);
}

float LightFlicker::Wobble(double seconds, float speed, float phase) {
  // Wrapped as a double before narrowing, so the sines keep their precision in a long game.
  const float t = static_cast<float>(std::fmod(seconds, 3600.0)) * speed + phase;
  // Three rates that never line up: a flame's uneven breathing.
  const float s =
      std::sin(t) * 0.5f + std::sin(t * 2.31f + 1.7f) * 0.3f + std::sin(t * 5.13f + 0.4f) * 0.2f;
  // The weights add up to 1, so s lies in -1..1 and maps to 0..1.
  return Clamp01(s * 0.5f + 0.5f);
}

void LightFlicker::EachFrame() {
  Light* light = GetComponent<Light>();
  if (light == nullptr) return;
  // Gives 97 possible phases, 0.37 apart.
  const float phase = static_cast<float>(Object().CreationOrder() % 97u) * 0.37f;
  light->intensity =
      std::max(0.0f, intensity) *
      (1.0f - Clamp01(amount) * Wobble(GetWorld().GetTime().GameTime(), speed, phase));
}

}  // namespace engine
