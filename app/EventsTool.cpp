/*
 * Adds two subcommands to the command line and prints what they ask for from the data folder: the
 * recorded analytics events and the notification plan. Parsing only sets the caller's flags; the
 * printing functions are separate calls that take the folder and the output streams. Bad event
 * lines cost a warning each, whereas a plan that cannot be read ends with status 1.
 */
#include "EventsTool.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "services/analytics/EventLog.h"
#include "services/notifications/NotificationManager.h"

namespace app {
namespace {

// Prints one file's events; returns whether the file exists.
bool PrintFile(const std::filesystem::path& path, std::FILE* out, std::FILE* err) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Blank lines are passed over without a warning but still counted, so the numbers in warnings
    // match the file.
    if (line.empty()) continue;
    // With exceptions switched off, a malformed line, such as one cut short, comes back as a
    // discarded value instead of ending the listing.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    // The object test has to come before the value() calls, which throw on other JSON types. A
    // missing field yields null, which fails is_string().
    const bool usable = !event.is_discarded() && event.is_object() &&
                        event.value("time", nlohmann::json()).is_string() &&
                        event.value("sdk", nlohmann::json()).is_string() &&
                        event.value("call", nlohmann::json()).is_string();
    if (!usable) {
      fmt::print(err, "sniper events: warning: {}:{} is not an event; skipped\n", path.string(),
                 number);
      continue;
    }
    const std::string params = event.contains("params") ? event["params"].dump() : "{}";
    fmt::print(out, "{}  {}  {}  {}\n", event["time"].get<std::string>(),
               event["sdk"].get<std::string>(), event["call"].get<std::string>(), params);
  }
  return true;
}

}  // namespace

// The callback keeps a reference to `requested`, so the flag has to live until the command line
// has been parsed.
void AddEventsCommand(CLI::App& cli, bool& requested) {
  CLI::App* events = cli.add_subcommand(
      "events", "Print the analytics events the game recorded in its data folder (--data-dir)");
  // Lets options the subcommand does not know, such as --data-dir, be matched by the parent
  // command when written after it.
  events->fallthrough();
  events->callback([&requested] { requested = true; });
}

void AddNotificationsCommand(CLI::App& cli, bool& requested) {
  CLI::App* plan = cli.add_subcommand(
      "notifications", "List the notification plan kept in the data folder (--data-dir)");
  plan->fallthrough();
  plan->callback([&requested] { requested = true; });
}

int PrintNotificationPlan(const std::filesystem::path& folder, std::FILE* out, std::FILE* err) {
  using Notifications::NotificationManager;
  std::string error;
  const auto plan =
      NotificationManager::ReadPlan(folder / std::string(NotificationManager::kPlanFile), error);
  if (!plan) {
    fmt::print(err, "sniper notifications: {}\n", error);
    return 1;
  }
  for (const auto& n : *plan) {
    char due[32];
    // The text takes 19 characters for a four-digit year, plus the terminator, so it fits the
    // buffer.
    std::strftime(due, sizeof due, "%Y-%m-%d %H:%M:%S", &n.due);
    fmt::print(out, "{}  {}  {}  {}  {}\n", due, n.key, Notifications::ToString(n.state), n.title,
               n.body);
  }
  return 0;
}

int PrintEventLog(const std::filesystem::path& folder, std::FILE* out, std::FILE* err) {
  const std::filesystem::path current = folder / std::string(Analytics::EventLog::kFileName);
  std::filesystem::path older = current;
  // Appends to the file name itself; the /= operator would name an entry inside a folder instead.
  older += ".1";
  // Both calls are made before the results are combined, since joining them with || would skip the
  // current log whenever the older one exists.
  const bool hadOlder = PrintFile(older, out, err);
  const bool hadCurrent = PrintFile(current, out, err);
  if (!hadOlder && !hadCurrent) {
    fmt::print(err, "sniper events: no events recorded in {}\n", folder.string());
  }
  return 0;
}

}  // namespace app
