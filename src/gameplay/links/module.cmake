target_sources(game PRIVATE
  gameplay/links/GameplayCalls.cpp
  gameplay/links/InterfaceLinks.cpp
)
