#pragma once
// The game's re-engagement plan: up to seven local notifications, a first
// one two hours after the plan first runs (only when it runs between 05:00
// and 21:59 local time), then at 19:00 one, two, seven, fourteen,
// twenty-one and twenty-eight days later. Each entry's key is written to the
// preference store before it is scheduled, so each is scheduled at most once
// per install however often the plan runs. A text is "title,body[,...]"; an
// empty one skips its entry (its key unwritten); one without a comma is all
// title with an empty body.
//
// Times are local, broken down (std::tm), so the plan is the same whatever
// the machine's zone; Dorvel turns them into the due times it keeps.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class IPreferenceStore;
}

namespace Notifications {

struct NotificationTexts {
  bool LocalNotificationsEnabled = true;
  // LocalNotification0 ... LocalNotification6 (LocalNotification7 is unused).
  std::vector<std::string> LocalNotification;
};

// What became of a notification of the plan: waiting for its time, shown
// on the desktop, or dropped unshown (it fell due while the player was in
// the game, or the game was closed for more than a day past it).
enum class DeliveryState { Pending, Shown, Expired };

std::string_view ToString(DeliveryState state);

struct ScheduledNotification {
  std::string key;
  std::string title;
  std::string body;
  std::tm due{};  // local time
  DeliveryState state = DeliveryState::Pending;
};

class NotificationManager {
 public:
  // The text split at every comma; nullopt for an empty text.
  static std::optional<std::vector<std::string>> ParseNotification(std::string_view rawText);

  // Runs the plan at local time `now`: writes the key of every entry it
  // schedules to `store` and returns them, in order. Switched off: one
  // error line, nothing scheduled.
  static std::vector<ScheduledNotification> ScheduleLocalNotifications(
      const NotificationTexts& texts, const std::tm& now, engine::IPreferenceStore& store);

  // The plan kept in the data folder ("notifications.json"): a JSON list of
  // {"key", "title", "body", "due", "state"} (due as local
  // "YYYY-MM-DDTHH:MM:SS"; state "pending", "shown" or "expired", pending
  // when missing).
  static constexpr std::string_view kPlanFile = "notifications.json";
  // Writes the whole plan (replacing the file in one step); false when it
  // cannot be written.
  static bool WritePlan(const std::filesystem::path& file,
                        const std::vector<ScheduledNotification>& plan);
  // The plan file's entries; nullopt with `error` set when it cannot be read.
  static std::optional<std::vector<ScheduledNotification>> ReadPlan(
      const std::filesystem::path& file, std::string& error);
};

}  // namespace Notifications
