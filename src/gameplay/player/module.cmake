target_sources(game PRIVATE
  gameplay/player/PlayerComponents.cpp
  gameplay/player/PlayerController.cpp
)
