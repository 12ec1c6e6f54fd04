target_sources(engine PRIVATE
  math/Quat.cpp
  math/Mat4.cpp
)
