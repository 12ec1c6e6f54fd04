/*
 * Packs glyph images into one buffer with a byte per texel and records where each one went, so
 * that a lookup by glyph number finds its rectangle and its offsets from the pen. The shelf cursor
 * moves right along a row and then up to the next, and does not go back: inserting a glyph again
 * takes new space. A stored image raises the version, while an empty entry leaves it alone because
 * no pixels change.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace engine::ui {

// Sizes below 8 are raised to 8, and pixels_ is sized from the members already clamped.
GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(std::max(width, 8)),
      height_(std::max(height, 8)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

std::vector<std::uint8_t> GlyphAtlas::CoverageRgba() const {
  std::vector<std::uint8_t> rgba(pixels_.size() * 4, 255);
  // A texel holds kOnEdge plus the distance inside the outline, in pixels at
  // BaseSize, times kOnEdge / kPadding.
  const float perPixel = static_cast<float>(kOnEdge) / static_cast<float>(kPadding);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const float inside = (static_cast<float>(pixels_[i]) - kOnEdge) / perPixel;
    // The half added centres a ramp one pixel wide on the outline. With 25.6 levels per pixel, a
    // texel of 128 gives coverage 0.5 and alpha 128, while a texel of 0 lies 5 pixels outside and
    // gives alpha 0.
    const float coverage = std::clamp(inside + 0.5f, 0.0f, 1.0f);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(coverage * 255.0f + 0.5f);
  }
  return rgba;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(int glyph) const {
  auto it = entries_.find(glyph);
  return it == entries_.end() ? nullptr : &it->second;
}

const GlyphAtlas::Entry* GlyphAtlas::InsertEmpty(int glyph) {
  return &entries_.insert_or_assign(glyph, Entry{}).first->second;
}

const GlyphAtlas::Entry* GlyphAtlas::Insert(int glyph, int w, int h,
                                            const std::uint8_t* rowsTopFirst, float left,
                                            float top) {
  if (w <= 0 || h <= 0 || rowsTopFirst == nullptr) return InsertEmpty(glyph);
  // Shelf packing with one clear texel between images, so bilinear sampling
  // never bleeds a neighbour in.
  if (shelfX_ + w + 1 > width_) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  // The width test catches an image too wide even for a fresh shelf: a 1024 atlas takes 1022
  // texels across, leaving one clear on each side.
  if (w + 2 > width_ || shelfY_ + h + 1 > height_) {
    if (!reportedFull_) {
      reportedFull_ = true;
      Log::Warningf("[GlyphAtlas]: the {}x{} atlas is full; further glyphs are not drawn", width_,
                    height_);
    }
    return nullptr;
  }
  const int x = shelfX_;
  const int y = shelfY_;
  for (int row = 0; row < h; ++row) {
    // Source row 0 is the image's top; it lands on the highest atlas row.
    const int atlasRow = y + (h - 1 - row);
    std::memcpy(&pixels_[static_cast<std::size_t>(atlasRow) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)],
                rowsTopFirst + static_cast<std::size_t>(row) * static_cast<std::size_t>(w),
                static_cast<std::size_t>(w));
  }
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  ++version_;
  Entry entry;
  entry.texels = Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h)};
  entry.left = left;
  entry.top = top;
  // Later inserts of other glyphs leave this pointer valid, as unordered_map does not move its
  // elements.
  return &entries_.insert_or_assign(glyph, entry).first->second;
}

}  // namespace engine::ui
