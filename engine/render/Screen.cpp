/*
 * Keeps the surface size and an optional safe area as a service of the world. The area is stored
 * as given and clipped on reading, so it follows later size changes.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Screen& Screen::In(World& world) {
  if (auto* screen = world.GetService<Screen>()) return *screen;
  return world.AddService(std::make_unique<Screen>());
}

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warningf("[Screen]: size {0} x {1} taken as at least 1 x 1", width, height);
  }
  size_ = {std::max(width, 1), std::max(height, 1)};
}

Rect Screen::SafeArea() const {
  const Rect whole{0.0f, 0.0f, static_cast<float>(size_.width), static_cast<float>(size_.height)};
  if (!safeArea_) return whole;
  const float x0 = std::clamp(safeArea_->XMin(), 0.0f, whole.width);
  const float y0 = std::clamp(safeArea_->YMin(), 0.0f, whole.height);
  // Using x0 as the lower limit prevents a negative width: on a 1920 wide screen, an area from
  // 2000 to 2100 collapses to zero width at 1920.
  const float x1 = std::clamp(safeArea_->XMax(), x0, whole.width);
  const float y1 = std::clamp(safeArea_->YMax(), y0, whole.height);
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Screen::SetSafeArea(Rect area) {
  safeArea_ = area;
}

}  // namespace engine
