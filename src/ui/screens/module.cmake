target_sources(game PRIVATE
  ui/screens/defeat/DefeatModel.cpp
  ui/screens/map/MapView.cpp
  ui/screens/shop/ShopViewModel.cpp
  ui/screens/showanim/ShowAnim.cpp
  ui/screens/topbar/TopBarModel.cpp
  ui/screens/victory/VictoryModel.cpp
)
