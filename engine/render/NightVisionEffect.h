#pragma once
// NightVisionEffect: the full-screen night-vision view, a component on a
// camera's object. While it is enabled the renderer turns that camera's
// picture into an amplified green image: brightness × gain in the tint
// colour, with film grain and darkened edges. Code switches it on and off
// by enabling the component. Shade is the per-pixel formula, shared with the
// renderer's shader and checked headless.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

template <typename T>
class ComponentType;

class NightVisionEffect : public Component {
 public:
  Color tint{0.15f, 1.0f, 0.25f, 1.0f};
  // Amplification of the scene's brightness.
  float gain = 3.0f;
  // The most brightness grain adds or takes away.
  float grain = 0.12f;
  // How much the corners darken (0: not at all, 1: to black).
  float vignette = 0.4f;

  // Content: "tint", "gain", "grain", "vignette".
  static void Describe(ComponentType<NightVisionEffect>& type);

  // One pixel: the scene colour's luminance × gain, plus grain ×
  // (2 × noise01 − 1), times the vignette at `viewport` (0..1 across the
  // camera), in the tint colour, each channel clamped to 0..1. Alpha 1.
  Color Shade(Color scene, float noise01, Vec2 viewport) const;
};

}  // namespace engine
