target_sources(game PRIVATE
  ui/UIManager.cpp
)
