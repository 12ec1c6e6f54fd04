// Delivery of the plan's notifications: what falls due while the game runs
// in the background reaches the desktop, what falls due while the player is
// in the game is dropped, what fell due while the game was closed is shown
// at the next start only when less than a day late, and each is settled
// once, in the plan file too.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "services/notifications/Dorvel.h"

namespace {

using Notifications::DeliveryState;
using Notifications::Dorvel;
using Notifications::GameNotificationManager;
using Notifications::NotificationManager;

// The tests write a plan file, start a notification manager on a clock they control, and compare
// what reached a recording desktop with the state stored in the file. StartManager sets the clock
// and runs the delivery done at start, while later deliveries happen when a test moves the clock
// and calls DeliverDue. Reading the state back from disk shows that a settled entry stays settled
// for the next manager too. The last test goes through Dorvel instead, which makes its own manager
// and adds to the same kind of file.
struct Shown {
  std::string title;
  std::string body;
};

// The manager takes ownership of the notifier, so the notices go into a vector of the fixture,
// where the test can still read them. Returning true reports the notice as delivered.
class RecordingDesktop final : public engine::IDesktopNotifier {
 public:
  explicit RecordingDesktop(std::vector<Shown>& shown) : shown_(shown) {}
  bool Notify(std::string_view title, std::string_view body) override {
    shown_.push_back({std::string(title), std::string(body)});
    return true;
  }
  void Poll() override {}

 private:
  std::vector<Shown>& shown_;
};

// A fixed start time keeps the tests independent of the real clock. Due times are given as offsets
// from it.
constexpr std::time_t kStart = 1'900'000'000;

// Plan entries hold their due time as local calendar time, so the conversion uses the zone of the
// machine running the test.
std::tm LocalAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

class DorvelDelivery : public ::testing::Test {
 protected:
  DorvelDelivery() {
    // The folder is named after the running test, so tests do not share a plan, and it is emptied
    // first in case an earlier run left one behind.
    folder = std::filesystem::temp_directory_path() /
             (std::string("dorvel-test-") +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    planFile = folder / std::string(NotificationManager::kPlanFile);
  }
  ~DorvelDelivery() override { std::filesystem::remove_all(folder); }

  // A plan on disk with one entry due `fromStart` seconds after kStart.
  void WritePlanDue(std::time_t fromStart) {
    ASSERT_TRUE(NotificationManager::WritePlan(
        planFile, {{"day1PrefKey", "Come back", "The enemy waits", LocalAt(kStart + fromStart)}}));
  }

  // A manager started at kStart on the test's clock, with a recording
  // desktop or none.
  GameNotificationManager& StartManager(bool desktop) {
    clock = kStart;
    auto* manager = world.CreateObject("Notifications")->AddComponent<GameNotificationManager>();
    // The clock must be in place before Initialize, which already settles what is due. The lambda
    // reads the member each time, so a test moves time by assigning to clock.
    manager->now = [this] { return clock; };
    manager->Initialize({}, planFile,
                        desktop ? std::make_unique<RecordingDesktop>(shown) : nullptr);
    return *manager;
  }

  // Reads the first entry's state from disk, not from the manager. An unreadable plan is reported
  // as a failure and gives Pending, so the test can go on.
  DeliveryState StoredState() {
    std::string error;
    const auto plan = NotificationManager::ReadPlan(planFile, error);
    EXPECT_TRUE(plan) << error;
    return plan && !plan->empty() ? plan->front().state : DeliveryState::Pending;
  }

  std::filesystem::path folder;
  std::filesystem::path planFile;
  engine::World world;
  std::vector<Shown> shown;
  std::time_t clock = kStart;
};

TEST_F(DorvelDelivery, AtStartWhatFellDueWhileClosedIsShownOnlyWhenLessThanADayLate) {
  struct Case {
    const char* what;
    std::time_t due;  // seconds from the start
    bool shownOnDesktop;
    DeliveryState state;
  };
  // The limit is one day, 86400 seconds: 86340 seconds late is still shown, while 90000 seconds
  // late expires without a notice. An entry an hour ahead stays pending.
  const Case cases[] = {
      {"two hours late", -2 * 3600, true, DeliveryState::Shown},
      {"a minute short of a day late", -(24 * 3600 - 60), true, DeliveryState::Shown},
      {"a day and an hour late", -25 * 3600, false, DeliveryState::Expired},
      {"not yet due", 3600, false, DeliveryState::Pending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    // Writing the plan again replaces the entry the previous case settled.
    WritePlanDue(c.due);
    StartManager(true);
    ASSERT_EQ(shown.size(), c.shownOnDesktop ? 1u : 0u);
    if (c.shownOnDesktop) {
      EXPECT_EQ(shown[0].title, "Come back");
      EXPECT_EQ(shown[0].body, "The enemy waits");
    }
    EXPECT_EQ(StoredState(), c.state);
    // The next start settles nothing again.
    StartManager(true);
    // The list was not cleared, so a second notice from the new manager would raise the count to
    // 2.
    EXPECT_EQ(shown.size(), c.shownOnDesktop ? 1u : 0u);
  }
}

TEST_F(DorvelDelivery, WhileRunningOnlyTheBackgroundGameShowsWhatFallsDue) {
  enum class Window { InFront, Unfocused, Minimised };
  const std::pair<Window, DeliveryState> cases[] = {
      {Window::InFront, DeliveryState::Expired},
      {Window::Unfocused, DeliveryState::Shown},
      {Window::Minimised, DeliveryState::Shown},
  };
  for (const auto& [window, state] : cases) {
    SCOPED_TRACE(static_cast<int>(window));
    shown.clear();
    WritePlanDue(30);
    GameNotificationManager& manager = StartManager(true);
    // A manager told nothing about focus or pause counts as in front, so that case makes neither
    // call.
    if (window == Window::Unfocused) manager.OnFocus(false);
    if (window == Window::Minimised) manager.OnAppPaused(true);
    clock = kStart + 20;
    manager.DeliverDue();
    EXPECT_EQ(StoredState(), DeliveryState::Pending);  // not due yet
    // The entry is due at 30 seconds: the check at 20 must leave it pending, and this one at 31
    // must settle it as shown or expired.
    clock = kStart + 31;
    manager.DeliverDue();
    EXPECT_EQ(StoredState(), state);
    EXPECT_EQ(shown.size(), state == DeliveryState::Shown ? 1u : 0u);
    clock = kStart + 3600;
    manager.DeliverDue();
    EXPECT_EQ(shown.size(), state == DeliveryState::Shown ? 1u : 0u);  // once
  }
}

TEST_F(DorvelDelivery, WithoutADesktopThePlanIsKeptAsItIsAndOneLineSaysSo) {
  // An hour late is within the day, so with a desktop this entry would have been shown at the
  // start.
  WritePlanDue(-3600);
  engine::LogCapture log;
  GameNotificationManager& manager = StartManager(false);
  clock = kStart + 60;
  manager.DeliverDue();
  EXPECT_EQ(StoredState(), DeliveryState::Pending);
  EXPECT_TRUE(shown.empty());
  // The start and the later DeliverDue together may write only this one line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("no desktop"), std::string::npos);
}

TEST_F(DorvelDelivery, SchedulingAddsToThePlanFileThroughOneManagerOnTheGamesChannel) {
  Dorvel* dorvel = world.CreateObject("Dorvel")->AddComponent<Dorvel>();
  dorvel->planFile = planFile;
  engine::LogCapture log;
  // The two calls use both forms, a delay from now and a local calendar time with a key.
  dorvel->ScheduleNotification(std::chrono::hours(2), "Soldier", "Your rifle waits");
  dorvel->ScheduleNotification(LocalAt(kStart), "Later", "", "day3PrefKey");
  GameNotificationManager* manager = dorvel->notificationManager.Get();
  // The test never creates a manager; scheduling through Dorvel does.
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->Channels().size(), 1u);
  EXPECT_EQ(manager->Channels()[0].id, "ch01");
  EXPECT_EQ(manager->Channels()[0].name, "Default Game Channel");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "Notification Scheduled: Soldier Your rifle waits True"));
  std::size_t added = 0;
  for (const engine::LogLine& line : log.Lines()) {
    // The comparison adds 1 for each matching line, so a total of 1 shows that the second call
    // used the first call's manager.
    added += line.text.find("GameNotificationManager added") != std::string::npos;
  }
  EXPECT_EQ(added, 1u);
  std::string error;
  const auto plan = NotificationManager::ReadPlan(planFile, error);
  ASSERT_TRUE(plan) << error;
  ASSERT_EQ(plan->size(), 2u);
  EXPECT_EQ((*plan)[0].title, "Soldier");
  EXPECT_EQ((*plan)[1].key, "day3PrefKey");
  EXPECT_EQ((*plan)[1].state, DeliveryState::Pending);
}

}  // namespace
