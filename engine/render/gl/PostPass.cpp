#include "engine/render/gl/PostPass.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::gl {
namespace {

// One triangle over the whole window; its texture coordinates run 0..1
// across the window.
constexpr const char* kPostVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// SMOOTH (0 or 1) is compiled in. The edge search reads the picture's four
// diagonal neighbours and the pixel itself, takes the edge's direction from
// their luminance, and blends two or four samples along it; where the wider
// blend would leave the neighbourhood's luminance range (a thin line or a
// corner), the narrow one is kept.
constexpr const char* kPostFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform vec3 uCurve;
uniform mat3 uColorMatrix;
uniform vec3 uColorOffset;
uniform float uVignette;
out vec4 outColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
vec3 Smoothed(vec2 uv) {
#if SMOOTH == 1
  vec3 m = texture(uScene, uv).rgb;
  float lNW = dot(texture(uScene, uv + vec2(-1.0, -1.0) * uTexel).rgb, kLuma);
  float lNE = dot(texture(uScene, uv + vec2(1.0, -1.0) * uTexel).rgb, kLuma);
  float lSW = dot(texture(uScene, uv + vec2(-1.0, 1.0) * uTexel).rgb, kLuma);
  float lSE = dot(texture(uScene, uv + vec2(1.0, 1.0) * uTexel).rgb, kLuma);
  float lM = dot(m, kLuma);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) return m;  // no edge here
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * (0.25 * 0.125), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uScene, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(uScene, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, uv - dir * 0.5).rgb +
                             texture(uScene, uv + dir * 0.5).rgb);
  float lB = dot(b, kLuma);
  return (lB < lMin || lB > lMax) ? a : b;
#else
  return texture(uScene, uv).rgb;
#endif
}
void main() {
  vec3 c = Smoothed(vUv);
  // Lift, gain, saturation and contrast as one matrix and offset, then
  // the mid-tone curve, a quadratic through 0, 1/2 and 1 (uCurve from the
  // gamma), and the vignette, nothing inside a third of the half-diagonal
  // and `uVignette` darker in the corners: a software rasteriser pays for
  // every operation on every pixel of the window.
  c = uColorMatrix * c + uColorOffset;
  c += uCurve * c * (1.0 - c);
  vec2 d = vUv - 0.5;
  c *= min(1.0, 1.0 - uVignette * (dot(d, d) * 2.6 - 0.3));
  outColor = vec4(c, 1.0);
}
)";

// The grading as the shader applies it (see its main()).
struct GradeTerms {
  float matrix[9];  // column by column
  Vec3 offset, curve;
};

GradeTerms GradeTermsOf(const ColorGrade& g) {
  GradeTerms t{};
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
  return t;
}

std::string WithSmoothing(int smooth) {
  return "#define SMOOTH " + std::to_string(smooth) + "\n" + kPostFragment;
}

}  // namespace

PostPass::PostPass() {
  plain_.Build("post", kPostVertex, WithSmoothing(0));
  smoothed_.Build("post (smoothed)", kPostVertex, WithSmoothing(1));
  glGenVertexArrays(1, &vao_);
}

PostPass::~PostPass() {
  glDeleteVertexArrays(1, &vao_);
}

void PostPass::Draw(const FrameTarget& source, const ColorGrade& grade, bool antiAlias, int width,
                    int height) {
  ShaderProgram& program = antiAlias ? smoothed_ : plain_;
  if (!program.Valid() || source.ColorTexture() == 0) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  program.Use();
  program.Set("uScene", 0);
  program.Set("uTexel", Vec2{1.0f / static_cast<float>(std::max(source.Width(), 1)),
                             1.0f / static_cast<float>(std::max(source.Height(), 1))});
  const GradeTerms t = GradeTermsOf(grade);
  program.Set("uCurve", t.curve);
  glUniformMatrix3fv(program.Location("uColorMatrix"), 1, GL_FALSE, t.matrix);
  program.Set("uColorOffset", t.offset);
  program.Set("uVignette", std::clamp(grade.vignette, 0.0f, 1.0f));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::gl
