#pragma once
// Shows a notification outside the game, on the desktop. Main thread only.

#include <string_view>

namespace engine {

class IDesktopNotifier {
 public:
  virtual ~IDesktopNotifier() = default;

  // Hands the notification on to be shown; false, after a log line, when it
  // could not be handed on. Never blocks on the desktop.
  virtual bool Notify(std::string_view title, std::string_view body) = 0;
  // Collects the outcome of notifications handed on earlier (called once a
  // frame or so); a failure is logged.
  virtual void Poll() = 0;
};

}  // namespace engine
