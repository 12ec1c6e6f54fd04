target_sources(game PRIVATE
  startup/AppManager.cpp
  startup/SessionManager.cpp
)
