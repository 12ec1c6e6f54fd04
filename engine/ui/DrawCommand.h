#pragma once
// One quad for the renderer: a picture (or plain colour) or a text glyph,
// in screen pixels. A plain value.
//
// - rect: where, in screen pixels, origin bottom left, y up.
// - uv: the part of the texture, 0..1, v up (pictures and atlases store
//   their bottom row first, so uv (0, 0) is the texture's bottom-left).
// - texture: for a Picture quad the PictureLibrary id (0: plain colour, no
//   texture); for a Glyph quad the FontLibrary id whose atlas to sample (a
//   signed distance field: see GlyphAtlas).
// - color: straight alpha, with every opacity group and pressed or disabled
//   look already applied; multiply the texel by it.
// - clip: the scissor rectangle in screen pixels (masks, else the screen).
// - order: draw sequence; a higher order covers a lower one.
// - radialFill: below 1, only that fraction of a full turn is drawn,
//   clockwise from twelve o'clock about the rect's centre (counter-clockwise
//   when radialClockwise is false).

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine::ui {

struct DrawCommand {
  enum class Kind { Picture, Glyph };

  Kind kind = Kind::Picture;
  Rect rect;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  Color color = Color::White();
  std::uint32_t texture = 0;
  Rect clip;
  int order = 0;
  float radialFill = 1.0f;
  bool radialClockwise = true;
  Handle element;  // the UiRect it was drawn for
};

}  // namespace engine::ui
