/*
 * Exposes the marker list to content and looks markers up by index.
 */
#include "engine/packages/waypoints/WaypointPath.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void WaypointPath::Describe(ComponentType<WaypointPath>& type) {
  type.Field("waypoints", &WaypointPath::waypoints);
}

SceneObject* WaypointPath::At(int index) const {
  // A finished mover's index equals Count(), and an empty path refuses even 0.
  if (index < 0 || index >= Count()) return nullptr;
  return waypoints[static_cast<std::size_t>(index)].Get();
}

}  // namespace engine
