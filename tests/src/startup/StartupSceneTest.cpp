// The start-up scene as the game ships it (scenes/Init.json) over a small
// game scene: the steps in their order, the waits for the services, the
// version check with the update popup, the banner, and the first frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "GameComponents.h"
#include "engine/content/ContentService.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "services/ads/AdControls.h"
#include "services/analytics/AdjustZetControl.h"
#include "startup/AppConstants.h"
#include "startup/AppEnvironment.h"
#include "startup/AppManager.h"
#include "startup/StartupServices.h"
#include "startup/scene/AppInitializer.h"
#include "startup/scene/SlideLoadingControl.h"
#include "startup/scene/StoreScene.h"
#include "support/TempFolder.h"
#include "ui/screens/update/ForceOfferUpdateViewModel.h"

namespace Managers {
namespace {

namespace fs = std::filesystem;
namespace Keys = ProjectConstants::AppConstants;
using Startup::IStartupService;
using Startup::StartupServices;

// The shipped content in the source tree, not to be confused with the fixture's own `content`
// folder, which receives copies of a few of its files.
const fs::path kContent = fs::path(SNIPER_SOURCE_DIR) / "content";

// A service that reports ready once `readyAfter` game seconds have passed
// since it was initialized (never, when unset).
class ScriptedService final : public IStartupService {
 public:
  ScriptedService(engine::World& world, std::optional<double> readyAfter)
      : world_(world), readyAfter_(readyAfter) {}
  std::string_view Name() const override { return "Scripted"; }
  // Measured in game time, so the wait stands still while the pause factor is 0.
  void Initialize() override { initializedAt_ = world_.GetTime().GameTime(); }
  // False until Initialize has run. The small tolerance keeps a sum of frame times that ends a
  // hair below the target from costing another frame; with 0.0 the service is ready as soon as it
  // is initialized.
  bool Ready() const override {
    return initializedAt_ && readyAfter_ &&
           world_.GetTime().GameTime() - *initializedAt_ >= *readyAfter_ - 1e-6;
  }
  // Public so that a test can see when the start-up reached this service, and whether it did at
  // all.
  std::optional<double> initializedAt_;

 private:
  engine::World& world_;
  std::optional<double> readyAfter_;
};

// Runs the shipped start-up scene in a world without a window. A test first writes settings if it
// needs them, then calls Start once with the services it wants, and then steps frames and looks at
// the active scene and the visible elements.
class StartupSceneTest : public ::testing::Test {
 protected:
  StartupSceneTest() {
    AppManager::ResetStatics();
    // The shipped start-up scene and what it names, over a game scene of
    // one object: the ad controls the banner is switched on through.
    for (const char* file :
         {"scenes/Init.json", "templates/ui/UpdatePopup.json",
          "templates/ui/GDPRPermissionPopup.json", "templates/Services/ZetServices.json"}) {
      // The files keep their relative paths, so the names used inside the scene lead to the
      // copies. Two of the templates share a folder, which is fine because create_directories
      // accepts one that exists.
      fs::create_directories((content.Path() / file).parent_path());
      fs::copy_file(kContent / file, content.Path() / file);
    }
    // The temporary stream is closed at the end of this statement, so the scene file is complete
    // before Start reads it.
    std::ofstream(content.Path() / "scenes/GameZudEduvov.json")
        << R"({"objects": [{"name": "Managers", "components": [{"type": "AdControls"}]}]})";
  }
  ~StartupSceneTest() override { AppManager::ResetStatics(); }

  Persistence::StashContext Context() const {
    return Persistence::StashContext(data.Path(), *Persistence::PassPhraseSetting::Resolve(""));
  }
  // Has to come before Start: the app opens its settings store in the second frame, and Start
  // already steps the first.
  void WriteSettings(const std::string& latestVersion, bool forceUpdate) {
    auto store = Persistence::Stash::PersistentPath(Context(), "AppSettings", {});
    store->Set(Keys::latestVersion, latestVersion);
    store->Set(Keys::forceUpdate, forceUpdate);
    ASSERT_TRUE(store->Save());
  }

  // The world as the app makes it, with `services` for the start-up steps,
  // and the start-up scene queued.
  void Start(std::unique_ptr<StartupServices> services) {
    engine::ui::CanvasSettings canvas;
    // Across() divides by this width, so the two must change together.
    canvas.screenSize = {1920.0f, 1080.0f};
    canvas.fontFolder = (kContent / "fonts").string();
    canvasSystem = &world.AddService(std::make_unique<engine::ui::CanvasSystem>(world, canvas));
    engine::Tweens(world);
    auto& contentService = world.AddService(
        std::make_unique<engine::ContentService>(world, MakeGameRegistry(), content.Path()));
    // Installed before the scene is queued, because the manager without an environment logs an
    // error and keeps to its defaults.
    world.AddService(
        std::make_unique<AppEnvironment>(Context(), std::make_unique<engine::FakeReachability>()));
    // Null is accepted and leaves the world without any start-up services.
    if (services) world.AddService(std::move(services));
    // Attached before the scene is queued, so no change is missed. It counts entries instead of
    // setting a flag because the tests check that the game is entered exactly once.
    contentService.activeSceneChanged.Add([this](engine::Scene*, engine::Scene* next) {
      if (next != nullptr && next->Name() == "GameZudEduvov") ++gameSceneEntered;
    });
    contentService.LoadSceneAsync("Init");
    // LoadSceneAsync only queues the scene; this frame loads it, and the initializer can be found
    // afterwards.
    Frame();
    // The pointer is good only while the start-up scene lasts. Once the game is entered the
    // initializer is gone, so tests must read from it before that.
    initializer = world.FindFirstObjectOfType<AppInitializer>();
    ASSERT_NE(initializer, nullptr);
  }
  // Replaces the ad controls in the usual set with a scripted service. The plain pointer is kept
  // before the move, and the object belongs to the set that is then given to Start.
  std::unique_ptr<StartupServices> WithAdControls(std::optional<double> readyAfter) {
    auto services = StartupServices::StandIns();
    auto scripted = std::make_unique<ScriptedService>(world, readyAfter);
    adControls = scripted.get();
    services->adControls = std::move(scripted);
    return services;
  }

  void Frame() { world.StepFrame(); }
  // Steps until game time, not real time, has advanced by `seconds`. While the pause factor stays
  // 0 this loop would not end, so a test with stopped time has to count frames instead.
  void Run(double seconds) {
    const double end = world.GetTime().GameTime() + seconds;
    while (world.GetTime().GameTime() < end - 1e-9) Frame();
  }
  bool InGame() const {
    return world.ActiveScene() != nullptr && world.ActiveScene()->Name() == "GameZudEduvov";
  }
  ViewModels::ForceOfferUpdateViewModel* UpdatePopup() {
    return world.FindFirstObjectOfType<ViewModels::ForceOfferUpdateViewModel>(true);
  }
  bool Shows(const std::string& name) { return Element(name).has_value(); }
  std::optional<engine::ui::VisibleElement> Element(const std::string& name) {
    for (auto& e : canvasSystem->VisibleElements()) {
      if (e.name == name) return e;
    }
    return std::nullopt;
  }
  // Where the element's centre lies across the screen, 0 to 1.
  float Across(const std::string& name) {
    const auto e = Element(name);
    // An element at x 860 with a width of 200 has its centre at 960 and gives 0.5. An element that
    // is not visible gives -1, which also passes a plain "less than" check, so such a check needs
    // another one that the element is there.
    return e ? (e->screenRect.x + e->screenRect.width * 0.5f) / 1920.0f : -1.0f;
  }
  bool Tap(const std::string& name) {
    for (auto& e : canvasSystem->VisibleElements()) {
      if (e.name == name && e.rect) {
        // The result is kept while a frame runs, so that the caller sees the effect of the tap.
        // The function then returns at once and does not go on through a list that the frame may
        // have changed.
        const bool tapped = canvasSystem->TapElement(*e.rect);
        Frame();
        return tapped;
      }
    }
    return false;
  }
  static std::string NewerThanThisBuild() { return std::string(engine::AppVersion::Text()) + ".1"; }

  engine::testing::TempFolder content;
  engine::testing::TempFolder data;
  engine::World world;
  engine::ui::CanvasSystem* canvasSystem = nullptr;
  AppInitializer* initializer = nullptr;
  ScriptedService* adControls = nullptr;
  int gameSceneEntered = 0;
};

TEST_F(StartupSceneTest, TheStepsRunInOrderAndTheGameSceneIsEnteredOnceWithTheBanner) {
  engine::Log::SetTraceEnabled(true);
  engine::LogCapture capture;
  Start(StartupServices::StandIns());
  Run(1.0);
  // Switched off before the first ASSERT, because a failed one leaves the test and tracing would
  // stay on for the tests that follow.
  engine::Log::SetTraceEnabled(false);

  ASSERT_TRUE(InGame());
  EXPECT_EQ(gameSceneEntered, 1);
  // The publisher's service objects outlive the start-up scene.
  EXPECT_NE(world.FindFirstObjectOfType<Controls::AdjustZetControl>(), nullptr);
  EXPECT_EQ(world.FindFirstObjectOfType<AppInitializer>(), nullptr);
  EXPECT_TRUE(Controls::AdControls::Instance()->showBanner);  // switched on once
  std::vector<std::string> order;
  // Finds the first log line holding each text and stores its index in front of the text, as in
  // "12 Initializing ads...". The index is read back below by std::stoul, which stops at the
  // space.
  for (const char* trace :
       {"Initializing game...", "Application manager initialized", "Initializing Quillfen SDK...",
        "Initializing ads...", "1. Game configs initialized!", "3. User Data initialized!",
        "Entering Game..."}) {
    for (std::size_t i = 0; i < capture.Lines().size(); ++i) {
      if (capture.Lines()[i].text.find(trace) != std::string::npos) {
        order.push_back(std::to_string(i) + " " + trace);
        break;
      }
    }
  }
  // Needed before the comparison, because a text that was not found adds no entry and its
  // neighbours could still be in order.
  ASSERT_EQ(order.size(), 7u) << "a trace line is missing";
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_LT(std::stoul(order[i - 1]), std::stoul(order[i])) << order[i - 1] << " / " << order[i];
  }
}

TEST_F(StartupSceneTest, TheFirstFrameIsDrawnBeforeTheSettingsStoreOpens) {
  Start(StartupServices::StandIns());
  // Frame 1 loaded the scene and shows the picture and the empty bar.
  EXPECT_EQ(AppManager::Config(), nullptr);
  EXPECT_TRUE(Shows("Picture"));
  EXPECT_TRUE(Shows("Title"));
  Frame();
  EXPECT_NE(AppManager::Config(), nullptr);
}

// Ad controls done after `readyAfter` seconds (never: unset) end the wait at
// the first 0.25 s poll after that, or after 7 s.
struct AdWaitCase {
  std::optional<double> readyAfter;
  // Seconds waited as the initializer counts them, in steps of 0.25. Ready after 0.1 gives 0.25,
  // and ready after 2.9 is missed by the poll at 2.75 and seen at 3.0.
  float waited;
};
class AdControlsWaitTest : public StartupSceneTest,
                           public ::testing::WithParamInterface<AdWaitCase> {};

TEST_P(AdControlsWaitTest, TheWaitEndsAtThePollAfterTheyAreDoneOrAfterSevenSeconds) {
  Start(WithAdControls(GetParam().readyAfter));
  // The limit of 20 s lies well above the longest wait of 7 s, so a wait that does not end fails
  // at the ASSERT below instead of hanging the run.
  while (!initializer->Initialized(InitializeState::UserData) &&
         world.GetTime().GameTime() < 20.0) {
    Frame();
  }
  ASSERT_TRUE(initializer->Initialized(InitializeState::UserData));
  EXPECT_FLOAT_EQ(initializer->AdControlsWaited(), GetParam().waited);
  ASSERT_TRUE(adControls->initializedAt_.has_value());
  // Checks the counted wait against the clock. The clock moves in whole frames, and 0.02 s leaves
  // room for about two of them at 1/120 s.
  EXPECT_NEAR(world.GetTime().GameTime() - *adControls->initializedAt_, GetParam().waited, 0.02);
  Run(0.5);
  EXPECT_TRUE(InGame());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdControlsWaitTest,
                         ::testing::Values(AdWaitCase{0.0, 0.0f}, AdWaitCase{0.1, 0.25f},
                                           AdWaitCase{2.9, 3.0f}, AdWaitCase{std::nullopt, 7.0f}));

TEST_F(StartupSceneTest, AnUpdatePopupClosedByThePlayerEntersTheGameOnce) {
  WriteSettings(NewerThanThisBuild(), false);
  Start(StartupServices::StandIns());
  auto opener = std::make_unique<engine::RecordingUrlOpener>();
  engine::RecordingUrlOpener* urls = opener.get();
  ASSERT_NE(UpdatePopup(), nullptr);
  // The popup exists after the first frame, before it is shown, so the recording opener is in
  // place before the button can be tapped.
  UpdatePopup()->SetUrlOpener(std::move(opener));
  Run(1.0);
  EXPECT_FALSE(InGame());
  ASSERT_TRUE(Shows("NoThanksButton"));
  EXPECT_LT(Across("UpdateButton"), 0.45f) << "beside the close button";
  ASSERT_TRUE(Tap("UpdateButton"));
  EXPECT_EQ(urls->Opened().size(), 1u);
  // Following the link does not close the popup; the game still waits for the player to dismiss
  // it.
  EXPECT_FALSE(InGame());
  ASSERT_TRUE(Tap("NoThanksButton"));
  Run(2.0);
  EXPECT_TRUE(InGame());
  EXPECT_EQ(gameSceneEntered, 1);
}

TEST_F(StartupSceneTest, AForcedUpdateNeverEntersTheGame) {
  WriteSettings(NewerThanThisBuild(), true);
  Start(StartupServices::StandIns());
  // Longer than the 7 s limit on the ad controls, so the game is not merely late. The last check
  // shows that the steps themselves are done and that the popup is what holds the start-up.
  Run(10.0);
  EXPECT_TRUE(Shows("UpdateButton"));
  EXPECT_NEAR(Across("UpdateButton"), 0.5f, 0.01f) << "alone, in the middle";
  EXPECT_FALSE(Shows("NoThanksButton"));
  EXPECT_FALSE(InGame());
  EXPECT_TRUE(initializer->Initialized(InitializeState::UserData));
}

// The same version (the default), an older one and one that does not read
// as a version: no popup, straight into the game.
class NoUpdateTest : public StartupSceneTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(NoUpdateTest, NoPopupOpensAndTheGameIsEntered) {
  // An empty parameter means no settings file, which leaves the default version. The other cases
  // store a forced update, to show that the flag alone opens no popup when the version is not
  // newer.
  if (!GetParam().empty()) WriteSettings(GetParam(), true);
  engine::LogCapture capture;
  Start(StartupServices::StandIns());
  Run(0.5);
  EXPECT_TRUE(InGame());
  EXPECT_EQ(gameSceneEntered, 1);
  // Compares two booleans, so the warning must appear for the unreadable version and must be
  // absent for the others.
  EXPECT_EQ(capture.Contains(engine::LogLevel::Warning, "is not a version number"),
            GetParam() == "not a version");
}

INSTANTIATE_TEST_SUITE_P(Cases, NoUpdateTest,
                         ::testing::Values(std::string(), std::string(engine::AppVersion::Text()),
                                           std::string("0.0.9"), std::string("not a version")));

TEST_F(StartupSceneTest, AMissingServiceIsLoggedAndItsStepCountsAsDone) {
  auto services = StartupServices::StandIns();
  // A null entry is how a service is missing from the set.
  services->analytics.reset();
  services->adManager.reset();
  engine::LogCapture capture;
  Start(std::move(services));
  Run(0.5);
  EXPECT_TRUE(InGame());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "AnalyticControl is missing"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "AdManager is missing"));
}

TEST_F(StartupSceneTest, AnalyticsThatNeverReportHoldTheStartUp) {
  auto services = StartupServices::StandIns();
  services->analytics = std::make_unique<ScriptedService>(world, std::nullopt);
  Start(std::move(services));
  // The wait for the analytics has no time limit, unlike the one for the ad controls: after 30 s
  // the game configs are done and the user data step is still open.
  Run(30.0);
  EXPECT_FALSE(InGame());
  EXPECT_TRUE(initializer->Initialized(InitializeState::GameConfigs));
  EXPECT_FALSE(initializer->Initialized(InitializeState::UserData));
}

TEST_F(StartupSceneTest, WithoutAWindowTheStartUpTakesNoGameTime) {
  auto services = StartupServices::StandIns();
  services->skipWindowWaits = true;
  double enteredAt = -1;
  world.GetTime().SetPauseFactor(0.0f);  // as the app sets it before the first frame
  Start(std::move(services));
  // Counts frames because game time stands still here and Run would not return.
  for (int i = 0; i < 20 && !InGame(); ++i) Frame();
  ASSERT_TRUE(InGame());
  enteredAt = world.GetTime().GameTime();
  // The game scene's first frame is the run's first frame of game time.
  EXPECT_NEAR(enteredAt, 1.0 / 120.0, 1e-9);
  // Entering the game sets the pause factor back to 1, which is what lets the time checked above
  // move at all.
  EXPECT_FLOAT_EQ(world.GetTime().PauseFactor(), 1.0f);
}

TEST(StartupPiecesTest, TheLoadingPictureIsOneOfTheListAndOneEntryIsAlwaysShown) {
  engine::World world;
  // Makes a fresh object per call, so each call is a new pick from the list.
  auto make = [&](std::vector<std::string> pictures) {
    engine::SceneObject* object = world.CreateObject("Picture");
    object->SetActive(false);  // created when activated, with its list set
    object->AddComponent<engine::ui::Image>();
    auto* control = object->AddComponent<Controls::SlideLoadingControl>();
    control->slideImgs = std::move(pictures);
    object->SetActive(true);
    return control;
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(make({"only"})->Shown(), "only");
  std::set<std::string> seen;
  // If the three pictures are equally likely, the chance that 60 picks miss a given one is
  // (2/3)^60, about 3 in 100 billion, so the test does not fail by bad luck.
  for (int i = 0; i < 60; ++i) {
    Controls::SlideLoadingControl* control = make({"a", "b", "c"});
    EXPECT_EQ(control->Object().GetComponent<engine::ui::Image>()->picture, control->Shown());
    seen.insert(control->Shown());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(StartupPiecesTest, TheStoreSceneShowsExactlyOneIndicator) {
  engine::World world;
  auto* store = world.CreateObject("StoreScene")->AddComponent<StoreScene>();
  engine::SceneObject* consumable = world.CreateObject("Consumable");
  engine::SceneObject* unconsumable = world.CreateObject("Unconsumable");
  store->consumableObj = consumable;
  store->unconsumableObj = unconsumable;
  // Goes to true a second time, so that the switch is tested in both directions.
  for (bool flag : {true, false, true}) {
    store->ConsumableControl(flag);
    EXPECT_EQ(consumable->ActiveSelf(), flag);
    EXPECT_EQ(unconsumable->ActiveSelf(), !flag);
  }
}

}  // namespace
}  // namespace Managers
