/*
 * Computes one night-vision pixel: brightness is amplified, grained, darkened towards the edges
 * and only then tinted.
 */
#include "engine/render/NightVisionEffect.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {

void NightVisionEffect::Describe(ComponentType<NightVisionEffect>& type) {
  type.Field("tint", &NightVisionEffect::tint)
      .Field("gain", &NightVisionEffect::gain)
      .Field("grain", &NightVisionEffect::grain)
      .Field("vignette", &NightVisionEffect::vignette);
}

Color NightVisionEffect::Shade(Color scene, float noise01, Vec2 viewport) const {
  // The weights add up to 1, so pure white has luminance 1.
  const float luminance = 0.2126f * scene.r + 0.7152f * scene.g + 0.0722f * scene.b;
  // Noise 0..1 becomes -1..1, so 0.5 changes nothing.
  const float grainy = luminance * gain + grain * (Clamp01(noise01) * 2.0f - 1.0f);
  // Squared distance from the centre, 1 at the corners.
  const float dx = viewport.x - 0.5f;
  const float dy = viewport.y - 0.5f;
  // The middle of a side gives 0.25 * 2 = 0.5, a corner 0.5 * 2 = 1.
  const float edge = (dx * dx + dy * dy) * 2.0f;
  const float v = Clamp01(grainy * (1.0f - Clamp01(vignette) * Clamp01(edge)));
  return {Clamp01(v * tint.r), Clamp01(v * tint.g), Clamp01(v * tint.b), 1.0f};
}

}  // namespace engine
