target_sources(game PRIVATE
  startup/AppManager.cpp
  startup/LoadingPictures.cpp
  startup/SceneNames.cpp
  startup/SessionManager.cpp
  startup/StartupServices.cpp
  startup/VersionNumber.cpp
)
