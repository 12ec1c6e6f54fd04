target_sources(game PRIVATE
  gameplay/links/InterfaceLinks.cpp
)
