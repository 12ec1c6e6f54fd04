# The routine type is header-only; its scheduler lives with the world, in core/.
target_sources(engine PRIVATE
  routines/Routine.h
)
