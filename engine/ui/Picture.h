#pragma once
// An RGBA8 image for the interface: a sprite, an icon, a button face. A plain
// value. Pixels are straight (not premultiplied) alpha, four bytes each, and
// rows run from the bottom row up (the order OpenGL uploads them), so pixel
// (x, y) has y growing upwards like screen and canvas coordinates.

#include <array>
#include <cstdint>
#include <vector>

namespace engine::ui {

struct Picture {
  // Insets, in pixels, that stay unscaled when the picture is drawn sliced
  // (nine pieces: corners kept, edges stretched one way, centre both).
  struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    friend bool operator==(const Border&, const Border&) = default;
  };

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  Border border;

  std::array<std::uint8_t, 4> Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
};

}  // namespace engine::ui
