target_sources(game PRIVATE
  catalogue/Catalogue.cpp
)
