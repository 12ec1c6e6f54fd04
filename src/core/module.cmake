target_sources(game PRIVATE
  core/EngineExtensions.cpp
  core/Utilities.cpp
)
