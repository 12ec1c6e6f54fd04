target_sources(game PRIVATE
  core/EngineExtensions.cpp
  core/GameSounds.cpp
  core/GameComponents.cpp
  core/Utilities.cpp
)
