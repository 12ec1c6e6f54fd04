#pragma once
// ThermalEffect: the full-screen thermal view, a component on a camera's
// object. While it is enabled the renderer draws that camera's picture as
// heat instead of colour: every surface's heat (Renderer::Heat, from its
// material unless the renderer sets its own; particles from their effect)
// is mapped through `palette`, so people, engines and fires glow against
// cool scenery and a cold sky. Code switches it on and off by enabling the
// component. ColorForHeat is the mapping itself, shared with the renderer's
// shader and checked headless.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

template <typename T>
class ComponentType;
template <typename T>
class RecordType;

struct HeatColor {
  float heat = 0.0f;
  Color color;

  static void Describe(RecordType<HeatColor>& type);
};

class ThermalEffect : public Component {
 public:
  // Colours from cold to hot, by increasing heat.
  std::vector<HeatColor> palette = DefaultPalette();
  // Spreads heats away from the middle (1: as they are).
  float contrast = 1.0f;
  // Sensor noise: the most heat that grain adds or takes away.
  float noise = 0.03f;

  // Content: "palette" (a list of {"heat", "color"}), "contrast", "noise".
  static void Describe(ComponentType<ThermalEffect>& type);

  // The palette colour of `heat` after contrast: linear between stops,
  // the end colours beyond them; black with an empty palette.
  Color ColorForHeat(float heat) const;
  // ColorForHeat with grain: `noise01` is the pixel's noise sample in 0..1.
  Color Shade(float heat, float noise01) const;

  // Dark blue through purple, red, orange and yellow to white.
  static std::vector<HeatColor> DefaultPalette();
};

}  // namespace engine
