#pragma once
// The messaging component: it owns the local-notification manager with the
// game's one channel, schedules the plan's notifications into it, and logs
// their delivery and expiry; the push-messaging hooks are kept for the
// handlers' sake (the desktop has no push service).
//
// The local-notification manager, `GameNotificationManager`, keeps the
// scheduled notifications in the data folder's plan file and delivers each
// when it falls due:
// - while the game runs in the background (its window unfocused or
//   minimised), on the desktop;
// - while the player is in the game, not at all: the notification's aim,
//   bringing the player back, is met; it is marked expired;
// - while the game was closed, at the next start, on the desktop, when it is
//   less than a day late; later than that it is marked expired.
// Each is delivered or dropped once: its state is written to the plan file.
// Without a desktop (the headless runtime) nothing is delivered and the plan
// is left as it is; one log line says so.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Component.h"
#include "engine/platform/IDesktopNotifier.h"
#include "services/notifications/NotificationManager.h"

namespace Notifications {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

class GameNotificationManager final : public engine::Component {
 public:
  // How late a notification due while the game was closed may still be shown.
  static constexpr std::chrono::hours kLatestCatchUp{24};

  // Loads the plan from `planFile` (none yet: an empty plan) and, with a
  // desktop, delivers or drops what fell due while the game was closed.
  void Initialize(std::vector<NotificationChannel> channels, std::filesystem::path planFile,
                  std::unique_ptr<engine::IDesktopNotifier> desktop);
  // Adds one notification to the plan and writes the plan file.
  void Schedule(ScheduledNotification notification);
  // Forgets notifications already shown on the desktop (there are none to
  // take back from a desktop run by another program: a stand-in).
  void DismissAllNotifications() {}

  // Delivered and expired handlers, called as each notification is settled.
  std::function<void(const ScheduledNotification&)> delivered;
  std::function<void(const ScheduledNotification&)> expired;
  // The current time; replaceable in tests.
  std::function<std::time_t()> now = [] { return std::time(nullptr); };

  const std::vector<ScheduledNotification>& Plan() const { return plan_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  bool HasDesktop() const { return desktop_ != nullptr; }
  // Whether the game is in front (focused and not minimised).
  bool InFront() const { return focused_ && !minimised_; }

  // Settles every pending notification due by now (called once a second
  // from the frame; tests call it directly).
  void DeliverDue();

  void EachFrame() override;
  void OnFocus(bool focused) override { focused_ = focused; }
  void OnAppPaused(bool paused) override { minimised_ = paused; }

 private:
  // `atStart`: the game was closed when it fell due.
  void Settle(ScheduledNotification& notification, std::time_t nowTime, bool atStart);
  void Save();

  std::vector<NotificationChannel> channels_;
  std::filesystem::path planFile_;
  std::unique_ptr<engine::IDesktopNotifier> desktop_;
  std::vector<ScheduledNotification> plan_;
  std::time_t lastCheck_ = 0;
  bool focused_ = true;
  bool minimised_ = false;
};

class Dorvel final : public Veldmark::Core::SingletonBehaviour<Dorvel> {
 public:
  // The local-notification manager of this object, created on first use.
  engine::Ref<GameNotificationManager> notificationManager;

  // Where the plan is kept and what shows it; set before the first
  // scheduling. No desktop: nothing is shown (one log line).
  std::filesystem::path planFile;
  std::function<std::unique_ptr<engine::IDesktopNotifier>()> makeDesktop;

  // Subscribes the push-messaging handlers; with a plan file, creates the
  // manager at once, so notifications due while the game was closed are
  // settled at start.
  void Initialize();

  void ScheduleNotification(std::chrono::seconds delay, std::string_view title,
                            std::string_view msg);
  // `key` names the plan entry (empty for notifications outside the plan).
  void ScheduleNotification(const std::tm& localTime, std::string_view title, std::string_view msg,
                            std::string_view key = {});
  // "Hello" / "Hope you are well." one minute ahead.
  void TestNotification();

  void OnTokenReceived(std::string_view sender, std::string_view token);
  void OnMessageReceived(std::string_view sender, std::string_view message);

 private:
  GameNotificationManager& Manager();
};

}  // namespace Notifications
