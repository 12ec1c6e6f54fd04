// --bench-level: a level's name becomes the stored number the level manager
// loads, campaign levels first and the looped ones after them.

#include "BenchLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

// The number is a place in the two lists joined: with three campaign levels, LoopA is 3 + 0 = 3
// and LoopB is 3 + 1 = 4.
TEST(BenchLevelTest, NamesBecomeTheirPlaceInTheCampaignThenTheLoop) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-level-test";
  std::filesystem::create_directories(dir / "scenes");
  // The unnamed stream closes at the end of this statement, so the scene is fully written before
  // it is read.
  std::ofstream(dir / "scenes" / "Game.json") << R"({
    // comments as the content files have them
    "objects": [{"name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
      "levelNameList": ["First", "Second", "Third"],
      "loopedLevelNameList": ["LoopA", "LoopB"]}}]}]})";
  const struct {
    const char* name;
    int number;
  } cases[] = {{"First", 0}, {"Third", 2}, {"LoopA", 3}, {"LoopB", 4}};
  for (const auto& c : cases) {
    auto number = BenchLevelNumber(dir.string(), "Game", c.name);
    // The result holds either a number or an error text; this check keeps the `get` below from
    // throwing on the wrong one.
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(number)) << c.name;
    EXPECT_EQ(std::get<std::int32_t>(number), c.number) << c.name;
  }
  auto unknown = BenchLevelNumber(dir.string(), "Game", "Nowhere");
  ASSERT_TRUE(std::holds_alternative<std::string>(unknown));
  EXPECT_NE(std::get<std::string>(unknown).find("First, Second, Third, LoopA, LoopB"),
            std::string::npos);
  // A scene that does not exist is reported as an error text too, not thrown.
  EXPECT_TRUE(std::holds_alternative<std::string>(BenchLevelNumber(dir.string(), "Missing", "First")));
  std::filesystem::remove_all(dir);
}

// The shipped game scene names every level template's level.
TEST(BenchLevelTest, TheGameSceneKnowsTheShippedLevels) {
  auto number = BenchLevelNumber(std::string(SNIPER_SOURCE_DIR) + "/content", "GameZudEduvov", "CityNight");
  ASSERT_TRUE(std::holds_alternative<std::int32_t>(number));
  // Counted from 0 in the shipped lists, so adding, removing or moving a level ahead of CityNight
  // changes this number.
  EXPECT_EQ(std::get<std::int32_t>(number), 10);
}

}  // namespace
}  // namespace app
