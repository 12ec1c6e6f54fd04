target_sources(engine PRIVATE
  platform/DataFolder.cpp
  platform/MainThreadQueue.cpp
)
