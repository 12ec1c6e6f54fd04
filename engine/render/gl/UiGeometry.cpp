#include "engine/render/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

struct Corner {
  float x, y;
};

void Append(const UiQuad& q, Corner p, std::vector<float>& out) {
  const Rect& r = q.screen;
  const float s = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
  const float t = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
  out.insert(out.end(), {p.x, p.y, q.uv.x + s * q.uv.width, q.uv.y + t * q.uv.height, q.color.r,
                         q.color.g, q.color.b, q.color.a});
}

// Where the ray from the centre at `angle` (radians, 0 at twelve o'clock,
// growing clockwise) leaves the rectangle.
Corner EdgePoint(const Rect& r, float angle) {
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  const float dx = std::sin(angle), dy = std::cos(angle);
  const float hx = r.width * 0.5f, hy = r.height * 0.5f;
  const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
  const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {cx + dx * t, cy + dy * t};
}

}  // namespace

void AppendUiQuad(const UiQuad& q, std::vector<float>& vertices) {
  const Rect& r = q.screen;
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  if (q.radialFill >= 1.0f) {
    for (Corner p : {Corner{x0, y0}, Corner{x0, y1}, Corner{x1, y1}, Corner{x0, y0}, Corner{x1, y1},
                     Corner{x1, y0}}) {
      Append(q, p, vertices);
    }
    return;
  }
  if (q.radialFill <= 0.0f) return;
  constexpr float kTurn = 6.28318530718f;
  const float sweep = q.radialFill * kTurn;
  const float sign = q.radialClockwise ? 1.0f : -1.0f;
  // Fan points: the start, every rectangle corner crossed, the end, so each
  // triangle lies along one edge and the outline follows the rectangle.
  std::vector<float> angles{0.0f};
  const Corner centre{x0 + r.width * 0.5f, y0 + r.height * 0.5f};
  for (Corner c : {Corner{x1, y1}, Corner{x1, y0}, Corner{x0, y0}, Corner{x0, y1}}) {
    float a = std::atan2(c.x - centre.x, c.y - centre.y);  // clockwise from twelve
    if (!q.radialClockwise) a = -a;
    if (a < 0.0f) a += kTurn;
    if (a < sweep) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  angles.push_back(sweep);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    Append(q, centre, vertices);
    Append(q, EdgePoint(r, sign * angles[i]), vertices);
    Append(q, EdgePoint(r, sign * angles[i + 1]), vertices);
  }
}

}  // namespace engine::gl
