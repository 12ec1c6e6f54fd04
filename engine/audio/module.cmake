target_sources(engine PRIVATE
  audio/AudioComponents.cpp
  audio/AudioListener.cpp
  audio/AudioSource.cpp
  audio/AudioSystem.cpp
  audio/Mixer.cpp
  audio/SdlAudioDevice.cpp
  audio/SilentAudioDevice.cpp
  audio/Synth.cpp
)
target_link_libraries(engine PUBLIC SDL2::SDL2)
