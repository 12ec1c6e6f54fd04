#pragma once
// What the application core takes from the platform: the context of the
// settings store (data folder and pass phrase), the network reachability,
// and whether development keys are on (`sniper --dev`).
// The app adds one to the world before the start-up runs; AppManager finds
// it there, so each world (and each test) has its own.
//
// Owns the reachability; the context observes what it points to (see
// Persistence::StashContext).

#include <memory>

#include "engine/core/WorldService.h"
#include "engine/platform/IReachability.h"
#include "persistence/stash/StashContext.h"

namespace Managers {

class AppEnvironment final : public engine::WorldService {
 public:
  AppEnvironment(Persistence::StashContext settingsStore,
                 std::unique_ptr<engine::IReachability> reachability)
      : settingsStore_(std::move(settingsStore)), reachability_(std::move(reachability)) {}

  const Persistence::StashContext& SettingsStore() const { return settingsStore_; }
  // Null when the app installed none.
  engine::IReachability* Reachability() const { return reachability_.get(); }

  // Development-only controls (the planet walker's keys) answer only when
  // this is on; players never trigger them by accident.
  bool DevelopmentKeys() const { return developmentKeys_; }
  void SetDevelopmentKeys(bool on) { developmentKeys_ = on; }

 private:
  Persistence::StashContext settingsStore_;
  std::unique_ptr<engine::IReachability> reachability_;
  bool developmentKeys_ = false;
};

}  // namespace Managers
