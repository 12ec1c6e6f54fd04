/*
 * Keeps a list of timed notifications and settles each one once as shown or expired. Dorvel
 * creates the manager on first use and passes requests to it; the manager appends them to its plan
 * and saves. Due entries are then settled from two places, the catch-up in Initialize and the
 * once-a-second check in EachFrame, and both go through Settle. The handlers must be in place
 * before the manager's Initialize, because the catch-up may already call them.
 */
#include "services/notifications/Dorvel.h"

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Notifications {
namespace {

// Works on a copy because mktime rewrites its argument. A tm_isdst of -1 lets the library decide
// whether summer time applies on that date, so a stale flag cannot move the due time by an hour.
std::time_t TimeOf(std::tm local) {
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace

void GameNotificationManager::Initialize(std::vector<NotificationChannel> channels,
                                         std::filesystem::path planFile,
                                         std::unique_ptr<engine::IDesktopNotifier> desktop) {
  channels_ = std::move(channels);
  planFile_ = std::move(planFile);
  desktop_ = std::move(desktop);
  plan_.clear();
  if (std::filesystem::exists(planFile_)) {
    std::string error;
    if (auto kept = NotificationManager::ReadPlan(planFile_, error)) {
      plan_ = std::move(*kept);
    } else {
      // The plan stays empty after a failed read, and the next Save replaces the unreadable file.
      Extensions::EngineExtensions::LogWarning(*this, error + "; starting it again");
    }
  }
  if (!desktop_) {
    Extensions::EngineExtensions::Log(
        *this, "this run has no desktop (headless): notifications are kept, not shown");
    // Returns before the catch-up, so overdue entries stay Pending and a later run with a desktop
    // can still settle them.
    return;
  }
  const std::time_t nowTime = now();
  bool changed = false;
  for (ScheduledNotification& n : plan_) {
    if (n.state != DeliveryState::Pending || TimeOf(n.due) > nowTime) continue;
    Settle(n, nowTime, true);
    changed = true;
  }
  if (changed) Save();
  lastCheck_ = nowTime;
}

void GameNotificationManager::Schedule(ScheduledNotification notification) {
  plan_.push_back(std::move(notification));
  Save();
}

// Needs a desktop; both callers check for one first. At start the lateness decides: an entry due
// at 19:00 is shown up to 23 h 59 min 59 s later and expires at exactly 24 h. During play only
// InFront() counts. A failed Notify also ends as Expired, so it is not tried again. The handlers
// run inside a loop over plan_, so they must not schedule: growing the vector would invalidate
// that loop.
void GameNotificationManager::Settle(ScheduledNotification& n, std::time_t nowTime, bool atStart) {
  const auto late = std::chrono::seconds(nowTime - TimeOf(n.due));
  const bool show = atStart ? late < kLatestCatchUp : !InFront();
  if (show && desktop_->Notify(n.title, n.body)) {
    n.state = DeliveryState::Shown;
    if (delivered) delivered(n);
    return;
  }
  n.state = DeliveryState::Expired;
  if (expired) expired(n);
}

void GameNotificationManager::DeliverDue() {
  if (!desktop_) return;
  desktop_->Poll();
  const std::time_t nowTime = now();
  lastCheck_ = nowTime;
  bool changed = false;
  for (ScheduledNotification& n : plan_) {
    if (n.state != DeliveryState::Pending || TimeOf(n.due) > nowTime) continue;
    Settle(n, nowTime, false);
    changed = true;
  }
  // One write covers every entry settled in this pass; a pass that settles nothing leaves the file
  // alone.
  if (changed) Save();
}

void GameNotificationManager::EachFrame() {
  if (!desktop_ || now() - lastCheck_ < 1) return;
  DeliverDue();
}

void GameNotificationManager::Save() {
  // Without a path the plan lives in memory only.
  if (planFile_.empty()) return;
  if (!NotificationManager::WritePlan(planFile_, plan_)) {
    Extensions::EngineExtensions::LogError(*this, "cannot write " + planFile_.string());
  }
}

void Dorvel::Initialize() {
  // The desktop has no push-messaging service: OnTokenReceived and
  // OnMessageReceived are called by nothing but tests.
  if (!planFile.empty()) Manager();
}

GameNotificationManager& Dorvel::Manager() {
  if (GameNotificationManager* manager = notificationManager.Get()) return *manager;
  Extensions::EngineExtensions::Log(*this, "GameNotificationManager added");
  std::vector<NotificationChannel> channels{
      {"ch01", "Default Game Channel", "Generic notifications"}};
  // The order matters: the reference is stored and both handlers are set before Initialize, whose
  // catch-up can already deliver or expire entries. The handlers hold a raw pointer to this
  // Dorvel, so it must be alive whenever the manager settles something.
  GameNotificationManager* manager = Object().AddComponent<GameNotificationManager>();
  notificationManager = manager;
  manager->delivered = [this](const ScheduledNotification& n) {
    Extensions::EngineExtensions::Log(*this, "Local Notification Delivered: " + n.title);
  };
  manager->expired = [this](const ScheduledNotification& n) {
    Extensions::EngineExtensions::Log(*this, "Local Notification Expired: " + n.title);
  };
  manager->Initialize(std::move(channels), planFile, makeDesktop ? makeDesktop() : nullptr);
  manager->DismissAllNotifications();
  return *manager;
}

void Dorvel::ScheduleNotification(std::chrono::seconds delay, std::string_view title,
                                  std::string_view msg) {
  GameNotificationManager& manager = Manager();
  // Uses the manager's clock, so a replaced clock governs both scheduling and delivery.
  const std::time_t due = manager.now() + static_cast<std::time_t>(delay.count());
  std::tm local{};
  localtime_r(&due, &local);
  ScheduleNotification(local, title, msg);
}

void Dorvel::ScheduleNotification(const std::tm& localTime, std::string_view title,
                                  std::string_view msg, std::string_view key) {
  GameNotificationManager& manager = Manager();
  // The state is left out and so defaults to Pending. A time already past is accepted and settled
  // at the next check.
  manager.Schedule({std::string(key), std::string(title), std::string(msg), localTime});
  // The reschedule flag of the pending notification is always set.
  Extensions::EngineExtensions::Log(
      *this, fmt::format("Notification Scheduled: {} {} {}", title, msg, "True"));
}

void Dorvel::TestNotification() {
  ScheduleNotification(std::chrono::minutes(1), "Hello", "Hope you are well.");
}

void Dorvel::OnTokenReceived(std::string_view sender, std::string_view token) {
  (void)sender;
  (void)token;
}

void Dorvel::OnMessageReceived(std::string_view sender, std::string_view message) {
  (void)message;
  Extensions::EngineExtensions::Log(*this, "Received a new message from: " + std::string(sender));
}

}  // namespace Notifications
