#pragma once
// ContentSummary: what the campaign holds, read from the level templates'
// components (never from their names), for `sniper check-content --summary`:
// the levels per theme, per vision mode and per kind of mission, the
// designed and looped counts, and a line per level (its name, theme,
// vision, groups, soldiers, the farthest group from its cover and its
// kinds).
//
// What makes a kind:
// - barrels: an explosive object (ExplosionObjects) lighter than
//   kVehicleMass; explosive vehicles: one of kVehicleMass or more that
//   stands (one that drives, a VehicleBehaviour on it or above it, is the
//   convoy's);
// - multi-explosion groups: an ExplosionMulti; mines: an ExplosionMine;
// - mortar, anti-tank, anti-air: the mounted weapon a SelectMountedGun hands
//   the player (its gunType);
// - allies on the route: an AllyControl;
// - a convoy with an end line: an EndOfLine and a vehicle driving a spline
//   (a SplineMover);
// - hostages: a figure tagged "Ally" that does not move (no AllyControl, no
//   waypoint mover) and is not part of another such figure; a Rescue
//   mission: the Rescue theme or hostages;
// - chests: a treasure chest (Hit_Chest); a bonus level: isBonus, or the
//   BonusLevel component.
//
// The level templates are copied, inactive, into a scratch world of their
// own (LevelTemplates.h). Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

namespace app {

enum class MissionKind : std::uint8_t {
  Barrels,
  ExplosiveVehicles,
  MultiExplosion,
  Mines,
  Mortar,
  AntiTank,
  AntiAir,
  Allies,
  Convoy,
  Hostages,
  Chests,
};
inline constexpr std::size_t kMissionKinds = 11;
// "barrels", "explosive vehicles", ...
const char* KindName(MissionKind kind);

// An explosive object this heavy (kg) or heavier is a vehicle (a barrel
// weighs 20, a jeep 300).
inline constexpr float kVehicleMass = 100.0f;

struct LevelSummary {
  std::string name;    // the template's name under LevelPrefabs/
  std::string theme;   // the LevelTypes name ("" without a Level component)
  std::string vision;  // the Visions name
  bool bonus = false;
  int groups = 0;
  int soldiers = 0;    // placed by hand, and spawners at their MaxObject
  float farthest = 0;  // metres from a cover to the farthest spawn point of its group
  std::array<bool, kMissionKinds> kinds{};

  bool Has(MissionKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
  bool Explosives() const;
  bool Mounted() const;
  bool Rescue() const;  // the Rescue theme or hostages
};

// Reads the level template `name` (e.g. "DesertOutpost"); nullopt when it
// does not load or has no root.
std::optional<LevelSummary> SummariseLevelTemplate(engine::ContentLibrary& library,
                                                   const std::string& name);

// The summary's text: the counts over the campaign's levels (the designed
// list, then the looped one; a template in both counts once), a line per
// campaign level, and the level templates no list names.
std::string ContentSummaryText(engine::ContentLibrary& library,
                               const std::vector<std::string>& designed,
                               const std::vector<std::string>& looped);

}  // namespace app
