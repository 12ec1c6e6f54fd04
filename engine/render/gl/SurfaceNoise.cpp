/*
 * Builds a repeating noise image in two passes: the first fills a float height field, the second
 * packs that field, its slopes and a separate coarser noise into bytes. Fractal sums layers of
 * ValueNoise, which blends the Lattice values hashed at a cell's four corners. Lattice wraps cell
 * coordinates and the slope lookup wraps texels, and both are needed for opposite edges to meet.
 */
#include "engine/render/gl/SurfaceNoise.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

// A lattice value in 0..1 for whole-number coordinates, wrapped to `period`.
float Lattice(int x, int y, int period, std::uint32_t seed) {
  // C++ remainders keep the sign, hence the second step: with period 16, -1 becomes 15 and 16
  // becomes 0.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Smooth value noise of `period` cells over the unit square, wrapping.
float ValueNoise(float u, float v, int period, std::uint32_t seed) {
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // The smoothstep weight has zero slope at 0 and 1, so neighbouring cells join without a crease.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Lattice(ix, iy, period, seed), b = Lattice(ix + 1, iy, period, seed);
  const float c = Lattice(ix, iy + 1, period, seed), d = Lattice(ix + 1, iy + 1, period, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Octaves from `period` cells up, each twice as fine and half as strong.
float Fractal(float u, float v, int period, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    // Doubling keeps the period whole, so each octave still tiles: 16, 32, 64, 128 for four
    // octaves.
    sum += ValueNoise(u, v, period << o, seed + static_cast<std::uint32_t>(o)) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
  }
  // Dividing by the summed amplitudes (1.875 for four octaves) keeps the result in 0..1; `octaves`
  // must be at least 1.
  return sum / weight;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

std::vector<std::uint8_t> MakeSurfaceNoise(int size) {
  size = std::max(size, 4);
  std::vector<float> detail(static_cast<std::size_t>(size * size));
  std::vector<std::uint8_t> image(static_cast<std::size_t>(size * size * 4));
  const float step = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) * step, v = static_cast<float>(y) * step;
      // Filled completely first, because the slopes below read neighbours on later rows.
      detail[static_cast<std::size_t>(y * size + x)] = Fractal(u, v, 16, 4, 7);
    }
  }
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) * step, v = static_cast<float>(y) * step;
      auto at = [&](int ax, int ay) {
        return detail[static_cast<std::size_t>(((ay + size) % size) * size + (ax + size) % size)];
      };
      const float d = at(x, y);
      const float dx = at(x + 1, y) - at(x - 1, y);
      const float dy = at(x, y + 1) - at(x, y - 1);
      std::uint8_t* p = &image[static_cast<std::size_t>((y * size + x) * 4)];
      p[0] = Byte(Fractal(u, v, 4, 3, 1));
      p[1] = Byte(d);
      // No slope stores 128; a difference of 0.125 across two texels already reaches 255, and
      // steeper ones clamp.
      p[2] = Byte(0.5f + dx * 4.0f);
      p[3] = Byte(0.5f + dy * 4.0f);
    }
  }
  return image;
}

}  // namespace engine::gl
