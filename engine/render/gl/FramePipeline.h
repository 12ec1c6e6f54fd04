#pragma once
// FramePipeline: a frame as the window shows it. Below the window's size
// (the frame's render scale) or with smoothed edges (high quality), the
// scene is drawn into an off-screen picture (FrameTarget) and one
// full-screen pass (PostPass) scales it up to the framebuffer that was bound
// and smooths its edges; at the window's size without smoothing the scene
// is drawn straight into that framebuffer, as the pass would only copy it
// (on a software rasteriser a pass over the window costs about as much as
// a bare frame). The scene's shaders grade the colours either way. Every
// camera's view — from the cover, through the scope, behind the bullet —
// goes this way; the caller draws the interface after, unscaled.
//
// When GL refuses the off-screen picture, the scene is drawn straight into
// the bound framebuffer, so the game still shows.
//
// Needs a current GL 3.3 context for its whole life. Main thread only.

#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/RenderFrame.h"
#include "engine/render/gl/RenderScale.h"

namespace engine::gl {

class SceneRenderer;

// The frame quality (RenderFrame::quality) from which edges are smoothed.
inline constexpr int kSmoothedQuality = 2;

// How the last frame reached the window.
enum class FramePath { Direct, OffScreen };

class FramePipeline {
 public:
  // `scene` must outlive the pipeline.
  explicit FramePipeline(SceneRenderer& scene) : scene_(scene) {}

  // Draws `frame` over the bound `width` × `height` framebuffer, which is
  // bound again afterwards.
  void Draw(const RenderFrame& frame, int width, int height);

  // The size the last frame's scene was drawn at (the window's own size
  // when it went straight to the window).
  PixelSize LastSceneSize() const { return lastScene_; }
  FramePath LastPath() const { return lastPath_; }

 private:
  SceneRenderer& scene_;
  FrameTarget target_;
  PostPass post_;
  PixelSize lastScene_;
  FramePath lastPath_ = FramePath::Direct;
};

}  // namespace engine::gl
