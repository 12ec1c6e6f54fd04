#pragma once
// LineRenderer: draws a strip through a list of points (trails, aim lines,
// wires), with a width and colour that run from the start to the end.
// Points are in world space, or in the object's local space when
// useWorldSpace is off.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class ComponentType;

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  // Joins the last point back to the first.
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  // Content: the renderer's fields and every field above by its name.
  static void Describe(ComponentType<LineRenderer>& type);

  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }
  // Point i in world space; the origin of the object for a missing point.
  Vec3 WorldPosition(std::size_t index) const;
  // Width and colour at fraction t (0 start, 1 end) of the points.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;

 private:
  Bounds PointBounds() const;
};

}  // namespace engine
