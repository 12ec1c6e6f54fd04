/*
 * Limits the scale, then rounds each side on its own: 1281 × 721 at 0.5 gives 641 × 361, as lround
 * takes halves away from zero.
 */
#include "engine/render/gl/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

PixelSize ScaledTargetSize(int width, int height, float scale) {
  if (width <= 0 || height <= 0) return {};
  const float s = std::isnan(scale) ? 1.0f : std::clamp(scale, kMinRenderScale, kMaxRenderScale);
  auto side = [s](int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * s)));
  };
  return {side(width), side(height)};
}

}  // namespace engine::gl
