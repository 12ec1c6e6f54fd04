target_sources(engine PRIVATE
  haptics/HapticKind.cpp
  haptics/RecordingHaptics.cpp
)
