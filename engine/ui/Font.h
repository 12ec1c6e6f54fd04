#pragma once
// A TrueType font: glyph lookup, metrics and kerning for measuring text, and
// the glyph atlas the renderer draws text from.
//
// Metrics are in font units (integers) and cached per code point and per
// glyph pair, so measuring a text is a few table lookups per character and
// gives the same result on every run. ScaleForSize turns font units into
// canvas units for a font size given as the em height.
//
// Fonts are shipped content and trusted: the TrueType reader does not guard
// against malformed files beyond the header checks made on loading.
// Main thread only (the caches are filled lazily).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

namespace engine::ui {

class Font {
 public:
  // A glyph's horizontal metrics, in font units. index 0 is the font's
  // "missing glyph" box.
  struct Glyph {
    int index = 0;
    int advance = 0;
    int leftBearing = 0;
  };

  // Reads a .ttf file; logs and returns nullptr when it cannot be read or is
  // not a TrueType font.
  static std::unique_ptr<Font> Load(std::string name, const std::string& path);
  static std::unique_ptr<Font> FromBytes(std::string name, std::vector<unsigned char> bytes);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }

  const Glyph& GlyphFor(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return GlyphFor(codepoint).index != 0; }
  // Extra advance between two glyphs (usually negative), in font units.
  int Kerning(int leftGlyph, int rightGlyph) const;

  // Canvas units per font unit when the em is `size` canvas units tall.
  float ScaleForSize(float size) const;
  // Vertical metrics in font units: ascent above the baseline (positive),
  // descent below it (negative), and the gap between lines.
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int LineGap() const { return lineGap_; }

  // The atlas entry of a glyph, rasterising it on first use. nullptr when
  // the atlas is full.
  const GlyphAtlas::Entry* AtlasGlyph(int glyphIndex);
  GlyphAtlas& Atlas() { return atlas_; }
  const GlyphAtlas& Atlas() const { return atlas_; }

 private:
  struct Impl;
  Font(std::string name, std::unique_ptr<Impl> impl);

  std::string name_;
  std::unique_ptr<Impl> impl_;
  int ascent_ = 0;
  int descent_ = 0;
  int lineGap_ = 0;
  GlyphAtlas atlas_;
};

}  // namespace engine::ui
