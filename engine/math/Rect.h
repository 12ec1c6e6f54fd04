#pragma once
// Axis-aligned 2D rectangle from a corner (x, y) and a size: screen regions
// and interface layout. Width and height are assumed non-negative.

#include "engine/math/Vec2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float XMin() const { return x; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMin() const { return y; }
  constexpr float YMax() const { return y + height; }
  constexpr Vec2 Position() const { return {x, y}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Min edges inclusive, max edges exclusive, so abutting rects never both
  // contain a point.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
  }

  // True when the interiors overlap (touching edges do not count).
  constexpr bool Overlaps(const Rect& o) const {
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
