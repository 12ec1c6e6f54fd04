/*
 * Chooses the store behind the player's preferences and ties its installation to one object's
 * lifetime. Opening falls from the file to a copy of it, then to an empty store, and each passes
 * through the same constructor.
 */
#include "persistence/PlayerDataStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/PlayerData.h"
#include "services/ads/AdZetHelpers.h"

namespace Persistence {

std::unique_ptr<PlayerDataStore> PlayerDataStore::Open(const std::filesystem::path& folder) {
  std::unique_ptr<engine::IPreferenceStore> store = engine::PreferenceStore::Open(folder / kFileName);
  if (store) return std::make_unique<PlayerDataStore>(std::move(store));
  // The player still sees the progress the file holds, when it can be read.
  std::unique_ptr<engine::IPreferenceStore> copy =
      engine::PreferenceStore::ReadCopy(folder / kFileName);
  engine::Log::Warningf(
      "[PlayerData]: cannot keep the player's progress in {}; {}this run's progress will not be "
      "saved",
      (folder / kFileName).string(), copy ? "playing on what it holds, but " : "");
  // Must follow the warning, whose wording depends on a null copy. From an empty store Coin()
  // reads its default, 1000.
  if (!copy) copy = std::make_unique<engine::MemoryPreferenceStore>();
  auto inMemory = std::make_unique<PlayerDataStore>(std::move(copy));
  inMemory->persistent_ = false;
  return inMemory;
}

PlayerDataStore::PlayerDataStore(std::unique_ptr<engine::IPreferenceStore> store)
    : store_(std::move(store)) {
  Managers::PlayerData::Install(*store_);
  // The ad SDK's consent flags live in the same store.
  AdSettings::AdZetHelpers::Install(store_.get());
  // Needs the Install above: without a store, reads give defaults and writes are dropped, so
  // nothing would be repaired.
  Managers::PlayerData::RepairStoredLevels();
}

// The body runs before store_ is destroyed, so both users let go of the store while it still
// exists.
PlayerDataStore::~PlayerDataStore() {
  Managers::PlayerData::Uninstall();
  AdSettings::AdZetHelpers::Install(nullptr);
}

}  // namespace Persistence
