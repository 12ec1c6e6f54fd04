target_sources(game PRIVATE
  core/EngineExtensions.cpp
  core/GameSounds.cpp
  core/Utilities.cpp
)
