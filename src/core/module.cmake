target_sources(game PRIVATE
  core/Utilities.cpp
)
