/*
 * Keeps a colour texture and a depth buffer behind one framebuffer and remakes all three when the
 * asked size changes. Bind reuses the picture, gives up at once on the size last refused, or
 * releases the old objects and builds new ones. The stored width and height are set only after GL
 * reports the framebuffer complete.
 */
#include "engine/render/gl/FrameTarget.h"

#include "engine/log/Log.h"

namespace engine::gl {

FrameTarget::~FrameTarget() {
  Release();
}

void FrameTarget::Release() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (color_ != 0) glDeleteTextures(1, &color_);
  if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool FrameTarget::Bind(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (framebuffer_ != 0 && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  // Only the last refused size is remembered, so asking for it again fails here without touching
  // GL.
  if (width == refusedWidth_ && height == refusedHeight_) return false;
  Release();
  GLint previous = 0;
  // Read before the new framebuffer is bound, so a refusal can put back what the caller had.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; with only level 0 the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Errorf(
        "[Renderer]: the scene's {} x {} picture is refused (framebuffer status {:#x}); "
        "drawing straight to the window",
        width, height, status);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    Release();
    refusedWidth_ = width;
    refusedHeight_ = height;
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace engine::gl
