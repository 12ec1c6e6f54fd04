/*
 * Builds a fixed shading program and an empty vertex array once, then on each Draw clears the
 * framebuffer and lets the vertex shader make one covering triangle from gl_VertexID.
 */
#include "engine/render/gl/FrameFloor.h"

#include "engine/render/gl/FullScreenTriangle.h"

namespace engine::gl {
namespace {

constexpr const char* kFloorFragment = R"(
precision mediump float;
in vec2 vUv;
out vec4 outColor;
void main() {
  float l = 0.4 + 0.6 * max(0.0, dot(normalize(vec3(vUv, 1.0)), vec3(0.3, 0.5, 0.8)));
  outColor = vec4(vec3(0.8, 0.7, 0.5) * l, 1.0);
}
)";

}  // namespace

FrameFloor::FrameFloor() {
  program_.Build("floor", kFullScreenTriangleVertex, kFloorFragment);
  // The core profile refuses to draw without a bound vertex array, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &vao_);
}

FrameFloor::~FrameFloor() { glDeleteVertexArrays(1, &vao_); }

void FrameFloor::Draw(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glClearColor(0.5f, 0.6f, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  program_.Use();
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine::gl
