target_sources(engine PRIVATE
  core/Component.cpp
  core/Handle.cpp
  core/Layers.cpp
  core/MainThreadQueue.cpp
  core/SceneObject.cpp
  core/Scheduler.cpp
  core/Transform.cpp
  core/TypeName.cpp
  core/World.cpp
)
