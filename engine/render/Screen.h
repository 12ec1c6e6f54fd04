#pragma once
// Screen: the size of the surface the game draws on, in pixels, and its safe
// area (the part not covered by notches and rounded corners). The windowed
// game sets it from the window; headless runs keep 1920 × 1080. Cameras read
// it for their pixel rectangles, the interface for its layout.

#include <optional>

#include "engine/core/WorldService.h"
#include "engine/math/Rect.h"

namespace engine {

struct ScreenSize {
  int width = 1920;
  int height = 1080;
  friend constexpr bool operator==(ScreenSize, ScreenSize) = default;
};

class Screen final : public WorldService {
 public:
  // The world's screen, added with the headless size when it has none.
  static Screen& In(World& world);

  ScreenSize Size() const { return size_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  // Sizes below 1 pixel are taken as 1 (with a warning).
  void SetSize(int width, int height);

  // In pixels, origin bottom-left; the whole screen unless set.
  Rect SafeArea() const;
  // Clipped to the screen. ResetSafeArea follows the whole screen again.
  void SetSafeArea(Rect area);
  void ResetSafeArea() { safeArea_.reset(); }

 private:
  ScreenSize size_;
  std::optional<Rect> safeArea_;
};

}  // namespace engine
