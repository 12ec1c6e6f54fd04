#pragma once
// Shows a notification on the desktop through the freedesktop notification
// service (org.freedesktop.Notifications on the D-Bus session bus). Each
// notification is one run of "gdbus call ... Notify" with the title and the
// body as arguments of their own (no shell), each written as a quoted
// GVariant string so no text can be read as another type or argument.
//
// Sending never blocks: the call's outcome is collected by Poll(). When
// there is no session bus, gdbus cannot be started, or no service answers,
// one log line says so (once per notifier) and the notification is lost;
// nothing else happens.
//
// The program is started through a spawn function, replaceable in tests.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IDesktopNotifier.h"
#include "engine/platform/Process.h"

namespace engine {

class DesktopNotifier final : public IDesktopNotifier {
 public:
  using SpawnFunction = std::function<SpawnResult(const std::vector<std::string>& args)>;

  // `appName` is shown as the sender, `icon` names the application's icon.
  DesktopNotifier(std::string appName, std::string icon, SpawnFunction spawn = SpawnQuietly);
  ~DesktopNotifier() override;
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Hands the notification to the bus; false (after the one log line) when
  // it could not even be sent: no session bus, or gdbus cannot be started.
  bool Notify(std::string_view title, std::string_view body) override;

  // Collects finished calls; a call that failed logs the unavailable line,
  // once.
  void Poll() override { Collect(false); }
  // Collects finished calls, waiting for the running ones when `wait`.
  void Collect(bool wait);

  // True once a call, a start or the bus has failed (the line was logged).
  bool ReportedUnavailable() const { return reported_; }

  // The argument vector of one Notify call (gdbus first).
  std::vector<std::string> NotifyArguments(std::string_view title, std::string_view body) const;

  // `text` as a GVariant text-format string literal: double quotes, with
  // backslash, quote and control characters escaped.
  static std::string QuotedString(std::string_view text);

  // Whether a session bus can be reached: DBUS_SESSION_BUS_ADDRESS is set,
  // or the user's bus socket exists under XDG_RUNTIME_DIR. Without one,
  // nothing is started (gdbus would otherwise try to launch a bus).
  static bool SessionBusPresent();

  static SpawnResult SpawnQuietly(const std::vector<std::string>& args);

 private:
  void ReportUnavailable(std::string_view why);

  std::string appName_;
  std::string icon_;
  SpawnFunction spawn_;
  std::vector<pid_t> running_;
  bool reported_ = false;
};

}  // namespace engine
