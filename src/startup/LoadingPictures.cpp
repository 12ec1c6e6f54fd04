#include "startup/LoadingPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ui/PictureLibrary.h"

namespace Startup {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 576;

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Writes straight into an opaque picture; every layer is painted over the
// one before, column by column or inside a small box, so the whole picture
// costs a few passes over its pixels.
class Canvas {
 public:
  Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight) {}

  void Blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0.0f) return;
    Rgb& p = pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
    p = Mix(p, c, alpha);
  }
  Rgb& At(int x, int y) {
    return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }

  engine::ui::Picture Finish() const {
    engine::ui::Picture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.pixels.resize(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      const Rgb c = pixels_[i];
      picture.pixels[i * 4 + 0] =
          static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
      picture.pixels[i * 4 + 1] =
          static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
      picture.pixels[i * 4 + 2] =
          static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
      picture.pixels[i * 4 + 3] = 255;
    }
    return picture;
  }

 private:
  std::vector<Rgb> pixels_;
};

// A ridge line: the sum of a few sines, in pixels above the bottom.
float Ridge(float x, float base, float amplitude, float phase) {
  return base + amplitude * (0.55f * std::sin(x * 0.006f + phase) +
                             0.30f * std::sin(x * 0.017f + phase * 2.3f) +
                             0.15f * std::sin(x * 0.041f + phase * 0.7f));
}

float NearRidge(float x) {
  const float fall = std::max(0.0f, x - 520.0f);
  return std::max(40.0f, 200.0f - 0.0007f * fall * fall) + 4.0f * std::sin(x * 0.05f) +
         2.0f * std::sin(x * 0.13f);
}

void PaintSky(Canvas& canvas) {
  const Rgb top{0.07f, 0.09f, 0.20f};
  const Rgb middle{0.55f, 0.22f, 0.24f};
  const Rgb horizon{1.00f, 0.62f, 0.25f};
  for (int y = 0; y < kHeight; ++y) {
    const float t = static_cast<float>(y) / kHeight;
    const Rgb c =
        t < 0.45f ? Mix(horizon, middle, t / 0.45f) : Mix(middle, top, (t - 0.45f) / 0.55f);
    for (int x = 0; x < kWidth; ++x) canvas.At(x, y) = c;
  }
  // The low sun with its glow.
  const float sx = 740.0f, sy = 250.0f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - sx, static_cast<float>(y) + 0.5f - sy);
      canvas.Blend(x, y, {1.0f, 0.80f, 0.45f}, 0.45f * std::exp(-d / 140.0f));
      canvas.Blend(x, y, {1.0f, 0.93f, 0.70f}, std::clamp(48.0f - d, 0.0f, 1.0f));
    }
  }
}

void PaintHills(Canvas& canvas) {
  struct Layer {
    float base, amplitude, phase;
    Rgb colour;
  };
  // Far to near: each hazier layer is lighter, the nearest is almost black.
  static constexpr std::array<Layer, 3> kLayers = {{
      {230.0f, 40.0f, 0.3f, {0.52f, 0.25f, 0.28f}},
      {185.0f, 55.0f, 1.9f, {0.33f, 0.15f, 0.20f}},
      {130.0f, 45.0f, 4.1f, {0.18f, 0.08f, 0.13f}},
  }};
  for (const Layer& layer : kLayers) {
    for (int x = 0; x < kWidth; ++x) {
      const float h = Ridge(static_cast<float>(x), layer.base, layer.amplitude, layer.phase);
      for (int y = 0; y < kHeight && static_cast<float>(y) < h + 1.0f; ++y) {
        canvas.Blend(x, y, layer.colour, std::clamp(h - static_cast<float>(y), 0.0f, 1.0f));
      }
    }
  }
  // The near ridge the marksman lies on, high on the left and falling away.
  for (int x = 0; x < kWidth; ++x) {
    const float h = NearRidge(static_cast<float>(x));
    for (int y = 0; y < kHeight && static_cast<float>(y) < h + 1.0f; ++y) {
      canvas.Blend(x, y, {0.06f, 0.035f, 0.06f}, std::clamp(h - static_cast<float>(y), 0.0f, 1.0f));
    }
  }
}

// Even-odd inside test.
bool Inside(const std::vector<std::array<float, 2>>& polygon, float x, float y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const auto& a = polygon[i];
    const auto& b = polygon[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) {
      inside = !inside;
    }
  }
  return inside;
}

// Fills the polygons with four samples a pixel (smooth edges), only inside
// their bounding box.
void FillShapes(Canvas& canvas, const std::vector<std::vector<std::array<float, 2>>>& shapes,
                Rgb colour) {
  float x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
  for (const auto& shape : shapes) {
    for (const auto& p : shape) {
      x0 = std::min(x0, p[0]);
      y0 = std::min(y0, p[1]);
      x1 = std::max(x1, p[0]);
      y1 = std::max(y1, p[1]);
    }
  }
  static constexpr float kOffsets[4][2] = {
      {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(kHeight - 1, static_cast<int>(y1));
       ++y) {
    for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(kWidth - 1, static_cast<int>(x1));
         ++x) {
      int hits = 0;
      for (const auto& o : kOffsets) {
        const float px = static_cast<float>(x) + o[0], py = static_cast<float>(y) + o[1];
        for (const auto& shape : shapes) {
          if (Inside(shape, px, py)) {
            ++hits;
            break;
          }
        }
      }
      canvas.Blend(x, y, colour, static_cast<float>(hits) / 4.0f);
    }
  }
}

// A box from `from` to `to`, `thickness` across.
std::vector<std::array<float, 2>> Bar(float fx, float fy, float tx, float ty, float thickness) {
  const float dx = tx - fx, dy = ty - fy;
  const float length = std::hypot(dx, dy);
  const float nx = -dy / length * thickness * 0.5f, ny = dx / length * thickness * 0.5f;
  return {{fx + nx, fy + ny}, {tx + nx, ty + ny}, {tx - nx, ty - ny}, {fx - nx, fy - ny}};
}

std::vector<std::array<float, 2>> Ellipse(float cx, float cy, float rx, float ry) {
  std::vector<std::array<float, 2>> points;
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 24.0f;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

// The marksman, prone on the near ridge, facing right, the rifle on its bipod.
void PaintMarksman(Canvas& canvas) {
  const float g = 196.0f;  // the plateau of the near ridge under him
  std::vector<std::vector<std::array<float, 2>>> shapes = {
      // legs and body, lying along the ridge
      Bar(150, g + 10, 250, g + 14, 20),
      Bar(160, g + 6, 240, g + 8, 16),
      Bar(240, g + 16, 345, g + 22, 34),
      // the pack on his back
      Ellipse(290, g + 38, 34, 14),
      // head with helmet
      Ellipse(362, g + 34, 15, 14),
      Ellipse(360, g + 41, 18, 9),
      // arms to the rifle
      Bar(335, g + 20, 382, g + 30, 12),
      Bar(320, g + 14, 372, g + 18, 11),
      // the rifle: stock, body, scope, long barrel, muzzle brake
      Bar(335, g + 28, 395, g + 33, 11),
      Bar(392, g + 32, 470, g + 35, 7),
      Bar(470, g + 34, 590, g + 37, 3.5f),
      Bar(586, g + 36, 600, g + 36.5f, 6),
      Bar(378, g + 44, 440, g + 45, 8),
      Bar(392, g + 35, 396, g + 43, 3),
      Bar(424, g + 35, 428, g + 43, 3),
      // bipod legs to the ground
      Bar(468, g + 34, 455, g + 2, 2.5f),
      Bar(468, g + 34, 484, g + 2, 2.5f),
  };
  FillShapes(canvas, shapes, {0.03f, 0.02f, 0.04f});
  // The scope's glint: a warm point with a soft halo.
  for (int y = static_cast<int>(g) + 30; y < static_cast<int>(g) + 60; ++y) {
    for (int x = 425; x < 460; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - 441.0f,
                                 static_cast<float>(y) + 0.5f - (g + 45.0f));
      canvas.Blend(x, y, {1.0f, 0.85f, 0.55f}, std::exp(-d * d / 12.0f));
    }
  }
}

// Darkens the corners so the title and the bar read over the picture.
void PaintVignette(Canvas& canvas) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float u = (static_cast<float>(x) / kWidth - 0.5f) * 2.0f;
      const float v = (static_cast<float>(y) / kHeight - 0.5f) * 2.0f;
      canvas.Blend(x, y, {0, 0, 0}, std::clamp((u * u + v * v - 0.6f) * 0.35f, 0.0f, 0.5f));
      // Shade under the title and behind the bar.
      canvas.Blend(x, y, {0.02f, 0.02f, 0.05f}, std::clamp((v - 0.45f) * 0.9f, 0.0f, 0.45f));
      canvas.Blend(x, y, {0, 0, 0}, std::clamp((-v - 0.55f) * 1.2f, 0.0f, 0.5f));
    }
  }
}

}  // namespace

engine::ui::Picture PaintLoadingPicture() {
  Canvas canvas;
  PaintSky(canvas);
  PaintHills(canvas);
  PaintMarksman(canvas);
  PaintVignette(canvas);
  return canvas.Finish();
}

void AddLoadingPictures(engine::ui::PictureLibrary& library) {
  library.AddGenerated(std::string(kLoadingPicture), kWidth, kHeight, {}, PaintLoadingPicture);
}

}  // namespace Startup
