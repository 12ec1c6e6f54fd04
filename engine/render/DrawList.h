#pragma once
// The order in which a camera draws the world: every renderer it should
// draw this frame, sorted.
//
// Included: enabled renderers on active objects whose layer is in the
// camera's culling mask (no frustum culling: the renderer does that).
// Order: by render queue; within a queue by sortingOrder; then opaque queues
// (up to render_queue::kLastOpaque) front to back and the others back to
// front, by the distance of the renderer's bounds centre along the camera's
// forward axis; ties keep creation order.
//
// The pointers are for the frame they were built in.

#include <vector>

namespace engine {

class Camera;
class Outline;
class Renderer;
class World;

struct DrawItem {
  Renderer* renderer = nullptr;
  int queue = 0;
  int sortingOrder = 0;
  // Distance of the bounds centre in front of the camera.
  float depth = 0.0f;
  // The enabled outline on the renderer's object or its nearest ancestor
  // that has one; null when there is none.
  const Outline* outline = nullptr;
};

std::vector<DrawItem> BuildDrawList(const World& world, const Camera& camera);

}  // namespace engine
