// The game started as a player starts it: the start-up screen, then play;
// and with the settings naming a newer version, the update popup, which a
// tap on "no thanks" dismisses and a forced update does not offer; and the
// consent popup when the consent address says the rules apply, whose answer
// is stored.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "PersonPlay.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/Stash.h"
#include "platform/TestHttpServer.h"
#include "services/ads/AdZetHelpers.h"
#include "startup/AppConstants.h"

namespace {

namespace Keys = ProjectConstants::AppConstants;

class PersonStartup : public ::testing::Test {
 protected:
  PersonStartup() { game.options.seed = 2; }
  // The remote settings as the settings file gives them.
  void WriteSettings(const std::string& latestVersion, bool forceUpdate) {
    Persistence::StashContext context(game.Folder().Path(),
                                      *Persistence::PassPhraseSetting::Resolve(""));
    auto store = Persistence::Stash::PersistentPath(context, "AppSettings", {});
    store->Set(Keys::latestVersion, latestVersion);
    store->Set(Keys::forceUpdate, forceUpdate);
    ASSERT_TRUE(store->Save());
  }
  std::string Scene() const {
    const engine::Scene* scene = game.World().ActiveScene();
    return scene != nullptr ? scene->Name() : "";
  }

  person::Game game;
};

TEST_F(PersonStartup, TheStartUpScreenShowsFirstAndTheGameGoesOnToTheFirstCover) {
  ASSERT_TRUE(game.Start());
  game.StepFrames();
  EXPECT_EQ(Scene(), "Init");
  EXPECT_TRUE(game.Find("Title").has_value());
  EXPECT_TRUE(game.Find("LoadingBar").has_value());
  EXPECT_TRUE(game.StepToFirstCover());
  EXPECT_EQ(Scene(), "GameZudEduvov");
}

TEST_F(PersonStartup, NoThanksOnTheUpdatePopupGoesOnToPlay) {
  WriteSettings("999.0", false);
  ASSERT_TRUE(game.Start());
  // The popup opens once the steps are done, the ad start-up's wait (at most
  // 7 s) among them.
  ASSERT_TRUE(game.StepUntil([&] { return game.Find("UpdateButton").has_value(); }, 8.0));
  game.StepSeconds(1.0);  // the popup's opening animation
  EXPECT_EQ(Scene(), "Init");
  const auto noThanks = game.Find("NoThanksButton");
  ASSERT_TRUE(noThanks.has_value());
  game.Tap(*noThanks);
  EXPECT_TRUE(game.StepToFirstCover());
  EXPECT_EQ(Scene(), "GameZudEduvov");
}

TEST_F(PersonStartup, AForcedUpdateKeepsThePlayerOnTheStartUpScreen) {
  WriteSettings("999.0", true);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.StepUntil([&] { return game.Find("UpdateButton").has_value(); }, 8.0));
  EXPECT_FALSE(game.Find("NoThanksButton").has_value());
  // Taps around the popup and on its backdrop change nothing.
  for (const char* name : {"Dim", "Message", "Title"}) {
    if (const auto e = game.Find(name)) game.Tap(*e);
  }
  game.StepSeconds(5.0);
  EXPECT_EQ(Scene(), "Init");
  EXPECT_TRUE(game.Find("UpdateButton").has_value());
}

TEST_F(PersonStartup, TheConsentPopupHoldsTheStartUpAndItsAnswerIsStored) {
  engine::testing::TestHttpServer server;
  server.Route("/consent", 200, R"({"is_request_in_eea_or_unknown": true})");
  game.options.consentEndpoint = server.Url("/consent");
  ASSERT_TRUE(game.Start());
  // The answer comes over the loopback network, on real time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!game.Find("AgreeButton") && std::chrono::steady_clock::now() < until) {
    game.StepFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(game.Find("AgreeButton").has_value());
  EXPECT_FALSE(AdSettings::AdZetHelpers::HasAdConsent());
  game.StepSeconds(3.0);
  EXPECT_EQ(Scene(), "Init");  // held while the popup is open
  game.Tap(*game.Find("AgreeButton"));
  EXPECT_TRUE(game.StepToFirstCover());
  EXPECT_EQ(Scene(), "GameZudEduvov");
  EXPECT_TRUE(AdSettings::AdZetHelpers::IsGDPRApplicable());
  EXPECT_TRUE(AdSettings::AdZetHelpers::HasAdConsent());
  EXPECT_TRUE(AdSettings::AdZetHelpers::AdConsent());
}

}  // namespace
