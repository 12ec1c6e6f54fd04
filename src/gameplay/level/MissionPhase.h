#pragma once
// Where the mission loop of the game scene stands; GameManager moves it, in
// one place (EnterPhase).

#include <cstdint>
#include <string_view>

namespace Enumerations {

enum class MissionPhase : std::uint8_t {
  Loading,    // a level is being loaded (scene start, the map's continue)
  Playing,    // the level is loaded and in play
  Won,        // the level was won: the victory popup is on its way or open
  Fading,     // the victory popup closed: the fade to black before the map
  LootBox,    // the victory popup gave way to the loot-box screen
  Map,        // the level map is up
  Lost,       // the level was lost: the defeat popup is on its way or open
  Retrying,   // a replay asked for: the fade to black before it
  Replaying,  // behind the fade the level went and "restart" was reported;
              // the replayed level's start reports no "start"
};

constexpr std::string_view NameOf(MissionPhase phase) {
  switch (phase) {
    case MissionPhase::Loading:
      return "Loading";
    case MissionPhase::Playing:
      return "Playing";
    case MissionPhase::Won:
      return "Won";
    case MissionPhase::Fading:
      return "Fading";
    case MissionPhase::LootBox:
      return "LootBox";
    case MissionPhase::Map:
      return "Map";
    case MissionPhase::Lost:
      return "Lost";
    case MissionPhase::Retrying:
      return "Retrying";
    case MissionPhase::Replaying:
      return "Replaying";
  }
  return "?";
}

}  // namespace Enumerations
