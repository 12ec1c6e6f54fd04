#include "engine/render/gl/FramePipeline.h"

#include "engine/render/gl/SceneRenderer.h"

namespace engine::gl {

void FramePipeline::Draw(const RenderFrame& frame, int width, int height) {
  GLint window = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  const PixelSize size = ScaledTargetSize(width, height, frame.renderScale);
  if (!post_.Ready() || !target_.Bind(size.width, size.height)) {
    lastScene_ = {width, height};
    scene_.Draw(frame, width, height);
    return;
  }
  lastScene_ = size;
  scene_.Draw(frame, size.width, size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  // The thermal and night-vision looks are graded by their own palettes.
  const ColorGrade grade = frame.effect == ImageEffect::None ? frame.grade : ColorGrade{};
  post_.Draw(target_, grade, /*antiAlias=*/frame.quality >= kSmoothedQuality, width, height);
}

}  // namespace engine::gl
