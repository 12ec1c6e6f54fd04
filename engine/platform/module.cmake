target_sources(engine PRIVATE
  platform/AppVersion.cpp
  platform/DataFolder.cpp
  platform/DesktopNotifier.cpp
  platform/InstanceLock.cpp
  platform/Process.cpp
  platform/Reachability.cpp
  platform/RecordingUrlOpener.cpp
  platform/ScriptedWebRequests.cpp
  platform/UrlOpener.cpp
  platform/WebRequests.cpp
)
