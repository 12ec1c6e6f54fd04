// The ad layer over the simulated SDK: presets, the facade's shown-ad
// callbacks, the manager's requests and the controls' retries, remote
// values, start-up wait and connectivity.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ScriptedAds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSdkPreset.h"
#include "services/ads/AdZetHelpers.h"
#include "services/ads/DefaultMediation.h"
#include "startup/scene/AppInitializer.h"

namespace AdTests {
namespace {

using AdSettings::AdSdkPreset;
using AdSettings::SimulatedAdSdk;
using Controls::AdControls;
using Managers::AdManager;
using Managers::AdType;

// The start-up's wait for the ad controls: a poll every 0.25 s of real time,
// 7 s at most.
constexpr double kPoll = Managers::AppInitializer::kAdControlsPollSeconds;
// Both limits come from the start-up code itself, so the waits measured here follow it when it
// changes.
constexpr double kWaitLimit = Managers::AppInitializer::kAdControlsWaitLimit;

// An unknown name fails the running test but still hands back a default preset, so the caller
// never reads an empty optional.
AdSdkPreset Named(const std::string& name) {
  std::optional<AdSdkPreset> p = AdSdkPreset::Named(name);
  EXPECT_TRUE(p.has_value()) << name;
  return p.value_or(AdSdkPreset{});
}

// Counts pauses and resumes separately and does not pair them, so a test can tell a missing resume
// from a doubled one. The ad layer holds its address: reset the counters in place rather than
// replacing the object.
struct PauseRecord final : AdSettings::IAdPause {
  void PauseGame() override { ++pauses; }
  void ResumeGame() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

// The ad layer keeps process-wide state: the manager's environment, the preference store behind
// AdZetHelpers and the static ready-status lists of AdControls. The constructor and destructor put
// it back, so that no test sees what another one set.
class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    AdManager::SetEnvironment({});
    AdSettings::AdZetHelpers::Install(&store);
  }
  // This body runs before the members are destroyed, so the helpers let go of `store` while it
  // still exists. The lists are cleared because tests add lambdas that capture their own local
  // vectors by reference, and those are gone once the test body returns.
  ~AdsTest() override {
    AdSettings::AdZetHelpers::Install(nullptr);
    AdManager::SetEnvironment({});
    AdControls::BannerReadyStatusChanged.Clear();
    AdControls::InterstitialReadyStatusChanged.Clear();
    AdControls::RewardedReadyStatusChanged.Clear();
  }

  // The layer as the app sets it up, started.
  SimulatedAdSdk& Start(AdSdkPreset preset) {
    // The order matters: the layer has to exist before Instance() is read, and Initialize() comes
    // last. Both pointers are borrowed and stay null until Start() has run. An environment that
    // differs from the default must be set before this call.
    sdk = &AdSettings::CreateAdLayer(world, std::move(preset), &pause, {});
    controls = AdControls::Instance();
    controls->Initialize();
    return *sdk;
  }
  void Run(double seconds) {
    // One step stands for 1/120 s, so Run(0.25) makes 30 steps. The small tolerance keeps the
    // rounding of the repeated sum from adding a 31st step when `t` lands just under the target.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 120.0) world.StepFrame();
  }
  // Seconds (to the poll) until the start-up's wait for the ad controls is
  // over, polled as the start-up polls them.
  double StartupWait() {
    // The result is a multiple of kPoll: an ad layer that finishes after 0.6 s gives 0.75, one
    // that is done already gives 0. A wait that runs out gives the limit, so a test that needs to
    // know how it ended also checks Done().
    double waited = 0.0;
    while (!controls->Done() && waited < kWaitLimit) {
      Run(kPoll);
      waited += kPoll;
    }
    return waited;
  }

  engine::World world;
  engine::MemoryPreferenceStore store;
  PauseRecord pause;
  SimulatedAdSdk* sdk = nullptr;
  AdControls* controls = nullptr;
  engine::LogCapture quiet;
};

// --- Presets ---------------------------------------------------------------------

TEST(AdSdkPresetTest, NamedPresetsAndTheJsonFormRefuseWhatTheyCannotUse) {
  for (const char* name :
       {"rewarded-only", "always-fill", "no-fill", "flaky", "slow", "init-fail", "never-answers"}) {
    EXPECT_TRUE(AdSdkPreset::Named(name).has_value()) << name;
  }
  EXPECT_FALSE(AdSdkPreset::Named("sometimes").has_value());
  const AdSdkPreset def = *AdSdkPreset::Named("rewarded-only");
  EXPECT_EQ(def.rewarded.fill, 1.0);
  EXPECT_EQ(def.interstitial.fill, 0.0);
  EXPECT_EQ(def.banner.fill, 0.0);

  std::string error;
  // The members given are laid over the base preset: the rewarded fill of 1.0 in "always-fill"
  // becomes 0.25, while the interstitial fill, which the text does not mention, stays 1.0.
  auto file = AdSdkPreset::FromJson(
      R"({"base": "always-fill", "rewarded": {"fill": 0.25}, "remote": {"noInternetPopup": true}})",
      error);
  ASSERT_TRUE(file.has_value()) << error;
  EXPECT_EQ(file->rewarded.fill, 0.25);
  EXPECT_EQ(file->interstitial.fill, 1.0);
  EXPECT_TRUE(file->remote["noInternetPopup"].get<bool>());

  // `says` is a piece of text the error must contain, so the message has to point at the offending
  // member or value and not just report a failure.
  struct Bad {
    const char* json;
    const char* says;
  };
  for (const Bad& bad :
       {Bad{"[1]", "object"}, Bad{R"({"base": "loud"})", "loud"},
        Bad{R"({"banner": {"fill": 2}})", "banner.fill"}, Bad{R"({"startOk": "yes"})", "startOk"},
        Bad{R"({"remote": 3})", "remote"}}) {
    // Without this, the message of the previous case could satisfy the search below.
    error.clear();
    EXPECT_FALSE(AdSdkPreset::FromJson(bad.json, error).has_value()) << bad.json;
    EXPECT_NE(error.find(bad.says), std::string::npos) << error;
  }
  EXPECT_FALSE(AdSdkPreset::Resolve("/nonexistent/ads.json", error).has_value());
}

// --- The facade's shown-ad callbacks -----------------------------------------------

class FacadeTest : public AdsTest {
 protected:
  // Builds the facade on its own, with no SDK behind it. The tests call its On... methods by hand
  // and so choose the order of the reports, including orders a simulated show would not produce.
  FacadeTest() {
    zet = world.CreateObject("AdZet")->AddComponent<AdSettings::AdZet>();
    zet->gameState = &pause;
    zet->UseMediation(mediation);
  }
  // The first callback stands for the reward, the second for the end of the show. The second one
  // gets true when a shown ad closes and false when the show failed.
  void ShowRewarded() {
    zet->ShowRewardedVideo([this](bool ok) { grants.push_back(ok); },
                           [this](bool ok) { dismissals.push_back(ok); });
  }
  AdSettings::DefaultMediation mediation;
  AdSettings::AdZet* zet = nullptr;
  std::vector<bool> grants;
  std::vector<bool> dismissals;
};

// The reward is granted at most once a show whatever order the SDK reports
// in; the close is reported once, also after a reward; the game pauses once.
TEST_F(FacadeTest, ARewardedShowGrantsAtMostOnceInAnyOrder) {
  // A reward that comes after the close still pays, as in {Dismiss, Complete}, so the facade
  // cannot drop the reward callback at the close. In {Complete, Dismiss, Complete} the reward is
  // already spent and the last report pays nothing.
  enum Event { Complete, Dismiss };
  struct Case {
    std::vector<Event> events;
    std::size_t grants;
  };
  for (const Case& c : {Case{{Complete, Dismiss}, 1}, Case{{Dismiss, Complete}, 1},
                        Case{{Complete, Complete, Dismiss}, 1}, Case{{Dismiss}, 0},
                        Case{{Complete, Dismiss, Complete}, 1}}) {
    grants.clear();
    dismissals.clear();
    // Resets the counters in place, since the facade was given the address of `pause`.
    pause = {};
    ShowRewarded();
    zet->OnVideoShow();
    for (Event e : c.events) (e == Complete ? zet->OnVideoComplete() : zet->OnVideoDismiss());
    EXPECT_EQ(grants.size(), c.grants);
    EXPECT_EQ(dismissals, std::vector<bool>{true});
    EXPECT_EQ(pause.pauses, 1);
    // Only a lower bound: resuming again is accepted, whereas a second pause would fail the check
    // above.
    EXPECT_GE(pause.resumes, 1);
  }
}

// A load failure reaches the shown ad's callback only while its show is
// pending; after the final report nothing old is called again.
TEST_F(FacadeTest, StoredCallbacksEndWithTheirShow) {
  ShowRewarded();
  // The ad never got as far as OnVideoShow, yet the game must be resumed and the caller told
  // false. Unlike a normal close, this failure also ends the claim to a reward, so the stray
  // OnVideoComplete below pays nothing.
  zet->OnVideoFailToShow("");
  EXPECT_EQ(dismissals, std::vector<bool>{false});
  EXPECT_EQ(pause.resumes, 1);
  zet->OnVideoFail("no fill");  // a later load failure
  zet->OnVideoComplete();       // and a stray reward
  EXPECT_EQ(dismissals, std::vector<bool>{false});
  EXPECT_TRUE(grants.empty());

  ShowRewarded();
  zet->OnVideoFail("no fill");  // while the show is pending: its failure
  EXPECT_EQ(dismissals, (std::vector<bool>{false, false}));

  // The same rule for interstitials, seen from both sides. A load failure after the close adds
  // nothing to the {true} already reported. In the second show the first failure ends the show
  // with false, and the repeated one finds no callback left.
  std::vector<bool> inter;
  zet->ShowInterstitial([&](bool ok) { inter.push_back(ok); });
  zet->OnInterstitialShow();
  zet->OnInterstitialDismiss();
  zet->OnInterstitialFail("no fill");
  EXPECT_EQ(inter, std::vector<bool>{true});
  zet->ShowInterstitial([&](bool ok) { inter.push_back(ok); });
  zet->OnInterstitialFail("no fill");
  zet->OnInterstitialFail("no fill");
  EXPECT_EQ(inter, (std::vector<bool>{true, false}));
}

// --- Consent ---------------------------------------------------------------------

TEST_F(AdsTest, TheSdkStartsWithTheStoredConsentAndItsConsentRequestSetsTheFlags) {
  struct Case {
    const char* type;
    bool gdpr;
    bool ccpa;
  };
  for (const Case& c :
       {Case{"CCPA", false, true}, Case{"GDPR", true, false}, Case{"LGPD", false, false}}) {
    // A new world and an empty store for each case, so flags written for "CCPA" cannot be mistaken
    // for the answer to "GDPR".
    engine::World w;
    engine::MemoryPreferenceStore prefs;
    AdSettings::AdZetHelpers::Install(&prefs);
    AdSdkPreset preset = Named("always-fill");
    preset.consentRequired = c.type;
    SimulatedAdSdk& s = AdSettings::CreateAdLayer(w, preset, nullptr, {});
    AdControls::Instance()->Initialize();
    // Read before DeliverAll(), so it shows what the SDK was started with: the store is still
    // empty and all three values are 0. The consent answer changes the flags only afterwards.
    EXPECT_EQ(s.Journal().at(1), "Start gdpr=0 ccpa=0 consent=0");
    s.DeliverAll();
    EXPECT_EQ(AdSettings::AdZetHelpers::IsGDPRApplicable(), c.gdpr) << c.type;
    EXPECT_EQ(AdSettings::AdZetHelpers::IsCCPAApplicable(), c.ccpa) << c.type;
    // The default of -1 tells a flag stored as 0 from one that was not stored at all. For "LGPD"
    // the 0 must really have been written.
    EXPECT_EQ(prefs.GetInt("AdZetIsCCPAApplicable", -1), c.ccpa ? 1 : 0);
    EXPECT_FALSE(AdSettings::AdZetHelpers::AdConsent());
  }
  // The last case's `prefs` no longer exists, so the helpers go back to the fixture's store.
  AdSettings::AdZetHelpers::Install(&store);
}

// --- Start-up, per preset ----------------------------------------------------------

// Every preset lets the start-up go on within the 7 s wait, and leaves the
// ads its behaviour promises.
TEST_F(AdsTest, EveryPresetEndsTheStartupWaitWithinSevenSeconds) {
  // `waitAtMost` is in seconds of simulated time. The three flags are the readiness expected at
  // the moment the wait ends, not later: "slow" has all of them false here although its ads do
  // arrive in the end.
  struct Case {
    const char* preset;
    double waitAtMost;
    bool rewarded, interstitial, banner;
  };
  for (const Case& c :
       {Case{"rewarded-only", 2.5, true, false, false}, Case{"always-fill", 1.5, true, true, true},
        Case{"no-fill", 2.5, false, false, false},
        Case{"flaky", 4.0, false, false, false},  // readiness varies
        Case{"slow", 7.0, false, false, false}, Case{"init-fail", 7.0, false, false, false},
        Case{"never-answers", 7.0, false, false, false}}) {
    engine::World w;
    AdManager::SetEnvironment({});
    SimulatedAdSdk& s = AdSettings::CreateAdLayer(w, Named(c.preset), nullptr, {});
    AdControls* ads = AdControls::Instance();
    ads->Initialize();
    double waited = 0.0;
    while (!ads->Done() && waited < kWaitLimit) {
      // 30 steps of 1/120 s make one poll of 0.25 s, as Run() does for the fixture's own world.
      for (int f = 0; f < 30; ++f) w.StepFrame();
      waited += kPoll;
    }
    EXPECT_LE(waited, c.waitAtMost) << c.preset;
    if (std::string(c.preset) != "flaky") {
      EXPECT_EQ(ads->RewardedVideoReady(), c.rewarded) << c.preset;
      EXPECT_EQ(ads->InterstitialReady(), c.interstitial) << c.preset;
      EXPECT_EQ(ads->BannerReady(), c.banner) << c.preset;
    }
    // These two presets never bring the SDK up, so the wait has to end without it, and no load may
    // be sent to an SDK that has not started.
    const bool sdkStarts =
        std::string(c.preset) != "init-fail" && std::string(c.preset) != "never-answers";
    EXPECT_EQ(ads->Initialized(), sdkStarts) << c.preset;
    if (!sdkStarts) {
      EXPECT_EQ(s.JournalCount("Load Rewarded"), 0) << c.preset;
    }
  }
  // The slow SDK's ads arrive after the wait.
  engine::World w;
  SimulatedAdSdk& slow = AdSettings::CreateAdLayer(w, Named("slow"), nullptr, {});
  AdControls::Instance()->Initialize();
  // 1440 steps, or 12 s, which is well past the 7 s wait.
  for (int f = 0; f < 120 * 12; ++f) w.StepFrame();
  EXPECT_TRUE(AdControls::Instance()->RewardedVideoReady());
  EXPECT_TRUE(slow.IsInterstitialReady());
}

TEST_F(AdsTest, AnswersComeAFrameLaterAtTheEarliest) {
  AdSdkPreset preset = Named("always-fill");
  // With both delays at zero, only the step boundary is left between a request and its answer. The
  // start is answered in the first step and the load it triggers in the second, so callers can
  // rely on no callback running inside their own request.
  preset.startSeconds = 0.0;
  preset.rewarded.seconds = 0.0;
  Start(preset);
  EXPECT_FALSE(controls->Initialized());  // Start answered nothing yet
  world.StepFrame();
  EXPECT_TRUE(controls->Initialized());
  EXPECT_FALSE(controls->RewardedVideoReady());  // its load went out in that frame
  world.StepFrame();
  EXPECT_TRUE(controls->RewardedVideoReady());
}

// Failed loads retry twice in a row, every kind, the banner too; then the
// kind settles and the start-up wait is over.
TEST_F(AdsTest, FailedLoadsRetryTwiceThenSettle) {
  Start(Named("no-fill"));
  EXPECT_LE(StartupWait(), 2.5);
  EXPECT_TRUE(controls->Done());
  EXPECT_EQ(controls->Steps, 0);
  for (const char* kind : {"Load Banner", "Load Interstitial", "Load Rewarded"}) {
    // Three journal entries are the first load and its two retries.
    EXPECT_EQ(sdk->JournalCount(kind), 3) << kind;
  }
  Run(5.0);
  EXPECT_EQ(sdk->JournalCount("Load Rewarded"), 3);  // no retry without end
}

// Loads go out only for a kind switched on and not already requested.
TEST_F(AdsTest, LoadsNeedTheSwitchOnAndNoneOutstanding) {
  Managers::AdEnvironment environment;
  environment.interstitialEnabled = false;
  environment.bannerEnabled = false;
  // Must come before Start(), because the loads go out by themselves once the SDK is up and would
  // otherwise use the default switches.
  AdManager::SetEnvironment(environment);
  AdSdkPreset preset = Named("always-fill");
  preset.rewarded.seconds = 3.0;
  Start(preset);
  // The load alone takes 3 s, which leaves 0.75 s for the SDK's start and the rounding up to whole
  // polls.
  EXPECT_LE(StartupWait(), 3.75);  // only the rewarded kind was waited for
  Run(0.5);
  AdManager* manager = AdManager::Instance();
  EXPECT_FALSE(manager->LoadInterstitial());
  EXPECT_FALSE(manager->LoadBanner());
  EXPECT_FALSE(manager->LoadRewardedVideo());  // loaded and not yet shown
  EXPECT_EQ(sdk->JournalCount("Load Interstitial"), 0);
  EXPECT_EQ(sdk->JournalCount("Load Banner"), 0);
  EXPECT_EQ(sdk->JournalCount("Load Rewarded"), 1);
}

// --- Remote values ---------------------------------------------------------------

TEST_F(AdsTest, RemoteValuesAreTakenOnlyWhenTheyAreSensibleNumbers) {
  // A null value means that the key is left out of the remote values, which shows the default of
  // 2.
  struct Case {
    nlohmann::json value;
    float continueDelay;
  };
  // 3.9 is cut to 3 and 0 is a valid delay. The text "4", the negative number and 4000 are refused
  // and leave the default of 2 in place. The cut belongs to this value alone: the other delay
  // below keeps its fraction, 45.5.
  for (const Case& c : {Case{3.9, 3.0f}, Case{nullptr, 2.0f}, Case{"4", 2.0f}, Case{-1.0, 2.0f},
                        Case{4000.0, 2.0f}, Case{0.0, 0.0f}}) {
    engine::World w;
    AdSdkPreset preset = Named("always-fill");
    if (!c.value.is_null()) preset.remote["continueButtonDelay"] = c.value;
    preset.remote["interstitialAfterRewardedDelay"] = 45.5;
    preset.remote["noInternetPopup"] = true;
    SimulatedAdSdk& s = AdSettings::CreateAdLayer(w, preset, nullptr, {});
    AdControls* ads = AdControls::Instance();
    ads->Initialize();
    s.DeliverAll();
    EXPECT_EQ(ads->ContinueButtonDelay, c.continueDelay) << c.value.dump();
    EXPECT_EQ(ads->InterstitialAfterRewardedDelay, 45.5f);
    EXPECT_TRUE(ads->NoInternetPopup);
  }
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Warning, "continueButtonDelay"));
}

// --- Shows -----------------------------------------------------------------------

TEST_F(AdsTest, ARewardedAdWatchedToTheEndPaysOnceAndLoadsTheNext) {
  Start(Named("rewarded-only"));
  StartupWait();
  ASSERT_TRUE(controls->RewardedVideoReady());
  int successes = 0, failures = 0;
  std::vector<bool> announced;
  AdControls::RewardedReadyStatusChanged.Add([&](bool ready) { announced.push_back(ready); });
  // The second callback is not purely a failure report. It also runs when the ad closes after a
  // reward, which is why one full viewing ends with one success and one "failure" below.
  controls->ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(sdk->Showing(), AdType::Rewarded);
  Run(1.0);
  EXPECT_EQ(pause.pauses, 1);
  EXPECT_FALSE(sdk->PressClose());  // the countdown runs
  // With the second before it, 5.1 s of the ad have run and the close button answers.
  Run(4.1);
  EXPECT_TRUE(sdk->PressClose());
  Run(0.1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(pause.resumes, 1);
  // The start-up load and the one sent after the close.
  EXPECT_EQ(sdk->JournalCount("Load Rewarded"), 2);
  EXPECT_FALSE(announced.empty());
  Run(1.0);
  EXPECT_TRUE(controls->RewardedVideoReady());
}

TEST_F(AdsTest, ASkippedRewardedAdAndAnAdNotLoadedPayNothing) {
  Start(Named("rewarded-only"));
  int successes = 0, failures = 0;
  controls->ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; });  // none loaded yet
  // With nothing loaded the refusal comes inside the call itself, before any step of the world.
  // The skipped ad below adds the second failure.
  EXPECT_EQ(failures, 1);
  StartupWait();
  controls->ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; });
  Run(2.0);
  EXPECT_TRUE(sdk->PressSkip());
  Run(0.1);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 2);
  EXPECT_FALSE(sdk->Showing().has_value());
}

TEST_F(AdsTest, AnInterstitialClosesAfterTwoSecondsAndReloads) {
  Start(Named("always-fill"));
  StartupWait();
  ASSERT_TRUE(controls->InterstitialReady());
  controls->ShowInterstitial();
  Run(1.0);
  EXPECT_FALSE(sdk->PressClose());
  // 2.1 s in all since the show began, just past the two seconds during which closing is refused.
  Run(1.1);
  EXPECT_TRUE(sdk->PressClose());
  Run(1.0);
  EXPECT_EQ(pause.pauses, 1);
  EXPECT_EQ(pause.resumes, 1);
  EXPECT_EQ(sdk->JournalCount("Load Interstitial"), 2);
  EXPECT_TRUE(controls->InterstitialReady());
}

// The banner switched on before it loads shows once it is ready; switched
// off it goes.
TEST_F(AdsTest, TheBannerShowsOnceLoadedWhileSwitchedOn) {
  Start(Named("always-fill"));
  // Only records the wish, since no banner is loaded yet. The ready banner is then put on screen
  // without a further call, and the second toggle takes it off.
  controls->ToggleBannerAd();
  EXPECT_FALSE(sdk->BannerOnScreen());
  StartupWait();
  EXPECT_TRUE(controls->BannerReady());
  EXPECT_TRUE(sdk->BannerOnScreen());
  controls->ToggleBannerAd();
  EXPECT_FALSE(sdk->BannerOnScreen());
  EXPECT_EQ(sdk->JournalCount("HideBanner"), 1);
}

TEST_F(AdsTest, AFailedBannerLeavesTheRequestsSoItsRetriesLoad) {
  Start(Named("no-fill"));
  Run(3.0);
  EXPECT_EQ(sdk->JournalCount("Load Banner"), 3);
  // A failed load must clear the request mark. If it stayed set, LoadBanner() would return false,
  // as it does for an ad still outstanding, and the retries could not go out.
  EXPECT_FALSE(AdManager::Instance()->Requested(AdType::Banner));
  EXPECT_TRUE(AdManager::Instance()->LoadBanner());  // a later request is sent again
}

// --- Connectivity ----------------------------------------------------------------

TEST_F(AdsTest, OfflineAnnouncesNothingReadyAndTheReturnAsksForTheMissingAds) {
  bool online = false;
  engine::CallbackList<> changed;
  Managers::AdEnvironment environment;
  // Reads the local by reference, so setting `online` later is enough for the next query to see
  // it. The change itself is announced separately through `changed`.
  environment.online = [&] { return online; };
  environment.stateChanged = &changed;
  AdManager::SetEnvironment(environment);
  Start(Named("rewarded-only"));
  // Offline from the start: nothing is sent, and the wait ends once the SDK started.
  EXPECT_LE(StartupWait(), 1.0);
  EXPECT_EQ(sdk->JournalCount("Load Rewarded"), 0);

  std::vector<bool> rewarded, interstitial, banner;
  AdControls::RewardedReadyStatusChanged.Add([&](bool r) { rewarded.push_back(r); });
  AdControls::InterstitialReadyStatusChanged.Add([&](bool r) { interstitial.push_back(r); });
  AdControls::BannerReadyStatusChanged.Add([&](bool r) { banner.push_back(r); });
  // The state has not changed, yet each kind announces false exactly once, including the two this
  // preset does not fill.
  changed.Invoke();  // still offline
  EXPECT_EQ(rewarded, std::vector<bool>{false});
  EXPECT_EQ(interstitial, std::vector<bool>{false});
  EXPECT_EQ(banner, std::vector<bool>{false});

  online = true;
  changed.Invoke();
  // The missing load goes out within Invoke(), before any step. Its answer still needs the run
  // that follows.
  EXPECT_EQ(sdk->JournalCount("Load Rewarded"), 1);
  Run(1.0);
  EXPECT_TRUE(controls->RewardedVideoReady());
  // Only the last announcement is checked, so repeated ones in between are allowed.
  EXPECT_EQ(rewarded.back(), true);
}

}  // namespace
}  // namespace AdTests
