target_sources(game PRIVATE
  gameplay/allies/AllyAnimation.cpp
  gameplay/allies/AllyComponents.cpp
  gameplay/allies/AllyControl.cpp
  gameplay/allies/EndOfLine.cpp
  gameplay/allies/FollowThePath.cpp
  gameplay/allies/VehicleBehaviour.cpp
)
