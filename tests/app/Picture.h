#pragma once
// A PNG read back for the window tests: RGBA pixels, (x, y) from the top
// left as the file stores them. Include it in one source file per test
// program (it carries stb_image's implementation).

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <functional>

namespace app_testing {

struct Picture {
  int width = 0, height = 0;
  unsigned char* pixels = nullptr;

  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() { stbi_image_free(pixels); }

  // Reads `png` as RGBA; false when it cannot be read.
  bool Load(const std::filesystem::path& png) {
    stbi_image_free(pixels);
    int channels = 0;
    pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    return pixels != nullptr;
  }
  const unsigned char* At(int x, int y) const { return pixels + (y * width + x) * 4; }
  // Pixels in the box [x0, x1) × [y0, y1) whose colour passes `test`.
  int Count(int x0, int y0, int x1, int y1,
            const std::function<bool(const unsigned char*)>& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }
};

}  // namespace app_testing
