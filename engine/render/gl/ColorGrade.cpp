#include "engine/render/gl/ColorGrade.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

GradeTerms GradeTermsOf(const ColorGrade& g) {
  GradeTerms t;
  // Lift and gain per channel: c a + b, with a = (1 - lift) gain and
  // b = lift gain. Saturation mixes each channel with the luminance, and
  // contrast scales round mid-grey: k (s x + (1 - s) L(x)) + (1 - k) / 2.
  // Both together: M (a c + b) + o, one matrix and offset.
  const float lift[3] = {g.lift.x, g.lift.y, g.lift.z};
  const float gain[3] = {g.gain.x, g.gain.y, g.gain.z};
  const float luma[3] = {0.299f, 0.587f, 0.114f};
  const float s = g.saturation, k = g.contrast;
  float offset[3] = {};
  for (int row = 0; row < 3; ++row) {
    offset[row] = 0.5f * (1 - k);
    for (int column = 0; column < 3; ++column) {
      const float m = k * ((row == column ? s : 0.0f) + (1 - s) * luma[column]);
      t.matrix[column * 3 + row] = m * (1 - lift[column]) * gain[column];
      offset[row] += m * lift[column] * gain[column];
    }
  }
  t.offset = Vec3{offset[0], offset[1], offset[2]};
  // c + k c (1 - c) meets c ^ (1 / gamma) at 0, 1/2 and 1; |k| <= 1 keeps
  // it rising (gammas 0.5..2; beyond, the curve is held there).
  auto bend = [](float gamma) {
    const float x = std::max(gamma, 0.01f);
    return std::clamp(4.0f * (std::pow(0.5f, 1.0f / x) - 0.5f), -1.0f, 1.0f);
  };
  t.curve = Vec3{bend(g.gamma.x), bend(g.gamma.y), bend(g.gamma.z)};
  t.vignette = std::clamp(g.vignette, 0.0f, 1.0f);
  return t;
}

Vec3 Graded(const GradeTerms& t, Vec3 c) {
  const float in[3] = {c.x, c.y, c.z};
  float out[3];
  for (int row = 0; row < 3; ++row) {
    float v = (&t.offset.x)[row];
    for (int column = 0; column < 3; ++column) v += t.matrix[column * 3 + row] * in[column];
    v += (&t.curve.x)[row] * v * (1 - v);
    out[row] = std::clamp(v, 0.0f, 1.0f);
  }
  return {out[0], out[1], out[2]};
}

}  // namespace engine::gl
