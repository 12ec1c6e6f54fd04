#pragma once
// ColorGrade: how the picture's colours are graded, a plain value. Applied
// in this order:
//   lift        raises the shadows:     c + lift * (1 - c)
//   gain        scales the highlights:  c * gain
//   saturation  round the pixel's luminance (0 grey, 1 as drawn)
//   contrast    round mid-grey (1 as drawn)
//   gamma       bends the mid-tones, about c ^ (1 / gamma): a curve through
//               0, 1/2 and 1 that meets it there (gammas 0.5..2; beyond,
//               held at 0.5 or 2)
//   vignette    darkens the corners by up to `vignette` (0 none, 1 black
//               corners), nothing within a third of the half-diagonal
// per channel where a value has three. The defaults leave the picture as
// drawn.
//
// The scene's shaders grade each pixel as they write it (GradeTerms, the
// same terms on the CPU and in GLSL): a software rasteriser would pay more
// for a pass over the whole window than for the few operations per pixel.

#include "engine/math/Vec3.h"

namespace engine::gl {

struct ColorGrade {
  Vec3 lift{0, 0, 0};
  Vec3 gamma{1, 1, 1};
  Vec3 gain{1, 1, 1};
  float contrast = 1;
  float saturation = 1;
  float vignette = 0;
};

// The grade as the shaders apply it: c' = M c + offset, then
// c' + curve c' (1 - c'), then the vignette.
struct GradeTerms {
  float matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // column by column
  Vec3 offset{0, 0, 0};
  Vec3 curve{0, 0, 0};
  float vignette = 0;
};

GradeTerms GradeTermsOf(const ColorGrade& grade);

// A colour graded without the vignette (the clear colour, which no shader
// draws).
Vec3 Graded(const GradeTerms& terms, Vec3 color);

}  // namespace engine::gl
