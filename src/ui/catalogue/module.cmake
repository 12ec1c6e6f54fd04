target_sources(game PRIVATE
  ui/catalogue/Catalogue.cpp
)
