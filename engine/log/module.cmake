target_sources(engine PRIVATE
  log/Log.cpp
  log/RotatingFile.cpp
)
