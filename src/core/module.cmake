target_sources(game PRIVATE
  core/AppManager.cpp
  core/AudioManager.cpp
  core/ButtonAudio.cpp
  core/EngineExtensions.cpp
  core/GameSounds.cpp
  core/GameComponents.cpp
  core/MusicSettings.cpp
  core/SessionManager.cpp
  core/Utilities.cpp
  core/VibrationManager.cpp
)
