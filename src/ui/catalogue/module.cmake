target_sources(game PRIVATE
  ui/catalogue/Catalogue.cpp
  ui/catalogue/ShopManager.cpp
)
