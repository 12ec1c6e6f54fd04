target_sources(engine PRIVATE
  time/Clock.cpp
)
