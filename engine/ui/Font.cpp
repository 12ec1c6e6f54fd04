/*
 * Wraps stb_truetype behind Font: FromBytes checks and opens the data, and the constructor then
 * reads the vertical metrics. Glyph metrics and kerning are computed on first request and kept in
 * the caches of Impl, which is why those members are mutable. AtlasGlyph likewise rasterises a
 * distance field on first use and hands it to the atlas.
 */
#include "engine/ui/Font.h"

#include "engine/log/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace engine::ui {

struct Font::Impl {
  std::vector<unsigned char> bytes;  // stbtt_fontinfo points into these
  stbtt_fontinfo info{};
  // Printable ASCII is looked up through an array, the rest through a map.
  mutable std::array<Glyph, 128> ascii{};
  // A separate flag is needed because a character the font lacks has index 0, the same as an
  // unfilled entry.
  mutable std::array<bool, 128> asciiKnown{};
  mutable std::unordered_map<char32_t, Glyph> others;
  mutable std::unordered_map<std::uint64_t, int> kerning;

  Glyph Lookup(char32_t codepoint) const {
    Glyph g;
    g.index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    stbtt_GetGlyphHMetrics(&info, g.index, &g.advance, &g.leftBearing);
    return g;
  }
};

Font::Font(std::string name, std::unique_ptr<Impl> impl)
    : name_(std::move(name)), impl_(std::move(impl)) {
  stbtt_GetFontVMetrics(&impl_->info, &ascent_, &descent_, &lineGap_);
}

// Defined here, where Impl is complete, because unique_ptr must see the whole type to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string name, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Errorf("[Font]: cannot read font \"{}\" from {}", name, path);
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  return FromBytes(std::move(name), std::move(bytes));
}

std::unique_ptr<Font> Font::FromBytes(std::string name, std::vector<unsigned char> bytes) {
  auto impl = std::make_unique<Impl>();
  // The bytes move into their final home before stbtt_InitFont, which keeps a pointer to them.
  impl->bytes = std::move(bytes);
  // A TrueType or OpenType header is 12 bytes, followed by 16 per table.
  const bool headerOk = impl->bytes.size() >= 12 + 16;
  // Data shorter than 28 bytes, a header and one table record, never reaches the reader; -1 sends
  // it to the same failure branch as an unrecognised file.
  const int offset = headerOk ? stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) : -1;
  if (offset < 0 || stbtt_InitFont(&impl->info, impl->bytes.data(), offset) == 0) {
    Log::Errorf("[Font]: \"{}\" is not a TrueType font", name);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<Font>(new Font(std::move(name), std::move(impl)));
}

const Font::Glyph& Font::GlyphFor(char32_t codepoint) const {
  if (codepoint < 128) {
    if (!impl_->asciiKnown[codepoint]) {
      impl_->ascii[codepoint] = impl_->Lookup(codepoint);
      impl_->asciiKnown[codepoint] = true;
    }
    return impl_->ascii[codepoint];
  }
  // References to map elements survive rehashing, so a returned Glyph stays valid as more
  // characters are added.
  auto it = impl_->others.find(codepoint);
  if (it == impl_->others.end())
    it = impl_->others.emplace(codepoint, impl_->Lookup(codepoint)).first;
  return it->second;
}

int Font::Kerning(int leftGlyph, int rightGlyph) const {
  if (leftGlyph == 0 || rightGlyph == 0) return 0;
  // Packs the ordered pair into one key, left glyph in the high half: 3 then 5 gives
  // 0x0000000300000005, distinct from 5 then 3.
  const std::uint64_t key =
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(leftGlyph)) << 32) |
      static_cast<std::uint32_t>(rightGlyph);
  auto it = impl_->kerning.find(key);
  if (it == impl_->kerning.end()) {
    it = impl_->kerning.emplace(key, stbtt_GetGlyphKernAdvance(&impl_->info, leftGlyph, rightGlyph))
             .first;
  }
  return it->second;
}

float Font::ScaleForSize(float size) const {
  // Size divided by the units per em: with 2048 units, size 32 gives 1/64.
  return stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

const GlyphAtlas::Entry* Font::AtlasGlyph(int glyphIndex) {
  if (const GlyphAtlas::Entry* known = atlas_.Find(glyphIndex)) return known;
  const float scale = ScaleForSize(GlyphAtlas::kBaseSize);
  int w = 0;
  int h = 0;
  int xoff = 0;
  int yoff = 0;
  // Chosen so the stored value falls from kOnEdge at the outline to 0 at kPadding pixels outside
  // it, using the whole margin.
  const float distScale = static_cast<float>(GlyphAtlas::kOnEdge) / GlyphAtlas::kPadding;
  unsigned char* sdf = stbtt_GetGlyphSDF(&impl_->info, scale, glyphIndex, GlyphAtlas::kPadding,
                                         GlyphAtlas::kOnEdge, distScale, &w, &h, &xoff, &yoff);
  // Glyphs without an outline, such as the space, yield no bitmap and are entered as empty.
  if (sdf == nullptr) return atlas_.InsertEmpty(glyphIndex);
  // The rasteriser measures y downwards from the baseline: its yoff is the
  // image's top, negated.
  const GlyphAtlas::Entry* entry =
      atlas_.Insert(glyphIndex, w, h, sdf, static_cast<float>(xoff), static_cast<float>(-yoff));
  // The bitmap belongs to this call, so it is freed even when Insert finds no room.
  stbtt_FreeSDF(sdf, nullptr);
  return entry;
}

}  // namespace engine::ui
