#pragma once
// The triangles of one interface quad, as the UI renderer uploads them:
// eight floats a vertex (x, y in pixels; u, v; r, g, b, a), three vertices a
// triangle. A plain quad is two triangles. A radial fill below 1 is a fan
// about the quad's centre that sweeps `radialFill` of a full turn from
// twelve o'clock (clockwise, or counter-clockwise), following the quad's
// edges, with texture coordinates taken at each point of the rectangle.
// No GL here, so the geometry is tested without a display.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/RenderFrame.h"

namespace engine::gl {

struct UiQuad {
  Rect screen;                // pixels
  Rect uv{0, 0, 1, 1};        // texture rectangle (v from the bottom)
  TextureId texture = 0;      // 0: plain colour
  Color color = Color::White();
  Rect clip{0, 0, 1e9f, 1e9f};  // pixels; nothing outside it is drawn
  float radialFill = 1.0f;      // below 1: that fraction of a turn (see above)
  bool radialClockwise = true;
};

inline constexpr int kUiVertexFloats = 8;

// Appends the quad's triangles to `vertices`; nothing for a fill of 0 or less.
void AppendUiQuad(const UiQuad& quad, std::vector<float>& vertices);

}  // namespace engine::gl
