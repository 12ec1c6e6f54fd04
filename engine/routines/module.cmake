target_sources(engine PRIVATE
  routines/Scheduler.cpp
)
