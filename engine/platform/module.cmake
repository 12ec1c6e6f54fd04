target_sources(engine PRIVATE
  platform/AppVersion.cpp
  platform/DataFolder.cpp
  platform/InstanceLock.cpp
  platform/Reachability.cpp
  platform/RecordingUrlOpener.cpp
  platform/ScriptedWebRequests.cpp
  platform/UrlOpener.cpp
  platform/WebRequests.cpp
)
