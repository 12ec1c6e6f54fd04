target_sources(engine PRIVATE
  packages/waypoints/Spline.cpp
  packages/waypoints/SplineMover.cpp
  packages/waypoints/WaypointComponents.cpp
  packages/waypoints/WaypointMover.cpp
  packages/waypoints/WaypointPath.cpp
)
