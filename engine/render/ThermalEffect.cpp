#include "engine/render/ThermalEffect.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {

void HeatColor::Describe(RecordType<HeatColor>& type) {
  type.Field("heat", &HeatColor::heat).Field("color", &HeatColor::color);
}

void ThermalEffect::Describe(ComponentType<ThermalEffect>& type) {
  type.Field("palette", &ThermalEffect::palette)
      .Field("contrast", &ThermalEffect::contrast)
      .Field("noise", &ThermalEffect::noise);
}

std::vector<HeatColor> ThermalEffect::DefaultPalette() {
  // Near-black blue for the sky, dark blue and purple for the scenery (its
  // relief spans them), then red, orange and yellow to white for bodies,
  // engines and fire.
  return {{0.0f, {0.01f, 0.01f, 0.06f, 1.0f}},  {0.12f, {0.04f, 0.07f, 0.26f, 1.0f}},
          {0.32f, {0.32f, 0.10f, 0.52f, 1.0f}}, {0.55f, {0.85f, 0.16f, 0.22f, 1.0f}},
          {0.72f, {1.0f, 0.52f, 0.04f, 1.0f}},  {0.87f, {1.0f, 0.90f, 0.32f, 1.0f}},
          {1.0f, {1.0f, 1.0f, 1.0f, 1.0f}}};
}

Color ThermalEffect::ColorForHeat(float heat) const {
  if (palette.empty()) return Color::Black();
  // 0.5 is the fixed point: with contrast 2, heat 0.7 becomes 0.9 and 0.3 becomes 0.1.
  const float h = (heat - 0.5f) * contrast + 0.5f;
  if (!(h > palette.front().heat)) return palette.front().color;  // NaN too
  for (std::size_t i = 1; i < palette.size(); ++i) {
    const HeatColor& lo = palette[i - 1];
    const HeatColor& hi = palette[i];
    if (h <= hi.heat) {
      const float span = hi.heat - lo.heat;
      // With the default palette, 0.4 lies between 0.3 and 0.55, so the blend is 0.1 / 0.25 = 0.4.
      return Lerp(lo.color, hi.color, span > 0.0f ? (h - lo.heat) / span : 1.0f);
    }
  }
  return palette.back().color;
}

Color ThermalEffect::Shade(float heat, float noise01) const {
  // Maps the sample to -1..1, so 0.5 changes nothing; 0.75 with noise 0.03 adds 0.015.
  return ColorForHeat(heat + (Clamp01(noise01) * 2.0f - 1.0f) * noise);
}

}  // namespace engine
