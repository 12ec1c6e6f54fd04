target_sources(game PRIVATE
  persistence/DateTimeCode.cpp
  persistence/PlayerData.cpp
)
