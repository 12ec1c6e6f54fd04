target_sources(engine PRIVATE
  packages/targets/TargetRegistry.cpp
)
