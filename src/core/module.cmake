target_sources(game PRIVATE
  core/EngineExtensions.cpp
  core/GameComponents.cpp
  core/Utilities.cpp
)
