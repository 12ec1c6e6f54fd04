/*
 * Checks the colour grades that level themes give the picture, first as parsed text and then in a
 * running level. The parser returns the grades together with its error lines instead of stopping,
 * so a test reads both from one result. A theme or field that is not given keeps neutral values,
 * which leave the picture unchanged. The last test writes a grades file, loads two levels in turn
 * and follows the grade into the render settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameplayWorld.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ThemeGrading.h"

namespace {

using Behaviours::ParseThemeGrades;
using Enumerations::LevelTypes;

TEST(ThemeGrades, ReadsEachThemeAndLeavesTheRestAsDrawn) {
  const Behaviours::ThemeGrades g = ParseThemeGrades(R"({"themes": {
      "Desert": {"lift": [0.02, 0.01, 0], "gain": [1.05, 1, 0.9], "contrast": 1.1,
                 "saturation": 0.9, "vignette": 0.3},
      "Snow": {"gamma": [0.9, 0.9, 1.1]}}})",
                                                     "grades.json");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(g.errors.empty()) << g.errors.front();
  const engine::gl::ColorGrade desert = g.For(LevelTypes::Desert);
  EXPECT_FLOAT_EQ(desert.gain.z, 0.9f);
  EXPECT_FLOAT_EQ(desert.contrast, 1.1f);
  EXPECT_FLOAT_EQ(desert.vignette, 0.3f);
  EXPECT_FLOAT_EQ(desert.gamma.x, 1.0f) << "a field left out leaves the picture as drawn";
  EXPECT_FLOAT_EQ(g.For(LevelTypes::Snow).gamma.z, 1.1f);
  const engine::gl::ColorGrade city = g.For(LevelTypes::City);
  EXPECT_FLOAT_EQ(city.saturation, 1.0f);
  EXPECT_FLOAT_EQ(city.vignette, 0.0f);
}

TEST(ThemeGrades, FaultsAreNamedAndLeaveTheirThemeOut) {
  struct Case {
    const char* text;
    const char* error;  // the start of the one error line
  };
  // Values out of range are reported under themes.City, while a wrong type or an unknown field is
  // reported under themes["City"]. One bad component is enough: a gamma of 1, 0, 1 is refused for
  // its middle value, since gamma must be above 0.
  const Case cases[] = {
      {R"({"themes": {"Moon": {}}})", "g.json: themes.Moon: unknown theme (one of Tutorial, "},
      {R"({"themes": {"City": {"gamma": [1, 0, 1]}}})",
       "g.json: themes.City: gamma must be above 0"},
      {R"({"themes": {"City": {"gain": [1, -0.1, 1]}}})", "g.json: themes.City: gain must be 0"},
      {R"({"themes": {"City": {"lift": [1.5, 0, 0]}}})", "g.json: themes.City: lift must lie in"},
      {R"({"themes": {"City": {"contrast": 0}}})", "g.json: themes.City: contrast must be above 0"},
      {R"({"themes": {"City": {"saturation": -1}}})", "g.json: themes.City: saturation must be"},
      {R"({"themes": {"City": {"vignette": 1.5}}})", "g.json: themes.City: vignette must lie in"},
      {R"({"themes": {"City": {"contrast": "high"}}})", "g.json: themes[\"City\"].contrast: "},
      {R"({"themes": {"City": {"tint": [1, 1, 1]}}})", "g.json: themes[\"City\"]"},
      {R"({"grades": {}})", "g.json: "},
      {R"({"themes": )", "g.json: "},
  };
  for (const Case& c : cases) {
    // The second argument only names the source in the error lines; the text itself is passed in.
    const Behaviours::ThemeGrades g = ParseThemeGrades(c.text, "g.json");
    ASSERT_FALSE(g.errors.empty()) << c.text;
    // A result of 0 means the line begins with the expected text, so the rest of the wording may
    // change freely.
    EXPECT_EQ(g.errors.front().rfind(c.error, 0), 0u) << g.errors.front();
    EXPECT_TRUE(g.themes.empty()) << c.text;
  }
}

TEST(ThemeGrades, AStartingLevelSetsThePictureToItsThemesGrade) {
  gameplay_testing::GameplayWorld w;
  // Written before the manager is made and a level loads, so the file is there when the grades are
  // read.
  w.folder.Write(Behaviours::kThemeGradesFile,
                 R"({"themes": {"Snow": {"saturation": 0.5, "vignette": 0.25}}})");
  w.WriteTemplate("LevelPrefabs/S", R"({"objects": [{"name": "S", "components": [{"type": "Level",
      "fields": {"thisLevelType": "Snow"}}]}]})");
  w.WriteTemplate("LevelPrefabs/C", R"({"objects": [{"name": "C", "components": [{"type": "Level",
      "fields": {"thisLevelType": "City"}}]}]})");
  auto* manager = w.world->CreateObject("LevelManager")->AddComponent<Managers::LevelManager>();
  manager->levelNameList = {"S", "C"};
  // A reference, so the checks after each load see the settings as they are then.
  const engine::RenderSettings& settings = engine::RenderSettings::In(*w.world);

  Managers::PlayerData::SetLastPlayedLevel(0);
  manager->LoadLevel();
  w.Step();
  EXPECT_FLOAT_EQ(settings.grade.saturation, 0.5f);
  EXPECT_FLOAT_EQ(settings.grade.vignette, 0.25f);

  // A theme the file leaves out: the picture as drawn, not the last level's.
  Managers::PlayerData::SetLastPlayedLevel(1);
  // Saturation returns from 0.5 to 1 and vignette from 0.25 to 0, so the grade is set at each
  // level start even when the theme has no entry.
  manager->LoadLevel();
  w.Step();
  EXPECT_FLOAT_EQ(settings.grade.saturation, 1.0f);
  EXPECT_FLOAT_EQ(settings.grade.vignette, 0.0f);
}

}  // namespace
