#pragma once
// Draws the interface on top of the 3D view: textured, coloured quads in
// screen pixels (origin at the bottom left), each clipped to a rectangle,
// in the order given. One draw call per run of quads that share a texture
// and clip rectangle. Quads with a radial fill draw as fans (UiGeometry.h).

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/RenderFrame.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/UiGeometry.h"

#include <vector>

namespace engine::gl {

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Ready() const { return program_.Valid(); }
  // `textureOf` maps a TextureId to the GL texture name (0 for none).
  template <typename Lookup>
  void Draw(const std::vector<UiQuad>& quads, int width, int height, Lookup&& textureOf) {
    Begin(width, height);
    std::size_t start = 0;
    while (start < quads.size()) {
      std::size_t end = start + 1;
      while (end < quads.size() && quads[end].texture == quads[start].texture &&
             SameClip(quads[end].clip, quads[start].clip)) {
        ++end;
      }
      DrawRun(quads, start, end, textureOf(quads[start].texture), height);
      start = end;
    }
    End();
  }
  int LastDrawCalls() const { return drawCalls_; }

 private:
  static bool SameClip(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  void Begin(int width, int height);
  void DrawRun(const std::vector<UiQuad>& quads, std::size_t start, std::size_t end, GLuint texture,
               int height);
  void End();

  ShaderProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  GLuint white_ = 0;  // a 1 × 1 white texture for plain quads
  std::vector<float> vertices_;
  int drawCalls_ = 0;
};

}  // namespace engine::gl
