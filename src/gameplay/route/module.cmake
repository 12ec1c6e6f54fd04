target_sources(game PRIVATE
  gameplay/route/CoverBehaviour.cpp
  gameplay/route/PathController.cpp
  gameplay/route/RouteComponents.cpp
  gameplay/route/WPBehaviour.cpp
  gameplay/route/WPController.cpp
)
