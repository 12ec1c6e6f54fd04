// check-content --summary: each kind of mission is read from the level's
// components (the shipped test levels each place one), a still figure on
// the allies' side is a hostage while an ally running a route is not, and
// the text counts the campaign's levels per theme, vision and kind.

#include <gtest/gtest.h>

#include <fstream>

#include "ContentSummary.h"
#include "GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "support/TempFolder.h"

namespace app {
namespace {

struct Library {
  engine::ComponentRegistry registry;
  std::unique_ptr<engine::ContentLibrary> library;
  explicit Library(const std::filesystem::path& root) {
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    library = std::make_unique<engine::ContentLibrary>(registry, root);
  }
};

std::vector<MissionKind> KindsOf(const LevelSummary& level) {
  std::vector<MissionKind> kinds;
  for (std::size_t k = 0; k < kMissionKinds; ++k) {
    if (level.kinds[k]) kinds.push_back(static_cast<MissionKind>(k));
  }
  return kinds;
}

TEST(ContentSummaryTest, EachTestLevelShowsTheKindItPlaces) {
  Library content(std::filesystem::path(SNIPER_SOURCE_DIR) / "content");
  using K = MissionKind;
  const struct {
    const char* level;
    std::vector<MissionKind> kinds;
  } cases[] = {
      {"TestBarrels", {K::Barrels}},
      // The depot: a jeep between two barrels, set off together.
      {"TestFuelDepot", {K::Barrels, K::ExplosiveVehicles, K::MultiExplosion}},
      {"TestMineRoad", {K::ExplosiveVehicles, K::Mines}},
      {"TestMortar", {K::Mortar}},
      {"TestAntiTankV2", {K::AntiTank}},
      {"TestAntiAirV3", {K::AntiAir}},
      // Allies run the route: not hostages.
      {"TestAllies", {K::Allies}},
      // The convoy's vehicles explode when shot, but they are the convoy's.
      {"TestEscort", {K::Convoy}},
      {"TestBonus", {K::Chests}},
      {"TestWaterTower", {}},
  };
  for (const auto& c : cases) {
    std::optional<LevelSummary> level = SummariseLevelTemplate(*content.library, c.level);
    ASSERT_TRUE(level) << c.level;
    EXPECT_EQ(KindsOf(*level), c.kinds) << c.level;
  }
  const std::optional<LevelSummary> bonus = SummariseLevelTemplate(*content.library, "TestBonus");
  EXPECT_TRUE(bonus->bonus);
  const std::optional<LevelSummary> allies = SummariseLevelTemplate(*content.library, "TestAllies");
  EXPECT_EQ(allies->theme, "Forest");
  EXPECT_EQ(allies->vision, "Default");
  EXPECT_EQ(allies->groups, 3);
  EXPECT_EQ(allies->soldiers, 3);
  engine::LogCapture quiet;  // the missing template's error is expected
  EXPECT_FALSE(SummariseLevelTemplate(*content.library, "Nowhere"));
}

// A small campaign of its own: a Rescue level with a kneeling hostage (and
// the figure's own tagged body part under it), listed twice.
TEST(ContentSummaryTest, TheTextCountsTheCampaignOnceAndFindsHostages) {
  engine::testing::TempFolder folder;
  std::filesystem::create_directories(folder.File("templates/LevelPrefabs"));
  std::ofstream(folder.File("templates/LevelPrefabs/Hold.json")) << R"({"objects": [{
    "name": "Hold",
    "components": [{"type": "Level", "fields": {"thisLevelType": "Rescue",
                                                "levelVision": "NightDefaultMode"}}],
    "children": [
      {"name": "Hostage", "tag": "Ally", "position": [0, 0, 40],
       "children": [{"name": "Body", "tag": "Ally"}]},
      {"name": "Route", "components": [
        {"type": "WaypointPath", "fields": {"waypoints": ["Hold/Route/WP0", "Hold/Route/WP1"]}},
        {"type": "WPController"}],
       "children": [{"name": "WP0", "position": [0, 0, 0]}, {"name": "WP1", "position": [0, 0, 9]}]},
      {"name": "Enemies", "components": [{"type": "EnemyController", "fields": {
        "enemyPosList": ["Hold/Enemies/Group0"]}}],
       "children": [{"name": "Group0", "position": [0, 0, 30], "children": [
         {"name": "Spawner", "scale": [40, 1, 60], "components": [{"type": "EnemySpawner",
           "fields": {"MaxObject": 3, "spawnPointDivideScale": 30}}]}]}]}
    ]}]})";
  std::ofstream(folder.File("templates/LevelPrefabs/Spare.json"))
      << R"({"objects": [{"name": "Spare", "components": [{"type": "Level"}]}]})";
  Library content(folder.Path());
  engine::LogCapture quiet;  // the fixture's route has no covers: not what is tested here
  const std::string text = ContentSummaryText(*content.library, {"Hold"}, {"Hold", "Missing"});

  EXPECT_NE(text.find("campaign: 2 levels: 1 designed, 2 looped (a template in both counts once)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("themes: Tutorial 0, Desert 0, Forest 0, Snow 0, City 0, Island 0, "
                      "RuinedCity 0, Rescue 1\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("visions: Default 0, NightDefaultMode 1, TrijiconThermal 0, VulcanMGNight 0"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("rescue 1 (Rescue theme 1, hostages 1)"), std::string::npos) << text;
  // The spawn area's far corners: (±1.3, 0, 32) from the cover at the origin.
  EXPECT_NE(text.find("Hold                 designed Rescue     NightDefaultMode 1 groups,  3 "
                      "soldiers, farthest 32 m: hostages"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Missing cannot be read"), std::string::npos) << text;
  EXPECT_NE(text.find("not in the campaign's lists: 1 level templates (Spare)"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace app
