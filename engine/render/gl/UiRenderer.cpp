/*
 * Turns runs of interface quads into triangles and draws each run with one upload and one draw
 * call. Begin sets the blend, scissor and program state once and leaves the vertex array and
 * buffer bound; DrawRun relies on those bindings, so they must hold until End.
 */
#include "engine/render/gl/UiRenderer.h"

#include <algorithm>

namespace engine::gl {
namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 0 gives -1, 400 gives 0 and 800 gives 1. No
// flip of y, so y grows upwards.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

UiRenderer::UiRenderer() {
  program_.Build("ui", kVertex, kFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Eight floats make 32 bytes a vertex: position at byte 0, texture coordinates at 8, colour at
  // 16. This must match the order AppendUiQuad writes.
  constexpr GLsizei stride = kUiVertexFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

UiRenderer::~UiRenderer() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteTextures(1, &white_);
}

void UiRenderer::Begin(int width, int height) {
  drawCalls_ = 0;
  glViewport(0, 0, width, height);
  // Without a depth test, later quads cover earlier ones, so list order is drawing order.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  program_.Use();
  program_.Set("uScreen", Vec2{static_cast<float>(width), static_cast<float>(height)});
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

// Draws quads[start, end). The range must not be empty, since the first quad supplies the clip
// rectangle for the whole run.
void UiRenderer::DrawRun(const std::vector<UiQuad>& quads, std::size_t start, std::size_t end,
                         GLuint texture, int height) {
  (void)height;
  vertices_.clear();
  for (std::size_t i = start; i < end; ++i) AppendUiQuad(quads[i], vertices_);
  const Rect& clip = quads[start].clip;
  const GLint cx = static_cast<GLint>(std::max(clip.x, -1e6f));
  const GLint cy = static_cast<GLint>(std::max(clip.y, -1e6f));
  // glScissor rejects negative sizes, so they become 0 and the run draws nothing. The default
  // clip's 1e9 comes down to 1e6, and fractions are cut off: 99.6 becomes 99.
  const GLsizei cw = static_cast<GLsizei>(std::clamp(clip.width, 0.0f, 1e6f));
  const GLsizei ch = static_cast<GLsizei>(std::clamp(clip.height, 0.0f, 1e6f));
  glScissor(cx, cy, cw, ch);
  glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : white_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  // A plain quad adds 48 floats, so 6 vertices. A run whose fills are all 0 draws none but still
  // counts as a call.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kUiVertexFloats));
  ++drawCalls_;
}

void UiRenderer::End() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine::gl
