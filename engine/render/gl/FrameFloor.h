#pragma once
// The floor of a frame on this GL: a clear, one full-screen triangle with a
// trivial shaded look, and the caller's swap. No frame of the game can be
// drawn faster in the same window, so a game frame is reported as a multiple
// of it. Needs a current GL context for its whole life.

#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

class FrameFloor {
 public:
  FrameFloor();
  ~FrameFloor();
  FrameFloor(const FrameFloor&) = delete;
  FrameFloor& operator=(const FrameFloor&) = delete;

  bool Ready() const { return program_.Valid(); }
  // Clears the whole `width` × `height` framebuffer and draws the triangle.
  void Draw(int width, int height);

 private:
  ShaderProgram program_;
  GLuint vao_ = 0;
};

}  // namespace engine::gl
