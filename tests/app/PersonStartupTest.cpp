// The game started as a player starts it: the start-up screen, then play;
// and with the settings naming a newer version, the update popup, which a
// tap on "no thanks" dismisses and a forced update does not offer; and the
// consent popup when the consent address says the rules apply, whose answer
// is stored.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "CommandLine.h"
#include "GameApp.h"
#include "PersonPlay.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/CanvasSystem.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/Stash.h"
#include "platform/TestHttpServer.h"
#include "services/ads/AdZetHelpers.h"
#include "startup/AppConstants.h"
#include "support/TempFolder.h"

namespace {

namespace Keys = ProjectConstants::AppConstants;

class PersonStartup : public ::testing::Test {
 protected:
  ~PersonStartup() override {
    if (world) world->Quit();
  }
  // The remote settings as the settings file gives them.
  void WriteSettings(const std::string& latestVersion, bool forceUpdate) {
    Persistence::StashContext context(folder.Path(), *Persistence::PassPhraseSetting::Resolve(""));
    auto store = Persistence::Stash::PersistentPath(context, "AppSettings", {});
    store->Set(Keys::latestVersion, latestVersion);
    store->Set(Keys::forceUpdate, forceUpdate);
    ASSERT_TRUE(store->Save());
  }
  void Start(std::optional<std::string> consentEndpoint = std::nullopt) {
    app::Options options;
    options.consentEndpoint = consentEndpoint;
    options.headless = true;
    options.seed = 2;
    options.dataDir = folder.Path().string();
    options.contentDir = SNIPER_SOURCE_DIR "/content";
    const auto data = engine::DataFolder::Open(folder.Path());
    ASSERT_TRUE(data);
    world = app::CreateGameWorld(options, /*realTime=*/false, *data);
    ASSERT_TRUE(world);
    script = &world->AddService(std::make_unique<engine::ScriptedInput>());
  }
  std::string Scene() const {
    return world->ActiveScene() != nullptr ? world->ActiveScene()->Name() : "";
  }
  std::optional<engine::ui::VisibleElement> Find(const std::string& name) {
    for (auto& e : world->GetService<engine::ui::CanvasSystem>()->VisibleElements()) {
      if (e.name == name) return e;
    }
    return std::nullopt;
  }
  void Tap(const engine::ui::VisibleElement& e) {
    const engine::Vec2 at{e.screenRect.x + e.screenRect.width * 0.5f,
                          e.screenRect.y + e.screenRect.height * 0.5f};
    script->After(0, engine::InputEvent::TouchDown(at));
    person::StepFrames(*world);
    script->After(0, engine::InputEvent::TouchUp(at));
    person::StepFrames(*world);
  }

  engine::testing::TempFolder folder;
  std::unique_ptr<engine::World> world;
  engine::ScriptedInput* script = nullptr;
};

TEST_F(PersonStartup, TheStartUpScreenShowsFirstAndTheGameGoesOnToTheFirstCover) {
  Start();
  person::StepFrames(*world);
  EXPECT_EQ(Scene(), "Init");
  EXPECT_TRUE(Find("Title").has_value());
  EXPECT_TRUE(Find("LoadingBar").has_value());
  EXPECT_TRUE(person::StepToFirstCover(*world));
  EXPECT_EQ(Scene(), "GameZudEduvov");
}

TEST_F(PersonStartup, NoThanksOnTheUpdatePopupGoesOnToPlay) {
  WriteSettings("999.0", false);
  Start();
  // The popup opens once the steps are done, the ad start-up's wait (at most
  // 7 s) among them.
  ASSERT_TRUE(person::StepUntil(
      *world, [&] { return Find("UpdateButton").has_value(); }, 8.0));
  person::StepSeconds(*world, 1.0);  // the popup's opening animation
  EXPECT_EQ(Scene(), "Init");
  const auto noThanks = Find("NoThanksButton");
  ASSERT_TRUE(noThanks.has_value());
  Tap(*noThanks);
  EXPECT_TRUE(person::StepToFirstCover(*world));
  EXPECT_EQ(Scene(), "GameZudEduvov");
}

TEST_F(PersonStartup, AForcedUpdateKeepsThePlayerOnTheStartUpScreen) {
  WriteSettings("999.0", true);
  Start();
  ASSERT_TRUE(person::StepUntil(
      *world, [&] { return Find("UpdateButton").has_value(); }, 8.0));
  EXPECT_FALSE(Find("NoThanksButton").has_value());
  // Taps around the popup and on its backdrop change nothing.
  for (const char* name : {"Dim", "Message", "Title"}) {
    if (const auto e = Find(name)) Tap(*e);
  }
  person::StepSeconds(*world, 5.0);
  EXPECT_EQ(Scene(), "Init");
  EXPECT_TRUE(Find("UpdateButton").has_value());
}

TEST_F(PersonStartup, TheConsentPopupHoldsTheStartUpAndItsAnswerIsStored) {
  engine::testing::TestHttpServer server;
  server.Route("/consent", 200, R"({"is_request_in_eea_or_unknown": true})");
  Start(server.Url("/consent"));
  // The answer comes over the loopback network, on real time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Find("AgreeButton") && std::chrono::steady_clock::now() < until) {
    person::StepFrames(*world);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(Find("AgreeButton").has_value());
  EXPECT_FALSE(AdSettings::AdZetHelpers::HasAdConsent());
  person::StepSeconds(*world, 3.0);
  EXPECT_EQ(Scene(), "Init");  // held while the popup is open
  Tap(*Find("AgreeButton"));
  EXPECT_TRUE(person::StepToFirstCover(*world));
  EXPECT_EQ(Scene(), "GameZudEduvov");
  EXPECT_TRUE(AdSettings::AdZetHelpers::IsGDPRApplicable());
  EXPECT_TRUE(AdSettings::AdZetHelpers::HasAdConsent());
  EXPECT_TRUE(AdSettings::AdZetHelpers::AdConsent());
}

}  // namespace
