/*
 * Binds the four waypoint component types to the names they go by in content, all in one call on
 * the caller's registry; nothing is kept here between calls.
 */
#include "engine/packages/waypoints/WaypointComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/packages/waypoints/Spline.h"
#include "engine/packages/waypoints/SplineMover.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/packages/waypoints/WaypointPath.h"

namespace engine {

void RegisterWaypointComponents(ComponentRegistry& registry) {
  registry.Register<WaypointPath>("WaypointPath");
  registry.Register<WaypointMover>("WaypointMover");
  registry.Register<Spline>("Spline");
  registry.Register<SplineMover>("SplineMover");
}

}  // namespace engine
