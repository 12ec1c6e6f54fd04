#pragma once
// The waypoint-movement package's component types, for content files.

namespace engine {

class ComponentRegistry;

// Registers WaypointPath, WaypointMover, Spline and SplineMover.
void RegisterWaypointComponents(ComponentRegistry& registry);

}  // namespace engine
