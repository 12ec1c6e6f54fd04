/*
 * Copies the off-screen picture to the bound framebuffer with one of two programs, built from the
 * same source with SMOOTH set to 0 or 1. Draw picks the program, switches off the tests and
 * blending that would drop or mix pixels, hands over the source's texel size and draws one
 * triangle without a vertex buffer. It leaves no vertex array bound, and no texture on unit 0.
 */
#include "engine/render/gl/PostPass.h"

#include <algorithm>
#include <string>

#include "engine/render/gl/FullScreenTriangle.h"

namespace engine::gl {
namespace {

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
  outColor = vec4(Smoothed(vUv), 1.0);
}
)";

// The define has to stand before the shader text, because the preprocessor must know SMOOTH when
// it reaches the #if.
std::string WithSmoothing(int smooth) {
  return "#define SMOOTH " + std::to_string(smooth) + "\n" + kPostFragment;
}

}  // namespace

PostPass::PostPass() {
  plain_.Build("post", kFullScreenTriangleVertex, WithSmoothing(0));
  smoothed_.Build("post (smoothed)", kFullScreenTriangleVertex, WithSmoothing(1));
  glGenVertexArrays(1, &vao_);
}

PostPass::~PostPass() {
  glDeleteVertexArrays(1, &vao_);
}

void PostPass::Draw(const FrameTarget& source, bool antiAlias, int width, int height) {
  ShaderProgram& program = antiAlias ? smoothed_ : plain_;
  // Draws nothing when the chosen program failed to build or the source has no texture yet; the
  // framebuffer then keeps its contents.
  if (!program.Valid() || source.ColorTexture() == 0) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  program.Use();
  program.Set("uScene", 0);
  // One source pixel in texture coordinates: an 800 × 450 picture gives 0.00125 and about 0.00222.
  // It follows the source, not the window, so the edge search steps from picture pixel to picture
  // pixel; the lower limit of 1 avoids a division by zero.
  program.Set("uTexel", Vec2{1.0f / static_cast<float>(std::max(source.Width(), 1)),
                             1.0f / static_cast<float>(std::max(source.Height(), 1))});
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::gl
