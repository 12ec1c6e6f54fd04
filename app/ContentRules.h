#pragma once
// ContentRules: the game's own rules over content files that loaded without
// a problem of form, checked by `sniper check-content` after every file has
// been loaded:
// - every object's tag is one the game knows (kKnownTags);
// - every level template (templates/LevelPrefabs/) has a level component on
//   its root, a route whose cover list holds at least as many covers as the
//   route has waypoints less one (each a cover template) and a plain cover
//   for the last waypoint, and enemy groups each of which creates at least
//   one soldier;
// - every enemy spawner names its soldier templates with no empty slot, has
//   a non-zero x and z scale (its reach and area), and reaches the cover
//   from which the player faces its group (group i is faced from waypoint
//   i), so that its soldiers appear when the player gets there;
// - every object of a level, and every collider's far side, lies inside the
//   world a navigation surface is built for
//   (NavBuildSettings::kMaxWorldCoordinate on each axis), and no spawner's
//   MaxObject is above EnemySpawner::kMaxSpawned;
// - every soldier has at least four animation names in each of its two
//   lists;
// - every explosive object (ExplosionObjects) names an explosion effect;
// - the loot-box table (progress/lootboxes.json) is in strictly ascending
//   rewardedAt, and each box holds two shop items of its kind, the second
//   (for an ad) dearer than the first;
// - the budget: the shots a level needs (each soldier's health against the
//   default rifle's damage on the head, the best a shot does; a spawner
//   counted at its MaxObject; and the hits that stop each vehicle driving
//   to an end line, its explosive's health against the damage) fit in the
//   default rifle's clip, which has no reload; a level that hands the
//   player a mounted weapon has no budget. A vehicle driving to an end line
//   with nothing explosive on it cannot be stopped;
// - the line of fire: from the eye at each group's cover (the cover's
//   fpsCamAlignPos above the waypoint) to the head of a soldier at each of
//   the group's spawn points, nothing solid of the level or of the covers
//   is in the way (SegmentHit.h; what moves and the soldiers are not);
// - the level lists: every name in a scene's levelNameList and
//   loopedLevelNameList is a level template, the designed list is not
//   empty, and every level template is in some scene's lists (but the code
//   tests' own levels, under LevelPrefabs/Fixtures/).
// - the rank ladder (progress/ranks.json), the leagues (progress/leagues.json:
//   every threshold above 0) and the daily calendar (progress/calendar.json:
//   seven days, each item one of the catalogue) and the theme looks
//   (looks/ThemeLooks.json, gameplay/level/ThemeLooks.h) read without a
//   fault.
// Each problem is a ContentError ("file: object path: problem").
//
// The level templates are copied, inactive, into a scratch world of their
// own to read their fields (no component is started). Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ContentLibrary;
}

namespace app {

class ContentRules {
 public:
  // The tags the game's code and content use.
  static const std::vector<std::string_view>& KnownTags();

  // `library` must have every file loaded already (ContentLibrary::CheckAll).
  // The default rifle comes from catalogue/catalogue.json under the library's
  // root.
  explicit ContentRules(engine::ContentLibrary& library);

  std::vector<engine::ContentError> Check();

  // The level rules alone, for the level template `name` (e.g.
  // "LevelPrefabs/DesertOutpost"), appended to `errors`; loads what it needs.
  void CheckLevel(const std::string& name, std::vector<engine::ContentError>& errors);

  struct DefaultRifle;

 private:
  void CheckTags(std::vector<engine::ContentError>& errors);
  void CheckExplosives(std::vector<engine::ContentError>& errors);
  void CheckLevels(std::vector<engine::ContentError>& errors);
  // The scenes' level lists: every name a level template, every level
  // template named (but the code tests' own, LevelPrefabs/Fixtures/).
  void CheckLevelLists(std::vector<engine::ContentError>& errors);
  // The item catalogue: its own checks, and every picture it names.
  void CheckCatalogue(std::vector<engine::ContentError>& errors);
  // The rank ladder, the leagues and the daily calendar.
  void CheckProgress(std::vector<engine::ContentError>& errors);
  // The loot-box table: its form and order, and every box's two items
  // (rifles in a weapon box, armours in an armour box, both sold by the
  // shop, the ad item costing more than the plain one).
  void CheckLootBoxes(std::vector<engine::ContentError>& errors);
  // The colour grading of each level theme.
  void CheckThemeGrades(std::vector<engine::ContentError>& errors);

  engine::ContentLibrary& library_;
  std::shared_ptr<const DefaultRifle> rifle_;  // read at the first level
};

}  // namespace app
