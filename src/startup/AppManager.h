#pragma once
// The application-wide state that outlives scenes: the settings read once at
// start-up from the settings store "AppSettings", and the connectivity state.
//
// A MonoSingleton: the first Instance() finds or creates it. The settings
// store (Config) and the settings (Settings) are static, so they keep their
// values when the instance is replaced.
//
// Connectivity: from its first frame the manager checks the installed
// reachability (AppEnvironment) every second of real time; StateChanged is
// raised after the state changes. Any reachable network counts as ONLINE,
// whether or not it reaches the internet.
//
// The settings store is saved whenever the app is paused (not on resume) and
// when it quits. Main thread only.

#include <memory>
#include <string_view>

#include "startup/AppSettings.h"
#include "startup/AppState.h"
#include "core/MonoSingleton.h"
#include "engine/core/Callback.h"
#include "persistence/stash/Stash.h"

namespace Managers {

class AppManager final : public Veldmark::Core::MonoSingleton<AppManager> {
 public:
  // Called once by the start-up: opens Config from the installed
  // environment, then reads every setting, in the order of AppSettings. A
  // setting the store lacks takes its default, and so does one stored with
  // another type (logged), so an edited file cannot stop the game starting.
  // Without an installed environment every setting keeps its default and
  // nothing is saved.
  void Initialize();

  Enumerations::AppState State() const { return state_; }
  // Stores the state and raises StateChanged, only when it changes.
  void SetState(Enumerations::AppState state);
  // Raised after the state changes.
  engine::CallbackList<> StateChanged;

  // Sets the state from the installed reachability.
  void CheckNetworkState();
  // Whether the installed reachability reports a network (true when none is
  // installed, as the state starts ONLINE). Does not touch the state.
  static bool IsHaveInternetConnection();

  // Writes the error's name to the log (information level).
  static void OnStashError(Persistence::StashError error);

  // The settings store; null before Initialize.
  static Persistence::Stash* Config() { return config_.get(); }
  static const Models::AppSettings& Settings() { return settings_; }
  // Drops the settings store and restores the default settings (tests).
  static void ResetStatics();

 protected:
  void OnStarted() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuitting() override;

 private:
  template <Persistence::StashReadable T>
  T ReadSetting(std::string_view key, T defaultValue) const;
  // Every second of real time, for the life of the manager.
  engine::Routine C_CheckNetworkState();
  void SaveConfig();

  Enumerations::AppState state_ = Enumerations::AppState::ONLINE;
  bool warnedNoReachability_ = false;

  static inline std::unique_ptr<Persistence::Stash> config_;
  static inline Models::AppSettings settings_;
};

}  // namespace Managers
