// The analytics layer: the event table, the facade's recording stand-ins
// and its event log, the level events, the consent request (scripted and
// over a loopback server) and the crash-report keys.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/ScriptedWebRequests.h"
#include "engine/platform/WebRequests.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "platform/TestHttpServer.h"
#include "services/ads/AdZetHelpers.h"
#include "services/analytics/AdjustZetControl.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsFB.h"
#include "services/analytics/AnalyticsZet.h"
#include "services/analytics/AnalyticsZetEvents.h"
#include "services/analytics/CrashlyticsUtility.h"
#include "services/analytics/EventLog.h"
#include "support/TempFolder.h"

namespace AnalyticsTests {
namespace {

using Analytics::AnalyticsZet;
using Analytics::AnalyticsZetEvents;
using Controls::AdjustZetControl;
using Controls::AnalyticControl;

// The tests drive the analytics objects in a small engine world and judge them by what they leave
// behind: the facade's event log, a file of one JSON object per line, plus captured log lines and
// stored flags. AnalyticsWorld builds the facade on in-memory preferences, and ConsentFlow adds
// scripted web replies and a popup the test closes itself. Level events are held until the
// facade's Initialize, which a test calls directly or reaches through the consent step of
// AnalyticControl. Web replies come through the world's main thread queue, so tests that wait for
// one step frames first.
std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& path) {
  std::vector<nlohmann::json> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) events.push_back(nlohmann::json::parse(line));
  return events;
}

// level1_complete stands twice with different codes, so a lookup shows which entry won. If parsing
// fails, the expectation reports it and an empty table is returned, so the fixture constructor can
// go on without reading an empty optional.
AnalyticsZetEvents Table() {
  std::string error;
  auto table = AnalyticsZetEvents::Parse(R"({
    "adjustEvents": [
      {"Name": "level1_complete", "eventCodeIOS": "i1", "eventCodeAndroid": "old111"},
      {"Name": "level1_start", "eventCodeIOS": "i2", "eventCodeAndroid": "st0001"},
      {"Name": "level1_complete", "eventCodeIOS": "i3", "eventCodeAndroid": "cm0001"}
    ],
    "adjustClickEvents": [{"Name": "Banner_Click", "eventCodeAndroid": "bc0001"}]
  })",
                                         error);
  EXPECT_TRUE(table.has_value()) << error;
  return table.value_or(AnalyticsZetEvents{});
}

// Ordinary and click events are separate lookups with separate texts for a missing name:
// Banner_Click exists only in the click list, so GetEventCode must not find it, and the reverse
// holds for level1_start.
TEST(AnalyticsZetEvents, TheLastEntryOfANameWinsAndMissingNamesGiveTheNotFoundTexts) {
  const AnalyticsZetEvents table = Table();
  EXPECT_EQ(table.GetEventCode("level1_complete"), "cm0001");
  EXPECT_EQ(table.GetEventCode("level1_start"), "st0001");
  EXPECT_EQ(table.GetEventCode("Banner_Click"), "No Event Found!");
  EXPECT_EQ(table.GetClickEventCode("Banner_Click"), "bc0001");
  EXPECT_EQ(table.GetClickEventCode("level1_start"), "No other Event Found!");
}

TEST(AnalyticsZetEvents, ATableThatIsNotOneIsRefusedNamingTheEntry) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The index in a message counts from zero and names the entry that failed: in the last case
  // entry 0 is well formed, so the error must say [1]. An absent Name and a Name of the wrong type
  // have different texts.
  const Case cases[] = {
      {"[1]", "not a JSON object"},
      {"{\"adjustEvents\": 3}", "\"adjustEvents\" is not a list"},
      {"{\"adjustEvents\": [{\"eventCodeAndroid\": \"x\"}]}", "adjustEvents[0] has no Name"},
      {"{\"adjustClickEvents\": [{\"Name\": \"a\"}, {\"Name\": 7}]}",
       "adjustClickEvents[1].Name is not a text"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnalyticsZetEvents::Parse(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(AnalyticsZetEvents, TheShippedTableNamesEveryLevelEventOfTheFirstLevels) {
  std::string error;
  auto table =
      AnalyticsZetEvents::Read(SNIPER_CONTENT_DIR "/analytics/AnalyticsZetEvents.json", error);
  ASSERT_TRUE(table.has_value()) << error;
  // Levels count from zero but event names from one, so 0, 13 and 99 ask for levels 1, 14 and 100.
  // With four states that makes twelve names, each of which must have a code in the table.
  for (const char* state : {"start", "complete", "fail", "restart"}) {
    for (int level : {0, 13, 99}) {
      const std::string name = AdjustZetControl::LevelEventName(state, level);
      EXPECT_NE(table->GetEventCode(name), AnalyticsZetEvents::kNoEvent) << name;
    }
  }
}

// Members are destroyed in reverse order, so the world and its components go before the
// preferences and the temporary folder they work with. Keep folder and prefs declared above world.
class AnalyticsWorld : public ::testing::Test {
 protected:
  AnalyticsWorld() {
    // The helpers are static and are given the address of a member of this fixture, so the
    // destructor installs null before that member is gone.
    AdSettings::AdZetHelpers::Install(&prefs);
    zet = world.CreateObject("AnalyticsZet")->AddComponent<AnalyticsZet>();
    zet->eventLog = std::make_shared<Analytics::EventLog>(EventFile());
    // The control gets the small table above instead of shipped content, so the tests can expect
    // exact codes.
    AdjustZetControl::Instance()->adjustZetEvents = Table();
  }
  ~AnalyticsWorld() override { AdSettings::AdZetHelpers::Install(nullptr); }

  std::filesystem::path EventFile() const { return folder.File("events.jsonl"); }
  std::vector<nlohmann::json> Events() const { return ReadEvents(EventFile()); }
  // The file is read again on every use, so a result is a snapshot of the moment and later calls
  // need a new one. Matches keep the file's order, which is why tests can index the first and
  // second call.
  std::vector<nlohmann::json> Calls(std::string_view call) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& e : Events()) {
      // Every logged line has to carry a "call" member, because operator[] on a const JSON object
      // does not check for a missing key.
      if (e["call"] == call) found.push_back(e);
    }
    return found;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.StepFrame();
  }

  engine::testing::TempFolder folder;
  engine::MemoryPreferenceStore prefs;
  engine::World world;
  AnalyticsZet* zet = nullptr;
};

TEST_F(AnalyticsWorld, LevelEventsAreHeldUntilStartThenRecordedWithTheirNameAndCode) {
  AdjustZetControl* control = AdjustZetControl::Instance();
  control->TriggerLevelEvent("start", 0);
  // Stepping frames before Initialize shows that the event is really held, and is not merely
  // waiting for the next frame.
  Frames(2);
  EXPECT_TRUE(Calls("trackEvent").empty());  // consent not settled yet

  zet->Initialize();
  control->TriggerLevelEvent("complete", 0);
  Frames(2);
  const auto tracked = Calls("trackEvent");
  // The held event and the one triggered after the start are both recorded, in the order they were
  // triggered: level1_start first, then level1_complete.
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[0]["sdk"], "attribution");
  EXPECT_EQ(tracked[0]["params"]["event"], "level1_start");
  EXPECT_EQ(tracked[0]["params"]["token"], "st0001");
  EXPECT_EQ(tracked[1]["params"]["event"], "level1_complete");
  EXPECT_EQ(tracked[1]["params"]["token"], "cm0001");
  EXPECT_TRUE(tracked[1]["time"].is_string());
  EXPECT_EQ(Calls("start").size(), 1u);
}

TEST_F(AnalyticsWorld, AnUnknownEventNameIsLoggedAndNotSent) {
  zet->Initialize();
  // The capture begins after Initialize, so the lines checked below come from the two triggers and
  // not from the start.
  engine::LogCapture log;
  // Level 41 becomes level42_fail, a name the small table lacks.
  AdjustZetControl::Instance()->TriggerLevelEvent("fail", 41);
  AdjustZetControl::Instance()->SetClickEvent("Nope_Click");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Event Found!: level42_fail; not sent"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "click:  Nope_Click"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No other Event Found!: Nope_Click"));
  EXPECT_TRUE(Calls("trackEvent").empty());
}

TEST_F(AnalyticsWorld, RevenueIsTheEcpmOverOneHundredThousandInDollars) {
  zet->Initialize();
  // The name is looked up in the click list, giving bc0001, and the amount is divided by 100000:
  // 250000 becomes 2.5.
  AdjustZetControl::Instance()->AdjustRevenueEvent("Banner_Click", 250000);
  zet->AdjustRevenueEvent("", 250000);  // an empty token sends nothing
  zet->OnDeeplink("sniper://offer");
  const auto tracked = Calls("trackEvent");
  // Three calls leave two records. An empty token stops a revenue event, but the deep link is
  // recorded with an empty token and carries its address in the callback parameters.
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[0]["params"]["token"], "bc0001");
  EXPECT_DOUBLE_EQ(tracked[0]["params"]["revenue"].get<double>(), 2.5);
  EXPECT_EQ(tracked[0]["params"]["currency"], "USD");
  EXPECT_EQ(tracked[1]["params"]["token"], "");
  EXPECT_EQ(tracked[1]["params"]["callbackParameters"]["deeplink"], "sniper://offer");
}

TEST_F(AnalyticsWorld, AdvertiserTrackingFollowsTheStoredConsentAndResumeRestartsTheSocialService) {
  // Consent has to be stored before Initialize, because the start reads it to set advertiser
  // tracking.
  AdSettings::AdZetHelpers::SetAdConsent(true);
  zet->Initialize();
  ASSERT_EQ(Calls("setAdvertiserTracking").size(), 1u);
  EXPECT_EQ(Calls("setAdvertiserTracking")[0]["params"]["enabled"], true);

  zet->OnAppPaused(true);
  // The one activateApp counted here comes from Initialize.
  EXPECT_EQ(Calls("activateApp").size(), 1u);  // pausing does nothing
  AdSettings::AdZetHelpers::SetAdConsent(false);
  zet->OnAppPaused(false);
  // Resuming activates the service again and reads the consent afresh, so the change made during
  // the pause shows up as a second record with enabled false.
  ASSERT_EQ(Calls("activateApp").size(), 2u);
  EXPECT_EQ(Calls("setAdvertiserTracking")[1]["params"]["enabled"], false);
}

TEST_F(AnalyticsWorld, ASecondFacadeDestroysItself) {
  engine::SceneObject* second = world.CreateObject("Second");
  second->AddComponent<AnalyticsZet>();
  // The second component is counted only after a frame has run, and the first must still be the
  // instance.
  Frames(1);
  EXPECT_EQ(AnalyticsZet::Instance(), zet);
  EXPECT_EQ(world.FindObjectsOfType<AnalyticsZet>().size(), 1u);
}

TEST_F(AnalyticsWorld, TheAdvertisingIdIsATraceLineOnly) {
  Analytics::TrackedEventReport report;
  // The id is set in the report for both callbacks, so its absence from the first log is down to
  // the trace switch being off.
  report.adid = "device-1234";
  report.eventToken = "st0001";
  report.willRetry = true;
  {
    engine::LogCapture log;
    zet->EventFailureCallback(report);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Event tracking failed!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "EventToken: st0001"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "WillRetry: True"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "device-1234"));
  }
  engine::Log::SetTraceEnabled(true);
  engine::LogCapture traced;
  zet->EventSuccessCallback(report);
  // The switch is global, so it is turned off right after the call and does not leak into later
  // tests.
  engine::Log::SetTraceEnabled(false);
  EXPECT_TRUE(traced.Contains(engine::LogLevel::Info, "Adid: device-1234"));
}

TEST_F(AnalyticsWorld, TheSocialServiceHidingTheGameKeepsAPopupsPause) {
  auto* social = world.CreateObject("Social")->AddComponent<Analytics::AnalyticsFB>();
  bool popupPause = false;
  // The lambda reads popupPause by reference, so changing the variable later changes the answer
  // the component gets.
  social->gamePaused = [&] { return popupPause; };
  // The argument says whether the game is visible: false stops time with a factor of 0, and true
  // restores it to 1 unless gamePaused answers true.
  social->OnHideUnity(false);
  EXPECT_EQ(world.GetTime().PauseFactor(), 0.0f);
  social->OnHideUnity(true);
  EXPECT_EQ(world.GetTime().PauseFactor(), 1.0f);
  popupPause = true;
  social->OnHideUnity(false);
  social->OnHideUnity(true);
  // With a popup still pausing the game, becoming visible again must leave the factor at 0.
  EXPECT_EQ(world.GetTime().PauseFactor(), 0.0f);
}

// --- Consent ---------------------------------------------------------------------------------

engine::WebResponse Reply(engine::WebOutcome outcome, long status, std::string body) {
  engine::WebResponse response;
  response.outcome = outcome;
  response.status = status;
  response.body = std::move(body);
  // Every outcome but Success gets an error text, such as "failed: 500" for status 500. The body
  // is kept either way, so a failed reply can still carry well-formed JSON.
  if (outcome != engine::WebOutcome::Success) response.error = "failed: " + std::to_string(status);
  return response;
}

TEST(ConsentReply, OnlyAnObjectWithABooleanOrWithoutTheMemberIsUsed) {
  using engine::WebOutcome;
  struct Case {
    engine::WebResponse response;
    // An empty value means the reply must be refused, which differs from false: "{}" is a usable
    // reply that says no.
    std::optional<bool> applies;
  };
  const Case cases[] = {
      {Reply(WebOutcome::Success, 200, R"({"is_request_in_eea_or_unknown": true})"), true},
      {Reply(WebOutcome::Success, 200, R"({"is_request_in_eea_or_unknown": false})"), false},
      {Reply(WebOutcome::Success, 200, "{}"), false},
      {Reply(WebOutcome::Success, 200, "<html>busy</html>"), std::nullopt},
      {Reply(WebOutcome::Success, 200, "[true]"), std::nullopt},
      {Reply(WebOutcome::Success, 200, R"({"is_request_in_eea_or_unknown": "true"})"),
       std::nullopt},
      {Reply(WebOutcome::HttpError, 500, R"({"is_request_in_eea_or_unknown": true})"),
       std::nullopt},
      {Reply(WebOutcome::Timeout, 0, ""), std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto reply = AnalyticControl::ReadReply(c.response, error);
    // This must hold before the branch below, since *c.applies may be read only when both sides
    // have a value.
    ASSERT_EQ(reply.has_value(), c.applies.has_value()) << c.response.body;
    if (reply) {
      EXPECT_EQ(reply->is_request_in_eea_or_unknown, *c.applies) << c.response.body;
    } else {
      EXPECT_FALSE(error.empty()) << c.response.body;
    }
  }
}

class ConsentFlow : public AnalyticsWorld {
 protected:
  // Scripted replies use the world's own main thread queue, which is why the tests step frames
  // after Initialize before looking at the result.
  ConsentFlow() : scripted(world.GetMainThreadQueue()) {
    control = AnalyticControl::Instance();
    control->consent.endpoint = "https://ads.example/consent";
    control->webRequests = &scripted;
    control->showConsentPopup = [this](std::function<void()> closed) {
      ++popups;
      closePopup = std::move(closed);
    };
  }
  // The address must equal the endpoint set in the constructor for the reply to match the request.
  // Tests call this before Initialize.
  void Answer(std::string body) {
    scripted.Answer(engine::WebMethod::Get, "https://ads.example/consent",
                    Reply(engine::WebOutcome::Success, 200, std::move(body)));
  }

  engine::ScriptedWebRequests scripted;
  AnalyticControl* control = nullptr;
  int popups = 0;
  std::function<void()> closePopup;
};

TEST_F(ConsentFlow, AConsentRegionWithoutAStoredAnswerHoldsTheStepUntilThePopupCloses) {
  Answer(R"({"is_request_in_eea_or_unknown": true})");
  engine::LogCapture log;
  control->Initialize();
  Frames(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GDPR Consent from google: True"));
  EXPECT_TRUE(AdSettings::AdZetHelpers::IsGDPRApplicable());
  EXPECT_EQ(popups, 1);
  EXPECT_FALSE(control->Initialized);
  EXPECT_FALSE(zet->initialized);                // nothing tracked before consent is settled
  // Consent is stored before the popup closes, because closing it starts the facade at once, and
  // that start reads the flag. In the other order the tracking record below would not see the
  // agreement.
  AdSettings::AdZetHelpers::SetAdConsent(true);  // as the popup's agree button does
  closePopup();
  EXPECT_TRUE(control->Initialized);
  EXPECT_TRUE(zet->initialized);
  EXPECT_EQ(Calls("setAdvertiserTracking")[0]["params"]["enabled"], true);
}

TEST_F(ConsentFlow, AStoredAnswerOrAnEmptyObjectOpensNoPopup) {
  // The flag starts as true so that the test can see "{}" overwrite it with false. With the region
  // flag cleared, the step ends without a popup.
  AdSettings::AdZetHelpers::SetIsGDPRApplicable(true);
  Answer("{}");
  control->Initialize();
  Frames(3);
  EXPECT_FALSE(AdSettings::AdZetHelpers::IsGDPRApplicable());
  EXPECT_EQ(popups, 0);
  EXPECT_TRUE(control->Initialized);
}

TEST_F(ConsentFlow, WithoutAnEndpointNothingIsAsked) {
  control->consent.endpoint.clear();
  engine::LogCapture log;
  control->Initialize();
  // No frame is stepped here: without an endpoint the step is finished by the time Initialize
  // returns.
  EXPECT_TRUE(control->Initialized);
  EXPECT_TRUE(scripted.Sent().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "not in a consent region"));
}

// The real web requests against a loopback server, for every kind of answer.
TEST_F(AnalyticsWorld, EveryLoopbackAnswerEndsTheStepAndOnlyAUsableOneChangesTheFlags) {
  engine::testing::TestHttpServer server;
  server.Route("/true", 200, R"({"is_request_in_eea_or_unknown": true})");
  server.Route("/false", 200, R"({"is_request_in_eea_or_unknown": false})");
  server.Route("/empty", 200, "{}");
  server.Route("/text", 200, "not json");
  server.Route("/number", 200, R"({"is_request_in_eea_or_unknown": 1})");
  server.Route("/error", 503, R"({"is_request_in_eea_or_unknown": true})");
  struct Case {
    const char* path;
    bool before;  // the stored flag before the request
    bool after;   // and after it
    bool errorLogged;
  };
  // The starting flag is chosen so a wrong result shows: /true starts from false and /false from
  // true. Refused answers must leave the flag as it was, so /error stays false although its body
  // says true. /silent has no route set above and must end as an error too.
  const Case cases[] = {
      {"/true", false, true, false},   {"/false", true, false, false},
      {"/empty", true, false, false},  {"/text", true, true, true},
      {"/number", false, false, true}, {"/error", false, false, true},
      {"/silent", true, true, true},
  };
  engine::WebRequests requests(world.GetMainThreadQueue(), "sniper-test");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    AdSettings::AdZetHelpers::SetIsGDPRApplicable(c.before);
    AdSettings::AdZetHelpers::SetAdConsent(false);  // an answer is stored: no popup
    // Initialized is what the loop below waits for, so each case needs a new control. The frame
    // lets the old one go before Instance() is asked again.
    world.Destroy(&AnalyticControl::Instance()->Object());
    Frames(1);
    AnalyticControl* control = AnalyticControl::Instance();
    control->consent.endpoint = server.Url(c.path);
    // This is far below the five-second limit of the loop, so a request without an answer ends by
    // its own timeout and not by the test giving up.
    control->consent.timeout = std::chrono::milliseconds(300);
    control->webRequests = &requests;
    engine::LogCapture log;
    control->Initialize();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Real requests take real time and hand their result to the main thread queue, so frames are
    // stepped until the step ends. The time limit keeps a step that never ends from hanging the
    // run.
    while (!control->Initialized && std::chrono::steady_clock::now() < until) {
      world.StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(control->Initialized);
    EXPECT_EQ(AdSettings::AdZetHelpers::IsGDPRApplicable(), c.after);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.errorLogged);
  }
}

TEST(CrashlyticsUtility, EachHookKeepsItsValueUnderItsKey) {
  using Utilities::CrashlyticsUtility;
  // The values are static and outlive a test, so they are cleared before and after.
  CrashlyticsUtility::ClearValues();
  engine::LogCapture log;
  CrashlyticsUtility::SetInvalidWeaponIdRecovered(true);
  CrashlyticsUtility::SetPreviouslySelectedWeapon("0");
  CrashlyticsUtility::SetCurrentlySelectedWeapon("7");
  CrashlyticsUtility::SetLastSpawnedWeaponId("100");
  CrashlyticsUtility::SetLastPlayedLevel(12);
  // Flags and numbers are kept as text, and the first hook's key differs from its function name.
  // The whole map is compared, so an extra key fails as well as a missing one.
  const std::map<std::string, std::string, std::less<>> expected{
      {"PlayerInitializeRecovered", "true"},
      {"PreviouslySelectedWeapon", "0"},
      {"CurrentlySelectedWeapon", "7"},
      {"LastSpawnedWeaponId", "100"},
      {"LastPlayedLevel", "12"}};
  EXPECT_EQ(CrashlyticsUtility::Values(), expected);
  CrashlyticsUtility::ClearValues();
}

}  // namespace
}  // namespace AnalyticsTests
