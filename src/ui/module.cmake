target_sources(game PRIVATE
  ui/GameplayCalls.cpp
  ui/UIManager.cpp
)
