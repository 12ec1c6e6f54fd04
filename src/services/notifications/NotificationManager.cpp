/*
 * Decides which notifications of a fixed plan to schedule, and converts the plan between memory
 * and a JSON file. Scheduling walks the table in order, pairs entry i with text i, and uses the
 * preference store as its memory of what was scheduled before. Reading and writing share one local
 * time format without a zone, and both use ToString for the state names, so a written plan reads
 * back with the same states.
 */
#include "services/notifications/NotificationManager.h"

#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/IPreferenceStore.h"

namespace Notifications {
namespace {

struct Entry {
  const char* key;
  int days;  // 0: the first-launch entry, two hours after the call
};

// The position selects the text, so reordering rows changes which message goes out when. The days
// value sets the date, not the number in the key: day3PrefKey falls two days ahead. Keys are
// stored on the player's machine, so a renamed key would be scheduled again.
constexpr Entry kPlan[] = {
    {"firstTimeLaunchPrefKey", 0}, {"day1PrefKey", 1},   {"day3PrefKey", 2},  {"day7PrefKey", 7},
    {"day14PrefKey", 14},          {"day21PrefKey", 21}, {"day28PrefKey", 28}};

// `now` moved by whole days and hours, normalised (month ends, zone changes).
std::tm Shifted(std::tm time, int days, int hours) {
  // Fields may leave their range here; mktime carries them over. 31 January plus one day is day
  // 32, which becomes 1 February. The -1 has the summer-time flag worked out for the new date,
  // keeping the wall-clock hour.
  time.tm_mday += days;
  time.tm_hour += hours;
  time.tm_isdst = -1;
  std::mktime(&time);
  return time;
}

std::string LocalText(const std::tm& t) {
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%S", &t);
  return out;
}

std::optional<std::tm> ParseLocal(const std::string& text) {
  std::tm t{};
  std::istringstream in(text);
  in >> std::get_time(&t, "%Y-%m-%dT%H:%M:%S");
  // An empty text fails here too, which is how ReadPlan notices a missing due time.
  if (in.fail()) return std::nullopt;
  t.tm_isdst = -1;
  std::mktime(&t);
  return t;
}

}  // namespace

std::string_view ToString(DeliveryState state) {
  switch (state) {
    case DeliveryState::Pending: return "pending";
    case DeliveryState::Shown: return "shown";
    case DeliveryState::Expired: return "expired";
  }
  // Reached only by a value outside the enumerators.
  return "pending";
}

std::optional<std::vector<std::string>> NotificationManager::ParseNotification(
    std::string_view rawText) {
  if (rawText.empty()) return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = rawText.find(',', start);
    // For the last part comma is npos, and substr cuts the oversized length at the end of the
    // text. "Hi,Come back" gives "Hi" and "Come back"; "Hi," gives "Hi" and an empty part.
    parts.emplace_back(rawText.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::vector<ScheduledNotification> NotificationManager::ScheduleLocalNotifications(
    const NotificationTexts& texts, const std::tm& now, engine::IPreferenceStore& store) {
  std::vector<ScheduledNotification> scheduled;
  if (!texts.LocalNotificationsEnabled) {
    engine::Log::Error("[NotificationManager]: LocalNotifications are disabled");
    return scheduled;
  }
  for (std::size_t i = 0; i < std::size(kPlan); ++i) {
    const Entry& entry = kPlan[i];
    // Only the key's presence counts, not its value. It is written after the checks below have
    // passed, so an entry skipped for its text or the hour gets another chance at the next run.
    if (store.HasKey(entry.key)) continue;
    // A list shorter than the plan behaves as if the remaining texts were empty.
    const std::string raw = i < texts.LocalNotification.size() ? texts.LocalNotification[i] : "";
    const auto parts = ParseNotification(raw);
    if (!parts) continue;
    std::tm due{};
    if (entry.days == 0) {
      // Both bounds are included: 21:59 passes and is due at 23:59, while 22:00 and 04:59 are
      // skipped.
      if (now.tm_hour < 5 || now.tm_hour > 21) continue;
      due = Shifted(now, 0, 2);
    } else {
      due = Shifted(now, entry.days, 0);
      due.tm_hour = 19;
      due.tm_min = 0;
      due.tm_sec = 0;
      // Setting the hour by hand can leave the summer-time flag wrong on a day when the clocks
      // change, so a shift by nothing normalises again. From 31 January 10:15, a one-day entry
      // ends at 1 February 19:00:00.
      due = Shifted(due, 0, 0);
    }
    store.SetInt(entry.key, 0);
    // A text without a comma is all title (an empty body).
    scheduled.push_back({entry.key, (*parts)[0], parts->size() > 1 ? (*parts)[1] : "", due});
  }
  return scheduled;
}

// All or nothing: one bad entry rejects the whole file, so the caller never gets part of a plan.
std::optional<std::vector<ScheduledNotification>> NotificationManager::ReadPlan(
    const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "no plan at " + file.string();
    return std::nullopt;
  }
  // With exceptions off, malformed JSON comes back as a discarded value, tested next.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_array()) {
    error = file.string() + " is not a list";
    return std::nullopt;
  }
  std::vector<ScheduledNotification> plan;
  for (const nlohmann::json& entry : root) {
    const auto text = [&](const char* key) {
      // An entry that is not an object, or a field that is missing or not a string, reads as empty
      // text.
      auto it = entry.is_object() ? entry.find(key) : entry.end();
      return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::optional<std::tm> due = ParseLocal(text("due"));
    // The key is empty for notifications scheduled outside the plan.
    if (!due) {
      error = file.string() + " has an entry without a due time";
      return std::nullopt;
    }
    const std::string state = text("state");
    DeliveryState delivery = DeliveryState::Pending;
    if (state == ToString(DeliveryState::Shown)) {
      delivery = DeliveryState::Shown;
    } else if (state == ToString(DeliveryState::Expired)) {
      delivery = DeliveryState::Expired;
    } else if (!state.empty() && state != ToString(DeliveryState::Pending)) {
      error = file.string() + " has an entry of unknown state \"" + state + "\"";
      return std::nullopt;
    }
    plan.push_back({text("key"), text("title"), text("body"), *due, delivery});
  }
  return plan;
}

bool NotificationManager::WritePlan(const std::filesystem::path& file,
                                    const std::vector<ScheduledNotification>& plan) {
  nlohmann::json root = nlohmann::json::array();
  for (const ScheduledNotification& n : plan) {
    root.push_back({{"key", n.key},
                    {"title", n.title},
                    {"body", n.body},
                    {"due", LocalText(n.due)},
                    {"state", ToString(n.state)}});
  }
  // Written beside the target so that the rename stays within one folder and swaps the plan in
  // whole; the inner block closes the stream before the rename.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!out) return false;
  }
  std::error_code failed;
  std::filesystem::rename(temporary, file, failed);
  return !failed;
}

}  // namespace Notifications
