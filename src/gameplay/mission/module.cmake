target_sources(game PRIVATE
  gameplay/mission/AdPacing.cpp
  gameplay/mission/MissionRecord.cpp
)
