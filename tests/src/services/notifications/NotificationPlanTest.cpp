// The re-engagement plan: which entries a run schedules, when, and that a
// key once written is never scheduled again.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "services/notifications/NotificationManager.h"

namespace {

using Notifications::NotificationManager;
using Notifications::NotificationTexts;

// The tests plan notifications for a chosen local time and compare the entries, their due times
// and the keys written to an in-memory store. A key is written when its entry is scheduled, so
// reusing one store for two calls stands for two runs of the game. Entries that were skipped leave
// no key and can still be scheduled by the later run.
std::tm Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  std::mktime(&t);
  return t;
}

std::string Text(const std::tm& t) {
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &t);
  return out;
}

NotificationTexts AllTexts() {
  NotificationTexts texts;
  // The position of a text ties it to its entry: text 2, for example, belongs to day3PrefKey.
  for (int i = 0; i < 7; ++i)
    texts.LocalNotification.push_back("Title" + std::to_string(i) + ",Body" + std::to_string(i));
  return texts;
}

TEST(NotificationPlan, AMorningRunSchedulesAllSevenAtTheirTimes) {
  engine::MemoryPreferenceStore store;
  const auto plan = NotificationManager::ScheduleLocalNotifications(
      AllTexts(), Local(2027, 3, 10, 8, 15, 20), store);
  // The first entry is due two hours after the run, 08:15:20 giving 10:15:20. The rest are due at
  // 19:00:00, here 1, 2, 7, 14, 21 and 28 days after the run's date.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"firstTimeLaunchPrefKey", "2027-03-10 10:15:20"},
      {"day1PrefKey", "2027-03-11 19:00:00"},
      {"day3PrefKey", "2027-03-12 19:00:00"},
      {"day7PrefKey", "2027-03-17 19:00:00"},
      {"day14PrefKey", "2027-03-24 19:00:00"},
      {"day21PrefKey", "2027-03-31 19:00:00"},
      {"day28PrefKey", "2027-04-07 19:00:00"}};
  ASSERT_EQ(plan.size(), expected.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    EXPECT_EQ(plan[i].key, expected[i].first);
    EXPECT_EQ(Text(plan[i].due), expected[i].second) << plan[i].key;
    EXPECT_TRUE(store.HasKey(plan[i].key));
  }
  EXPECT_EQ(plan[2].title, "Title2");
  EXPECT_EQ(plan[2].body, "Body2");
  // A second run schedules nothing whose key exists.
  EXPECT_TRUE(NotificationManager::ScheduleLocalNotifications(AllTexts(),
                                                              Local(2027, 3, 11, 9, 0, 0), store)
                  .empty());
}

TEST(NotificationPlan, ALateRunSkipsTheFirstLaunchEntryUntilADaytimeRun) {
  engine::MemoryPreferenceStore store;
  NotificationTexts first = AllTexts();
  const auto night =
      NotificationManager::ScheduleLocalNotifications(first, Local(2027, 3, 10, 22, 30, 0), store);
  // Two hours after 22:30 would be 00:30, so the first-launch entry is left out and the other six
  // are planned. Its key stays unwritten, which lets the run at 10:00 plan it for 12:00.
  EXPECT_EQ(night.size(), 6u);
  EXPECT_FALSE(store.HasKey("firstTimeLaunchPrefKey"));
  const auto next =
      NotificationManager::ScheduleLocalNotifications(first, Local(2027, 3, 11, 10, 0, 0), store);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(Text(next[0].due), "2027-03-11 12:00:00");
}

TEST(NotificationPlan, TextsAreSplitAtCommasAndAnEmptyOneWaitsForALaterRun) {
  engine::MemoryPreferenceStore store;
  NotificationTexts texts = AllTexts();
  // The first piece is the title and the second the body, with its leading space kept. Further
  // pieces are dropped.
  texts.LocalNotification[1] = "Hurry!, Tap to fight!, unused";
  texts.LocalNotification[3] = "";
  texts.LocalNotification[4] = "Only a title";
  const auto plan =
      NotificationManager::ScheduleLocalNotifications(texts, Local(2027, 3, 10, 12, 0, 0), store);
  ASSERT_EQ(plan.size(), 6u);
  EXPECT_EQ(plan[1].title, "Hurry!");
  EXPECT_EQ(plan[1].body, " Tap to fight!");
  // The empty text removed day7PrefKey from the plan, so the day 14 entry moves up to index 3.
  EXPECT_EQ(plan[3].key, "day14PrefKey");
  EXPECT_EQ(plan[3].title, "Only a title");
  EXPECT_EQ(plan[3].body, "");
  EXPECT_FALSE(store.HasKey("day7PrefKey"));
  texts.LocalNotification[3] = "Back,Again";
  const auto later =
      NotificationManager::ScheduleLocalNotifications(texts, Local(2027, 3, 12, 12, 0, 0), store);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].key, "day7PrefKey");
}

TEST(NotificationPlan, SwitchedOffItLogsOnceAndWritesNoKey) {
  engine::MemoryPreferenceStore store;
  NotificationTexts texts = AllTexts();
  texts.LocalNotificationsEnabled = false;
  engine::LogCapture log;
  EXPECT_TRUE(
      NotificationManager::ScheduleLocalNotifications(texts, Local(2027, 3, 10, 12, 0, 0), store)
          .empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LocalNotifications are disabled"));
  // With no key written, a later run with notifications enabled can still schedule the entry.
  EXPECT_FALSE(store.HasKey("day1PrefKey"));
}

}  // namespace
