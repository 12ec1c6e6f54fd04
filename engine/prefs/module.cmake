target_sources(engine PRIVATE
  prefs/MemoryPreferenceStore.cpp
  prefs/PreferenceStore.cpp
)
