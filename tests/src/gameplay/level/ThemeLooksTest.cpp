/*
 * Checks the table that gives a level theme its ambient light, fog and sun color, first as parsed
 * data and then through a level manager that loads levels. One helper builds a single JSON entry;
 * the parse test feeds such entries straight to the table, while the level test writes one to a
 * looks file that the manager reads. The level test runs three loads in turn on one world, so its
 * later checks depend on the earlier loads and on the scene values recorded before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameplayWorld.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ThemeLooks.h"
#include "gameplay/links/GameplayCalls.h"
#include "persistence/PlayerData.h"

namespace {

using Enumerations::LevelTypes;
using Managers::ThemeLookTable;

// Density and sun are spliced in as raw JSON, which is why the default sun carries its own quotes
// and why a case can pass an array such as [3, 1, 1, 1].
std::string Entry(const std::string& theme, const std::string& density = "0.005",
                  const std::string& sun = "\"#FFE2B0\"") {
  return R"({"theme": ")" + theme +
         R"(", "ambientLight": "#8A7D6B", "fogColor": "#D6C3A0", "fogDensity": )" + density +
         R"(, "sunColor": )" + sun + "}";
}

TEST(ThemeLooks, TheGamesTableListsEveryThemeOnce) {
  const ThemeLookTable table =
      ThemeLookTable::Load(SNIPER_SOURCE_DIR "/content/looks/ThemeLooks.json", "ThemeLooks.json");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(table.errors.empty()) << table.errors.front();
  // The themes are listed by hand: a new one goes unchecked until it is added here.
  for (LevelTypes theme :
       {LevelTypes::Tutorial, LevelTypes::Desert, LevelTypes::Forest, LevelTypes::Snow,
        LevelTypes::City, LevelTypes::Island, LevelTypes::RuinedCity, LevelTypes::Rescue}) {
    EXPECT_NE(table.Find(theme), nullptr) << static_cast<int>(theme);
  }
  const Managers::ThemeLook* snow = table.Find(LevelTypes::Snow);
  ASSERT_NE(snow, nullptr);
  EXPECT_LT(snow->fogColor.r, snow->fogColor.b) << "snow's air is bluish";
  EXPECT_LT(snow->fogColor.b, 0.95f) << "and not pure white";
}

TEST(ThemeLooks, AProblemNamesItsEntryAndKeepsNoEntry) {
  const ThemeLookTable good =
      ThemeLookTable::Parse(R"({"themes": [)" + Entry("Desert") + "," + Entry("Snow") + "]}", "t");
  ASSERT_TRUE(good.errors.empty());
  ASSERT_NE(good.Find(LevelTypes::Snow), nullptr);
  EXPECT_FLOAT_EQ(good.Find(LevelTypes::Snow)->fogDensity, 0.005f);
  // City is a valid theme that this table leaves out, so the lookup answers null and no error is
  // recorded.
  EXPECT_EQ(good.Find(LevelTypes::City), nullptr);

  struct Case {
    std::string entries;
    std::string problem;
  };
  // The density range is open at 0 and closed at 0.05, so 0 itself is refused. The last two
  // problems are cut short on purpose: only the place they name is checked, not the wording after
  // it.
  const Case cases[] = {
      {Entry("Desert") + "," + Entry("Desert"),
       "t: themes[1]: the theme is listed already, as themes[0]"},
      {Entry("Desert", "0"), "t: themes[0]: fogDensity 0 is outside (0, 0.05]"},
      {Entry("Desert", "0.2"), "t: themes[0]: fogDensity 0.2 is outside (0, 0.05]"},
      {Entry("Desert", "0.005", "[3, 1, 1, 1]"), "t: themes[0]: sunColor is brighter than 2"},
      {Entry("Swamp"), "t: themes[0].theme:"},
      {R"({"theme": "Desert"})", "t: themes[0]"},
  };
  for (const Case& c : cases) {
    const ThemeLookTable table = ThemeLookTable::Parse(R"({"themes": [)" + c.entries + "]}", "t");
    ASSERT_FALSE(table.errors.empty()) << c.problem;
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with the expected text.
    EXPECT_EQ(table.errors.front().rfind(c.problem, 0), 0u) << table.errors.front();
    // One bad entry empties the whole table: in the duplicate case the first Desert, good by
    // itself, is dropped too.
    EXPECT_TRUE(table.themes.empty()) << c.problem;
  }
  EXPECT_FALSE(ThemeLookTable::Load("/no/such/ThemeLooks.json", "t").errors.empty());
}

// The level in play's theme sets the day look, its fog density too; a night
// level of that theme darkens it; a theme the table does not list keeps the
// scene's own look.
TEST(ThemeLooks, TheLevelsThemeSetsTheDayLook) {
  engine::LogCapture log;
  gameplay_testing::GameplayWorld w;
  auto level = [](const std::string& name, const std::string& theme, const std::string& vision) {
    return R"({"objects": [{"name": ")" + name +
           R"(", "components": [{"type": "Level", "fields": {"thisLevelType": ")" + theme +
           R"(", "levelVision": ")" + vision + R"("}}]}]})";
  };
  w.WriteTemplate("LevelPrefabs/Dunes", level("Dunes", "Desert", "Default"));
  w.WriteTemplate("LevelPrefabs/DunesAtNight", level("DunesAtNight", "Desert", "NightDefaultMode"));
  w.WriteTemplate("LevelPrefabs/Streets", level("Streets", "City", "Default"));
  // 0.0062 differs from both the helper's default 0.005 and the scene's 0.004, so the fog density
  // read later tells which source set it.
  w.folder.Write("looks/Themes.json", R"({"themes": [)" + Entry("Desert", "0.0062") + "]}");
  auto* manager = w.world->CreateObject("LevelManager")->AddComponent<Managers::LevelManager>();
  manager->levelNameList = {"Dunes", "DunesAtNight", "Streets"};
  manager->themeLooks = "looks/Themes.json";
  auto* sun = w.world->CreateObject("Sun")->AddComponent<engine::Light>();
  manager->environmentLight = sun;
  manager->skyDome = std::make_shared<engine::Material>();
  engine::RenderSettings& look = engine::RenderSettings::In(*w.world);
  // The scene's own values must be set and noted before the first load, since the City level is
  // expected to bring them back.
  look.fog.density = 0.004f;
  const engine::Color sceneAmbient = look.ambientLight;
  Managers::GameplayCalls::Instance();

  // The number is an index into levelNameList, so 0 loads Dunes and 2 loads Streets.
  auto load = [&](int number) {
    Managers::PlayerData::SetLastPlayedLevel(number);
    manager->LoadLevel();
    w.Step();
  };
  load(0);
  // Each hex byte becomes a fraction of 255: 0xD6 is 214, about 0.839.
  const engine::Color desertFog{0xD6 / 255.0f, 0xC3 / 255.0f, 0xA0 / 255.0f, 1};
  EXPECT_NEAR(look.fog.color.r, desertFog.r, 1e-4f);
  EXPECT_NEAR(look.fog.color.b, desertFog.b, 1e-4f);
  EXPECT_FLOAT_EQ(look.fog.density, 0.0062f);
  EXPECT_NEAR(sun->color.b, 0xB0 / 255.0f, 1e-4f);
  const float dayAmbient = look.ambientLight.r + look.ambientLight.g + look.ambientLight.b;

  load(1);
  // Both levels use the same Desert entry, so the drop in summed ambient light comes from the
  // level's night vision alone.
  EXPECT_LT(look.ambientLight.r + look.ambientLight.g + look.ambientLight.b, dayAmbient);
  EXPECT_LT(look.fog.color.r, 0.1f) << "the night's fog is near black";

  // Coming after a day and a night level, this load also shows that neither look lingers.
  load(2);
  EXPECT_EQ(look.ambientLight, sceneAmbient) << "no City entry: the scene's own look";
  EXPECT_FLOAT_EQ(look.fog.density, 0.004f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the table read without a problem";
}

}  // namespace
