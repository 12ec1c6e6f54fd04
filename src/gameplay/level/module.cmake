target_sources(game PRIVATE
  gameplay/level/Level.cpp
  gameplay/level/LevelBehaviour.cpp
  gameplay/level/LevelComponents.cpp
  gameplay/level/LevelManager.cpp
)
