target_sources(game PRIVATE
  ui/screens/ScreenComponents.cpp
  ui/screens/common/UiTweens.cpp
  ui/screens/defeat/DefeatModel.cpp
  ui/screens/defeat/DefeatScreen.cpp
  ui/screens/map/LevelPinScreen.cpp
  ui/screens/map/MapView.cpp
  ui/screens/nointernet/NoInternetConnectionScreen.cpp
  ui/screens/shop/ShopViewModel.cpp
  ui/screens/showanim/ShowAnim.cpp
  ui/screens/topbar/SlidingPanel.cpp
  ui/screens/topbar/TopBarModel.cpp
  ui/screens/topbar/TopBarScreen.cpp
  ui/screens/update/ForceOfferUpdateScreen.cpp
  ui/screens/victory/VictoryModel.cpp
  ui/screens/victory/VictoryScreen.cpp
  ui/screens/wincoin/WinCoinScript.cpp
)
