target_sources(game PRIVATE
  audio/AudioManager.cpp
  audio/ButtonAudio.cpp
  audio/GameSounds.cpp
  audio/MusicSettings.cpp
  audio/VibrationManager.cpp
)
