#pragma once
// A single-channel texture that holds the signed-distance images of one
// font's glyphs, for the renderer. Glyphs are rasterised once, at BaseSize
// pixels to the em, and drawn at any size by scaling their quads; the
// renderer reads a texel as distance: kOnEdge / 255 on the outline, more
// inside, less outside (kPadding pixels of falloff).
//
// Rows are stored bottom row first (the order OpenGL uploads them), so a
// texture coordinate's v grows upwards like screen y. The atlas has a fixed
// size; when it is full a glyph is refused (logged once) and not drawn.
// Version() changes whenever pixels change, so a renderer knows to upload.
// Owned by its Font. Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine::ui {

class GlyphAtlas {
 public:
  static constexpr float kBaseSize = 48.0f;
  static constexpr int kPadding = 5;
  static constexpr std::uint8_t kOnEdge = 128;

  // Where a glyph's image lies and how it sits on the baseline.
  struct Entry {
    Rect texels;        // region in the atlas, in texels (y up)
    float left = 0.0f;  // image's left edge from the pen, in BaseSize pixels
    float top = 0.0f;   // image's top edge above the baseline, in BaseSize pixels
  };

  explicit GlyphAtlas(int width = 1024, int height = 1024);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::uint32_t Version() const { return version_; }

  // The atlas as white RGBA8 texels whose alpha is the glyph coverage at
  // BaseSize, for a renderer that samples plain textures (crisper drawing
  // reads the distances in a shader instead).
  std::vector<std::uint8_t> CoverageRgba() const;

  const Entry* Find(int glyph) const;
  // Copies a w×h image (rows top first, as rasterisers write them) into free
  // space. Returns the new entry, or nullptr (and logs once) when it does not
  // fit.
  const Entry* Insert(int glyph, int w, int h, const std::uint8_t* rowsTopFirst, float left,
                      float top);
  // Records a glyph that has no image (a space) so it is not rasterised again.
  const Entry* InsertEmpty(int glyph);
  std::size_t GlyphCount() const { return entries_.size(); }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<int, Entry> entries_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  std::uint32_t version_ = 0;
  bool reportedFull_ = false;
};

}  // namespace engine::ui
