#pragma once
// PlayerDataStore: the world service that owns the player's preference store
// and installs it as PlayerData's store for the life of the world.
//
// Open() keeps the store in "PlayerPrefs.sqlite" in the given folder. When
// no store can be kept there (the folder or the file is read-only, the disk
// is full) the game still starts, on a store in memory holding a copy of
// what the file has (empty when it cannot be read either): the reason is
// logged, Persistent() is false so the interface can say so, and the
// progress of this run is not kept. One game runs per data folder (the
// app's instance lock), so no other process holds the file.
//
// Opening repairs stored levels outside 0 ... PlayerData::kMaxStoredLevel.

#include <filesystem>
#include <memory>

#include "engine/core/WorldService.h"

namespace engine {
class IPreferenceStore;
}

namespace Persistence {

class PlayerDataStore final : public engine::WorldService {
 public:
  static constexpr const char* kFileName = "PlayerPrefs.sqlite";

  static std::unique_ptr<PlayerDataStore> Open(const std::filesystem::path& folder);

  explicit PlayerDataStore(std::unique_ptr<engine::IPreferenceStore> store);
  ~PlayerDataStore() override;
  PlayerDataStore(const PlayerDataStore&) = delete;
  PlayerDataStore& operator=(const PlayerDataStore&) = delete;

  engine::IPreferenceStore& Store() { return *store_; }
  // False when the store lives in memory only.
  bool Persistent() const { return persistent_; }

 private:
  std::unique_ptr<engine::IPreferenceStore> store_;
  bool persistent_ = true;
};

}  // namespace Persistence
