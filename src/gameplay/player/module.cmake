target_sources(game PRIVATE
  gameplay/player/AnimationEvent.cpp
  gameplay/player/CameraFollow.cpp
  gameplay/player/CameraShake.cpp
  gameplay/player/Click.cpp
  gameplay/player/Move.cpp
  gameplay/player/PlayerComponents.cpp
  gameplay/player/PlayerController.cpp
)
