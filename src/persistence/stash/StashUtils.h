#pragma once
// File work of the settings stores: where a store file lives, reading it,
// replacing it atomically, and moving a damaged one aside. Every operation
// reports failure as a value (never throws) and may run on any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/stash/Result.h"
#include "persistence/stash/StashFileError.h"
#include "persistence/stash/StashValue.h"

namespace Persistence {

class StashUtils {
 public:
  // The file of the store named `filename`: "{folder}/{filename}.stash".
  // nullopt when the folder is unset or the name is not a plain file name
  // (empty, ".", "..", or holding '/' or a NUL), so that no name can reach
  // outside the folder.
  static std::optional<std::filesystem::path> GetPersistentPath(const std::filesystem::path& folder,
                                                                std::string_view filename);

  // The file's bytes, at most `maxBytes` of them (a longer file yields its
  // first maxBytes, for the caller to refuse). A missing file reads as zero
  // bytes. Anything but a regular file, and every system error, is a failure.
  static Result<std::vector<std::uint8_t>, StashFileError> ReadFromDisk(
      const std::filesystem::path& path, std::size_t maxBytes);

  // Replaces the file's whole content with `bytes`, atomically: a temporary
  // file in the same folder is written, flushed to disk and renamed over the
  // old one, so a crash or a full disk leaves either the old file or the new
  // one, never a mix. The file is readable by its owner only. nullopt when
  // written.
  static std::optional<StashFileError> WriteToDisk(const std::filesystem::path& path,
                                                   std::span<const std::uint8_t> bytes);

  // The n-th name a damaged store file can be kept under:
  // "{path}.corrupt-{n}", n from 1.
  static std::filesystem::path CorruptPath(const std::filesystem::path& path, int n);

  // Moves `path` to the first CorruptPath(path, n) not taken, never
  // replacing an earlier one, and gives the name it now has; a missing file
  // is nothing to move (nullopt).
  static Result<std::optional<std::filesystem::path>, StashFileError> MoveAside(
      const std::filesystem::path& path);

  // Removes the temporary files ("{path}.tmp-XXXXXX") that a save killed
  // before its rename leaves beside the file; returns how many went.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);

  // Adds `key` with `value` only when the key is absent; returns whether it did.
  static bool AddOrCreate(StashTable& table, std::string_view key, StashValue value);
};

}  // namespace Persistence
