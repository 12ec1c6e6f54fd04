target_sources(game PRIVATE
  gameplay/route/PathController.cpp
  gameplay/route/RouteComponents.cpp
)
