#pragma once
// The render scale: the share of the window's width and height the scene is
// drawn at. Below 1 the scene goes to an off-screen picture of that size,
// which one full-screen pass scales up to the window (FramePipeline); the
// interface is drawn after, at the window's own size. Plain arithmetic, no
// GL.

namespace engine::gl {

inline constexpr float kMinRenderScale = 0.25f;
inline constexpr float kMaxRenderScale = 1.0f;

struct PixelSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// The scene's picture for a window of `width` × `height` at `scale` (held
// to kMinRenderScale..kMaxRenderScale; not a number counts as 1), each side
// rounded to the nearest pixel and at least 1; 0 × 0 for an empty window.
PixelSize ScaledTargetSize(int width, int height, float scale);

}  // namespace engine::gl
