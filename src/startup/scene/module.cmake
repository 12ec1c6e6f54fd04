target_sources(game PRIVATE
  startup/scene/AppInitializer.cpp
  startup/scene/SlideLoadingControl.cpp
  startup/scene/SplashUIManager.cpp
  startup/scene/StartupComponents.cpp
  startup/scene/StoreScene.cpp
)
