target_sources(engine PRIVATE
  navigation/NavAgent.cpp
  navigation/NavBuildSettings.cpp
  navigation/NavigationWorld.cpp
  navigation/NavSurface.cpp
  navigation/NavigationComponents.cpp
)
target_include_directories(engine SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine PRIVATE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
