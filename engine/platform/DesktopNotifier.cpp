/*
 * Sends desktop notifications by running gdbus once per message, without waiting for it. Notify
 * checks for a session bus, builds the argument vector, starts the child through spawn_ and keeps
 * its pid in running_; Collect later reaps these children and drops the finished ones. A missing
 * bus, a failed start and a failed child all end in ReportUnavailable, which logs once for the
 * notifier's life by way of reported_.
 */
#include "engine/platform/DesktopNotifier.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr const char* kNotifyProgram = "gdbus";
// How long one call may wait for the service's answer, in seconds.
constexpr const char* kCallTimeout = "5";
// How long the desktop shows the notification, in milliseconds.
constexpr const char* kShownFor = "int32 8000";

}  // namespace

DesktopNotifier::DesktopNotifier(std::string appName, std::string icon, SpawnFunction spawn)
    : appName_(std::move(appName)), icon_(std::move(icon)), spawn_(std::move(spawn)) {}

DesktopNotifier::~DesktopNotifier() {
  // Calls still running are left to finish on their own; the finished ones
  // are collected.
  std::erase_if(running_, [](pid_t pid) { return ReapChild(pid, false) != ChildState::Running; });
}

SpawnResult DesktopNotifier::SpawnQuietly(const std::vector<std::string>& args) {
  return SpawnProgram(args, ChildOutput::Discard);
}

std::string DesktopNotifier::QuotedString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Unsigned, because a UTF-8 byte such as 0xc3 would be negative in a signed char and pass the
    // < 0x20 test; as it is, such bytes go through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += fmt::format("\\u{:04x}", byte);
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

bool DesktopNotifier::SessionBusPresent() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return false;
  struct stat info {};
  const std::string socket = std::string(runtime) + "/bus";
  // A plain file or folder named bus does not count; stat must find a socket.
  return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

std::vector<std::string> DesktopNotifier::NotifyArguments(std::string_view title,
                                                          std::string_view body) const {
  // Notify(app_name s, replaces_id u, app_icon s, summary s, body s,
  //        actions as, hints a{sv}, expire_timeout i), every argument typed
  // so gdbus reads it the same with or without the service's description.
  return {kNotifyProgram,
          "call",
          "--session",
          "--timeout",
          kCallTimeout,
          "--dest",
          "org.freedesktop.Notifications",
          "--object-path",
          "/org/freedesktop/Notifications",
          "--method",
          "org.freedesktop.Notifications.Notify",
          QuotedString(appName_),
          "uint32 0",
          QuotedString(icon_),
          QuotedString(title),
          QuotedString(body),
          "@as []",
          "@a{sv} {}",
          kShownFor};
}

bool DesktopNotifier::Notify(std::string_view title, std::string_view body) {
  // Reaps earlier children first, so finished ones do not pile up in running_ even if nobody calls
  // Poll between notifications.
  Poll();
  if (!SessionBusPresent()) {
    ReportUnavailable("there is no session bus");
    return false;
  }
  const SpawnResult result = spawn_(NotifyArguments(title, body));
  if (result.error != 0) {
    ReportUnavailable(
        fmt::format("{} cannot be started: {}", kNotifyProgram, std::strerror(result.error)));
    return false;
  }
  // Only a real child's pid is kept: waitpid gives 0 and negative values other meanings, -1 being
  // any child of the process.
  if (result.pid > 0) running_.push_back(result.pid);
  return true;
}

void DesktopNotifier::Collect(bool wait) {
  std::erase_if(running_, [&](pid_t pid) {
    const ChildState state = ReapChild(pid, wait);
    // A failed child is reported and still removed from the list; only a running one stays for the
    // next call.
    if (state == ChildState::Failed) ReportUnavailable("no notification service answered");
    return state != ChildState::Running;
  });
}

void DesktopNotifier::ReportUnavailable(std::string_view why) {
  if (reported_) return;
  reported_ = true;
  Log::Warningf("[DesktopNotifier]: desktop notifications are unavailable ({}); they are not shown",
                why);
}

}  // namespace engine
