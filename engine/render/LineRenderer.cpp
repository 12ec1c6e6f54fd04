/*
 * Answers where a line's points lie, how wide and what colour it is along its length, and which
 * box encloses it. The points are kept as given, in world or local space, and PointBounds works in
 * that same space. LocalBounds and WorldBounds each convert only when their space differs from it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void LineRenderer::Describe(ComponentType<LineRenderer>& type) {
  type.Inherit<Renderer>();
  type.Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

Vec3 LineRenderer::WorldPosition(std::size_t index) const {
  const Transform& t = GetTransform();
  // Checked first, so an index past the end never reads the list.
  if (index >= positions.size()) return t.Position();
  return useWorldSpace ? positions[index] : t.TransformPoint(positions[index]);
}

float LineRenderer::WidthAt(float t) const {
  return std::max(0.0f, Lerp(startWidth, endWidth, t));
}

Color LineRenderer::ColorAt(float t) const {
  return Lerp(startColor, endColor, t);
}

Bounds LineRenderer::PointBounds() const {
  if (positions.empty()) return {};
  // Starts from a real point, since a box begun at the origin would always include the origin.
  Bounds b{positions[0], {}};
  for (const Vec3& p : positions) b.Encapsulate(p);
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

Bounds LineRenderer::LocalBounds() const {
  if (!useWorldSpace) return PointBounds();
  Bounds world = PointBounds();
  // World points seen from the object: the box around the moved corners is
  // good enough for a local box.
  const Transform& t = GetTransform();
  // All the corners are needed because rotation can make any of them the outermost.
  return BoxAroundCorners(world, [&t](Vec3 p) { return t.InverseTransformPoint(p); });
}

Bounds LineRenderer::WorldBounds() const {
  return useWorldSpace ? PointBounds() : Renderer::WorldBounds();
}

}  // namespace engine
