/*
 * Provides a colour aggregate, channel-wise arithmetic on it, and conversions from bytes and hex
 * text. Everything is constexpr, so colours can be compile-time constants. Hex parsing collects
 * bytes and passes them to FromRgba8, which does the scaling to floats.
 */
#pragma once
// Linear RGBA colour with float channels, nominally in [0, 1] (operators do
// not clamp). A plain value type; == compares exactly.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // Opaque by default, so a default-constructed Color equals Black(), not Clear().
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  // Fully transparent black.
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  friend constexpr bool operator==(Color, Color) = default;
};

// Alpha takes part like any other channel: adding two opaque colours gives an alpha of 2.
constexpr Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Component-wise product (tinting).
constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha too, so halving an opaque colour also makes it half transparent. Use WithAlpha
// afterwards to keep a given alpha.
constexpr Color operator*(Color c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
  return c * s;
}

// Interpolates every channel from x to y; t is clamped to [0, 1].
constexpr Color Lerp(Color x, Color y, float t) {
  // Clamping keeps the result between x and y: a t of 1.5 gives y, not a colour beyond it.
  t = Clamp01(t);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

constexpr Color WithAlpha(Color c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

// Channels given as 0..255.
constexpr Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  // Dividing by 255 rather than 256 makes 255 map to exactly 1; 128 gives about 0.502.
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case). Anything else
// gives no value.
constexpr std::optional<Color> FromHex(std::string_view text) {
  // The length is tested first, so text[0] is never read from empty text.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 255 and stays so for the six-digit form.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // i advances by one digit pair and j skips the '#', so the pair is text[i + 1] and text[i + 2].
  // In "#FF8000", i = 2 reads "80", which is 8 * 16 + 0 = 128, stored in channels[1].
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    int byte = 0;
    for (std::size_t j = 1; j <= 2; ++j) {
      const char c = text[i + j];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        // One bad digit rejects the whole text; no partly parsed colour is returned.
        return std::nullopt;
      }
      byte = byte * 16 + digit;
    }
    channels[i / 2] = static_cast<std::uint8_t>(byte);
  }
  return FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
