#pragma once
// FramePipeline: a frame as the window shows it. The scene is drawn into an
// off-screen picture (FrameTarget) at the frame's render scale, then one
// full-screen pass (PostPass) scales it up to the framebuffer that was bound,
// smooths its edges (high quality: on a software rasteriser the smoothing
// costs as much as the rest of the pass) and grades its colours (not
// the thermal and night-vision looks, whose palettes are their own). Every
// camera's view — from the cover, through the scope, behind the bullet —
// goes this way; the caller draws the interface after, unscaled.
//
// When GL refuses the off-screen picture, the scene is drawn straight into
// the bound framebuffer, ungraded, so the game still shows.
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

 private:
  SceneRenderer& scene_;
  FrameTarget target_;
  PostPass post_;
  PixelSize lastScene_;
};

}  // namespace engine::gl
