target_sources(game PRIVATE
  gameplay/props/Blasts.cpp
  gameplay/props/CpiExplode.cpp
  gameplay/props/FallingObstacles.cpp
  gameplay/props/PropComponents.cpp
)
