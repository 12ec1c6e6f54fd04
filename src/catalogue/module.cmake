target_sources(game PRIVATE
  catalogue/Catalogue.cpp
  catalogue/ItemData.cpp
)
