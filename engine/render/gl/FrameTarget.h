#pragma once
// FrameTarget: the off-screen picture the scene is drawn into — a colour
// texture and a depth buffer of one size — before PostPass puts it on the
// window. Remade only when the size changes (a window resize, F11, another
// render scale).
//
// Needs a current GL context for its whole life. Main thread only.

#include "engine/render/gl/Gl.h"

namespace engine::gl {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Makes the picture `width` × `height` pixels if it is not, and binds it
  // for drawing. False when GL refuses a picture of that size (logged once
  // for each size refused): the framebuffer bound before stays bound, so the
  // caller can draw straight to the window instead.
  bool Bind(int width, int height);

  // The colour texture (linear filtering, clamped at the edges), for the
  // pass that reads the picture.
  GLuint ColorTexture() const { return color_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  // The last size GL refused, so a refusal is not retried (and logged) each
  // frame.
  int refusedWidth_ = 0;
  int refusedHeight_ = 0;
};

}  // namespace engine::gl
