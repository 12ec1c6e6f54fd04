#pragma once
// Reading the drawn picture back in the drawing tests.

#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct Pixel {
  int r, g, b;
};

// The pixel `yFromTop` rows below the top of a framebuffer `height` tall.
inline Pixel ReadPixel(int x, int yFromTop, int height) {
  unsigned char p[4] = {};
  glReadPixels(x, height - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

}  // namespace engine::gl
