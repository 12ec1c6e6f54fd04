#pragma once
// `sniper events`: prints the analytics event log of the data folder
// ("events.jsonl", the older "events.jsonl.1" first), one event a line:
//   2027-01-01T06:40:00.123Z  attribution  trackEvent  {"event":"level1_start","token":"7czc4r"}
// A line that is not such an event is skipped with a warning on standard
// error naming its file and line. No log at all: a note, exit status 0.
// `sniper notifications` lists the notification plan the same way.

#include <cstdio>
#include <filesystem>

namespace CLI {
class App;
}

namespace app {

// Adds the `events` subcommand; it sets `requested`.
void AddEventsCommand(CLI::App& cli, bool& requested);
// Adds the `notifications` subcommand; it sets `requested`.
void AddNotificationsCommand(CLI::App& cli, bool& requested);
// `sniper notifications`: the plan kept in `folder` ("notifications.json"),
// one notification a line: due time (local), key, title, body.
int PrintNotificationPlan(const std::filesystem::path& folder, std::FILE* out, std::FILE* err);

// Prints the log kept in `folder` to `out`, warnings to `err`; returns the exit status.
int PrintEventLog(const std::filesystem::path& folder, std::FILE* out, std::FILE* err);

}  // namespace app
