#include "engine/render/gl/FramePipeline.h"

#include "engine/render/gl/SceneRenderer.h"

namespace engine::gl {

void FramePipeline::Draw(const RenderFrame& frame, int width, int height) {
  const PixelSize size = ScaledTargetSize(width, height, frame.renderScale);
  const bool smooth = frame.quality >= kSmoothedQuality;
  // At the window's own size and unsmoothed, the pass would only copy:
  // the scene goes straight to the window.
  const bool direct = size == PixelSize{width, height} && !smooth;
  GLint window = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  if (direct || !post_.Ready() || !target_.Bind(size.width, size.height)) {
    lastScene_ = {width, height};
    lastPath_ = FramePath::Direct;
    scene_.Draw(frame, width, height);
    return;
  }
  lastScene_ = size;
  lastPath_ = FramePath::OffScreen;
  scene_.Draw(frame, size.width, size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  post_.Draw(target_, smooth, width, height);
}

}  // namespace engine::gl
