/*
 * Gathers the renderers one camera should draw into a sorted list. BuildDrawList copies each
 * renderer's sort keys into its DrawItem, so the comparator works on plain values and never calls
 * back into the scene.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

const Outline* FindOutline(const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const Outline* outline = o->GetComponent<Outline>()) {
      // The nearest Outline decides even when it is disabled: the search stops there, so a
      // disabled one on a child hides an enabled one on its parent.
      return outline->IsActiveAndEnabled() ? outline : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const World& world, const Camera& camera) {
  const Vec3 eye = camera.GetTransform().Position();
  const Vec3 forward = camera.GetTransform().Forward();
  std::vector<DrawItem> items;
  for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
    if (!camera.cullingMask.Contains(r->Object().Layer())) continue;
    DrawItem item;
    item.renderer = r;
    item.queue = r->RenderQueue();
    item.sortingOrder = r->sortingOrder;
    // A projection onto the view axis, negative behind the camera. Looking along +z from the
    // origin, a centre at (3, 0, 4) has depth 4, not 5.
    item.depth = Dot(r->WorldBounds().center - eye, forward);
    item.outline = FindOutline(r->Object());
    items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Both queues are equal by this point, so testing one is enough.
    if (a.queue <= render_queue::kLastOpaque) return a.depth < b.depth;
    return a.depth > b.depth;
  });
  return items;
}

}  // namespace engine
