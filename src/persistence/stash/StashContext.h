#pragma once
// What a settings store needs from its surroundings: the persistent data
// folder its files live in, the codec sealed with the pass phrase setting,
// and, for some kinds, the preference store and the main-thread queue.
//
// A context is a small value copied into every store opened with it. It
// observes the preference store and the queue (never owns them): both must
// outlive every store opened with the context, and the queue every save in
// flight.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "persistence/stash/StashCodec.h"
#include "persistence/stash/StashFileError.h"

namespace engine {
class IPreferenceStore;
class MainThreadQueue;
}  // namespace engine

namespace Persistence {

class PassPhraseSetting;

class StashContext {
 public:
  // Replaces a store file's whole content; nullopt when written. May run on a
  // worker thread.
  using FileWriter = std::function<std::optional<StashFileError>(
      const std::filesystem::path& path, std::span<const std::uint8_t> bytes)>;

  // File stores live in `folder` (empty: none can be opened by name); every
  // store is sealed with `passPhrase`.
  StashContext(std::filesystem::path folder, const PassPhraseSetting& passPhrase);

  const std::filesystem::path& Folder() const { return folder_; }
  const StashCodec& Codec() const { return *codec_; }

  // The preference store of `Stash::FromPreferences` (null: such stores
  // stay in memory and report their saves as failed).
  engine::IPreferenceStore* preferences = nullptr;
  // Where `SaveAsync` of a file store delivers its outcome (null: it saves at
  // once on the calling thread).
  engine::MainThreadQueue* mainThread = nullptr;
  // How file stores write their file; StashUtils::WriteToDisk unless a test
  // replaces it.
  FileWriter writeFile;

 private:
  std::filesystem::path folder_;
  std::shared_ptr<const StashCodec> codec_;  // shared by every copy, and by workers
};

}  // namespace Persistence
