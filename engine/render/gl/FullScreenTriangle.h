#pragma once
// The vertex shader of a pass over the whole window: one triangle, drawn
// with three vertices and no buffer, whose texture coordinates `vUv` run
// 0..1 across the window.

namespace engine::gl {

inline constexpr const char* kFullScreenTriangleVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace engine::gl
