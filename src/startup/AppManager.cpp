/*
 * Loads the application settings from an encrypted-style store into memory, watches the connection
 * and saves the store when the app pauses or quits. Initialize finds the world's environment,
 * opens the store and fills settings_ key by key, falling back to defaults. Once started, a
 * routine checks reachability about once a second and passes the result to SetState, which raises
 * StateChanged only on a real change. Saving depends on config_, which stays null when there is no
 * environment.
 */
#include "startup/AppManager.h"

#include <fmt/format.h>

#include "startup/AppConstants.h"
#include "startup/AppEnvironment.h"
#include "core/EngineExtensions.h"
#include "core/Utilities.h"
#include "engine/log/Log.h"

// Sections: start-up, connectivity, application lifecycle.

namespace Managers {
namespace {

using Enumerations::AppState;
using Extensions::EngineExtensions;
namespace Keys = ProjectConstants::AppConstants;

// A null world gives a null environment, so callers have a single case to test.
AppEnvironment* FindEnvironment(engine::World* world) {
  return world != nullptr ? world->GetService<AppEnvironment>() : nullptr;
}

engine::IReachability* FindReachability(engine::World* world) {
  AppEnvironment* environment = FindEnvironment(world);
  return environment != nullptr ? environment->Reachability() : nullptr;
}

}  // namespace

// --- Start-up -----------------------------------------------------------------------

void AppManager::Initialize() {
  Veldmark::Core::Utilities::Print(this, "Application manager initialized");
  // Reset before the environment is looked up, so the early return below leaves defaults and not
  // values from a previous start.
  settings_ = Models::AppSettings{};
  AppEnvironment* environment = FindEnvironment(&GetWorld());
  if (environment == nullptr) {
    // Drops a store left from an earlier start; SaveConfig then does nothing.
    config_.reset();
    EngineExtensions::LogError(*this,
                               "no application environment is installed; the settings keep their "
                               "defaults and are not saved");
    return;
  }
  // A copy, so that setting this world's main-thread queue does not alter the environment's own
  // context. The queue must be set before the store is opened with it.
  Persistence::StashContext context = environment->SettingsStore();
  context.mainThread = &GetWorld().GetMainThreadQueue();
  config_ = Persistence::Stash::PersistentPath(context, "AppSettings", &AppManager::OnStashError);

  // A fresh object supplies the fallback for each key, so the default values are defined in
  // AppSettings alone.
  const Models::AppSettings defaults;
  Models::AppSettings& s = settings_;
  s.BannerAdEnabled = ReadSetting(Keys::Banner_Ads_Enabled, defaults.BannerAdEnabled);
  s.RewardedAdEnabled = ReadSetting(Keys::Rewarded_Ads_Enabled, defaults.RewardedAdEnabled);
  s.InterstitialAdEnabled =
      ReadSetting(Keys::Interstitial_Ads_Enabled, defaults.InterstitialAdEnabled);
  s.LocalNotificationsEnabled =
      ReadSetting(Keys::localNotificationsEnabled, defaults.LocalNotificationsEnabled);
  s.LocalNotification0 = ReadSetting(Keys::localNotification0, defaults.LocalNotification0);
  s.LocalNotification1 = ReadSetting(Keys::localNotification1, defaults.LocalNotification1);
  s.LocalNotification2 = ReadSetting(Keys::localNotification2, defaults.LocalNotification2);
  s.LocalNotification3 = ReadSetting(Keys::localNotification3, defaults.LocalNotification3);
  s.LocalNotification4 = ReadSetting(Keys::localNotification4, defaults.LocalNotification4);
  s.LocalNotification5 = ReadSetting(Keys::localNotification5, defaults.LocalNotification5);
  s.LocalNotification6 = ReadSetting(Keys::localNotification6, defaults.LocalNotification6);
  s.LocalNotification7 = ReadSetting(Keys::localNotification7, defaults.LocalNotification7);
  s.LatestVersion = ReadSetting(Keys::latestVersion, defaults.LatestVersion);
  s.ForceUpdate = ReadSetting(Keys::forceUpdate, defaults.ForceUpdate);
}

template <Persistence::StashReadable T>
T AppManager::ReadSetting(std::string_view key, T defaultValue) const {
  // Needs config_ to be set, which Initialize ensures before its first read. An error affects this
  // one key: it is logged with what was stored and what was wanted, and the other settings still
  // load.
  auto value = config_->Get<T>(key, defaultValue);
  if (value) return std::move(value).Value();
  EngineExtensions::LogWarning(
      *this, fmt::format("the setting \"{}\" holds {} where {} belongs; using its default", key,
                         value.Error().stored, value.Error().wanted));
  return defaultValue;
}

// Drops the store without calling Save; until the next Initialize, SaveConfig has nothing to
// write.
void AppManager::ResetStatics() {
  config_.reset();
  settings_ = Models::AppSettings{};
}

void AppManager::OnStashError(Persistence::StashError error) {
  engine::Log::Info(Persistence::ToString(error));
}

// --- Connectivity ---------------------------------------------------------------------

void AppManager::SetState(AppState state) {
  // The check runs every second, so without this test listeners would be called each time.
  if (state == state_) return;
  // Stored before the event, so a listener that reads the state sees the new one.
  state_ = state;
  StateChanged.Invoke();
}

void AppManager::CheckNetworkState() {
  // The flag limits the warning to one, although this method runs again every second.
  if (!warnedNoReachability_ && FindReachability(&GetWorld()) == nullptr) {
    warnedNoReachability_ = true;
    EngineExtensions::LogWarning(*this, "no reachability is installed; the state stays ONLINE");
  }
  SetState(IsHaveInternetConnection() ? AppState::ONLINE : AppState::OFFLINE);
}

// A missing world, environment or reachability counts as connected; only an installed reachability
// that reports something other than Reachable gives false.
bool AppManager::IsHaveInternetConnection() {
  const engine::IReachability* reachability = FindReachability(engine::World::Current());
  return reachability == nullptr ||
         reachability->Current() == engine::NetworkReachability::Reachable;
}

void AppManager::OnStarted() {
  StartRoutine(C_CheckNetworkState());
}

engine::Routine AppManager::C_CheckNetworkState() {
  for (;;) {
    // The wait comes first, so the first check runs about a second after the start. It also hands
    // control back on each pass; without it the endless loop would never return.
    co_await engine::WaitRealSeconds{1.0f};
    CheckNetworkState();
  }
}

// --- Application lifecycle ------------------------------------------------------------------

void AppManager::OnAppPaused(bool paused) {
  // Saves on entering the pause only; resuming writes nothing.
  if (paused) SaveConfig();
}

void AppManager::OnAppQuitting() {
  SaveConfig();
}

void AppManager::SaveConfig() {
  // An unchanged table is written again; failures reach OnStashError.
  if (config_) config_->Save();
}

}  // namespace Managers
