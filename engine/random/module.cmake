target_sources(engine PRIVATE
  random/Random.cpp
)
