target_sources(game PRIVATE
  core/AppManager.cpp
  core/EngineExtensions.cpp
  core/GameSounds.cpp
  core/GameComponents.cpp
  core/SessionManager.cpp
  core/Utilities.cpp
)
