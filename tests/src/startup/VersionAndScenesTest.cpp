// Version numbers as the start-up compares them, and the scene names.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/log/Log.h"
#include "startup/SceneNames.h"
#include "startup/VersionNumber.h"

namespace Startup {
namespace {

TEST(VersionNumberTest, ParsesTwoToFourDecimalComponentsOnly) {
  struct Case {
    std::string_view text;
    int components;  // 0: does not parse
  };
  // Besides the count of components, the cases cover what a lenient number reader would let
  // through: signs, spaces around the text and letters after it. The last one has a component too
  // large for a 32-bit int.
  const Case cases[] = {
      {"1.2", 2},
      {"1.2.0", 3},
      {"10.20.30.40", 4},
      {"0.0", 2},
      {"1", 0},
      {"", 0},
      {"1.", 0},
      {".1", 0},
      {"1..2", 0},
      {"1.2.3.4.5", 0},
      {"1.-2", 0},
      {"1.+2", 0},
      {" 1.2", 0},
      {"1.2 ", 0},
      {"v1.2", 0},
      {"1.2beta", 0},
      {"99999999999.1", 0},
  };
  for (const Case& c : cases) {
    const auto version = VersionNumber::Parse(c.text);
    // A text that does not parse is turned into 0 components, which no parsed version can have.
    EXPECT_EQ(version ? version->Components() : 0, c.components) << '"' << c.text << '"';
  }
}

TEST(VersionNumberTest, AMissingComponentIsLowerThanAnyPresentOne) {
  struct Case {
    std::string_view latest, installed;
    bool newer;
  };
  const Case cases[] = {
      {"1.2.1", "1.2", true},     {"1.2", "1.2.0", false}, {"1.2.0", "1.2", true},
      {"1.2", "1.2", false},      {"1.10", "1.9", true},   {"2.0", "1.99.99.99", true},
      {"1.2.0.0", "1.2.0", true}, {"1.1.9", "1.2", false}, {"1.2.3", "1.2.3", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNewerVersion(c.latest, c.installed), c.newer) << c.latest << " vs " << c.installed;
  }
}

TEST(VersionNumberTest, AnUnparsableLatestVersionIsLoggedAndOffersNoUpdate) {
  for (std::string_view latest : {"", "latest", "2", "2..0", "-3.0"}) {
    // A new capture per text, so the warning from an earlier one cannot satisfy the check.
    engine::LogCapture capture;
    EXPECT_FALSE(IsNewerVersion(latest, "1.0.0")) << latest;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "is not a version number")) << latest;
  }
}

TEST(SceneNamesTest, OnlyTheGameSceneHasANumberedName) {
  using ProjectConstants::SceneNames;
  EXPECT_EQ(SceneNames::GetSceneName(1), "Game");
  for (int scene : {0, 2, 3, -1, -100}) {
    EXPECT_EQ(SceneNames::GetSceneName(scene), SceneNames::INVALID_SCENE) << scene;
  }
  // Init is a real scene but has no name by number, so it gives the same answer as an unknown one.
  EXPECT_EQ(ProjectConstants::ExtentionHelpers::GetName(ProjectConstants::Scenes::Init),
            "InvalidScene");
  EXPECT_EQ(ProjectConstants::ExtentionHelpers::GetName(ProjectConstants::Scenes::Game), "Game");
}

}  // namespace
}  // namespace Startup
