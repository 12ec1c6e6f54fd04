#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace engine {

float Fog::Visibility(float distance) const {
  // Written as a negated comparison so that NaN, like a negative distance, counts as unfogged.
  if (!enabled || !(distance > 0.0f)) return 1.0f;
  switch (mode) {
    case FogMode::Linear:
      // An empty or reversed range becomes a hard step, avoiding a division by zero.
      if (!(end > start)) return distance < start ? 1.0f : 0.0f;
      return Clamp01((end - distance) / (end - start));
    case FogMode::Exponential:
      return std::exp(-density * distance);
    case FogMode::ExponentialSquared: {
      const float x = density * distance;
      return std::exp(-x * x);
    }
  }
  return 1.0f;
}

float DefaultRenderScale(RenderQuality quality) {
  switch (quality) {
    // On a software rasteriser the pass that scales a smaller picture up
    // costs about what the smaller picture saves (measured side by side at
    // medium: 0.75 no faster than 1), so every quality draws at the window's
    // size and a smaller scale is a run's choice (--render-scale).
    case RenderQuality::Low:
    case RenderQuality::Medium:
    case RenderQuality::High:
      return 1.0f;
  }
  return 1.0f;
}

RenderSettings& RenderSettings::In(World& world) {
  if (auto* settings = world.GetService<RenderSettings>()) return *settings;
  return world.AddService(std::make_unique<RenderSettings>());
}

}  // namespace engine
