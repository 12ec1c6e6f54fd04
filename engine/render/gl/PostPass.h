#pragma once
// PostPass: puts the scene's off-screen picture (FrameTarget) on the window
// in one full-screen pass — scaled up to the window's size with bilinear
// filtering and, optionally, its edges smoothed (a fast approximate
// anti-aliasing that finds edges by luminance and blends along them). The
// interface is drawn after it, at the window's own resolution.
//
// Needs a current GL 3.3 context for its whole life. Main thread only.

#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

class PostPass {
 public:
  PostPass();
  ~PostPass();
  PostPass(const PostPass&) = delete;
  PostPass& operator=(const PostPass&) = delete;

  // False when a shader failed to build (logged).
  bool Ready() const { return plain_.Valid() && smoothed_.Valid(); }

  // Draws `source` over the whole `width` × `height` framebuffer bound now.
  void Draw(const FrameTarget& source, bool antiAlias, int width, int height);

 private:
  // Compiled once without and once with the anti-aliasing: a software
  // rasteriser would pay for both sides of a run-time branch.
  ShaderProgram plain_;
  ShaderProgram smoothed_;
  GLuint vao_ = 0;
};

}  // namespace engine::gl
