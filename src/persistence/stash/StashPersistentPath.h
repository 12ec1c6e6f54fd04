#pragma once
// A settings store kept in one file (location PersistentPath), or a file
// that caches a table the owner downloads (location Cloud, see Stash::Cloud).
//
// Saving replaces the whole file atomically (StashUtils::WriteToDisk). A file
// that could not be opened (damaged, written with another pass phrase, or
// unreadable) is moved aside to the first free "{file}.corrupt-N", never
// replacing an earlier one, just before the first save would overwrite it;
// if it cannot be moved, that save is refused. Opening removes the
// temporary files an interrupted save left beside the file.
//
// Saves of one store never overlap. SaveAsync encodes and writes a copy of
// the table on a worker thread, so the table may change meanwhile; asked
// again while a save runs, it writes the newest table once that save ends
// (requests in between are covered by it, and all their completions are
// called). Completions and failures reach the main thread through the
// context's queue; those still queued when the store goes are dropped.
// Destroying the store waits for a running save to finish.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "persistence/stash/Stash.h"

namespace Persistence {

class StashPersistentPath final : public Stash {
 public:
  // The store in the file at `path` (location PersistentPath, id the file
  // name without its extension), opened like Stash::PersistentPath. For
  // tools that are given a file.
  static std::unique_ptr<StashPersistentPath> OpenFile(const StashContext& context,
                                                       std::filesystem::path path,
                                                       ErrorCallback onError);

  ~StashPersistentPath() override;

  bool Save() override;
  void SaveAsync(CompletionCallback onComplete) override;

  // Sets the table of a cloud store from its downloaded serialization, with
  // the same limits as any stored table (a failure raises CorruptedFile and
  // leaves the table empty), logs "Hashtable downloaded, initialized. Please
  // call stash.Save() to make sure cache the stash." and completes the store.
  // Runs once: a later call, or a call on a store that is not waiting for its
  // table, is logged and ignored. Save afterwards to create the cache.
  void InitializeCloud(std::span<const std::uint8_t> bytes);
  // True once a cloud store has its table.
  bool IsCloudInitialized() const { return cloudInitialized_; }

  // The store's file; empty for a store that could not be given one.
  const std::filesystem::path& Path() const { return path_; }

  // Blocks until no save of this store runs. Queued completions still need
  // the main-thread queue to be drained.
  void WaitForSaves();

 private:
  friend class Stash;
  enum class FileState { Missing, Loaded, Damaged };
  struct QueuedSave {
    std::uint64_t sequence;
    StashTable table;
    std::vector<CompletionCallback> completions;
  };

  StashPersistentPath(const StashContext& context, std::string id, StashLocation location,
                      std::filesystem::path path);

  // A new store at `path` (empty: the id gave none) with `onError`
  // registered; logs the path, or raises Unknown when there is none.
  static std::unique_ptr<StashPersistentPath> Create(const StashContext& context, std::string id,
                                                     StashLocation location,
                                                     std::filesystem::path path,
                                                     ErrorCallback onError);
  // Create, then Load with the "No save file" line for a missing file.
  static std::unique_ptr<StashPersistentPath> Open(const StashContext& context, std::string id,
                                                   StashLocation location,
                                                   std::filesystem::path path,
                                                   ErrorCallback onError);
  // Stash::Cloud.
  static std::unique_ptr<StashPersistentPath> OpenCloud(const StashContext& context, std::string id,
                                                        ErrorCallback onError,
                                                        DownloadCallback onDownload,
                                                        ReadyCallback onReady);

  // Reads and decodes the file; raises and logs what went wrong.
  FileState Load();
  void CompleteCloud();
  // Encodes `table` and replaces the file with it, unless a newer table has
  // been written already. Any thread; returns the failure to raise.
  std::optional<StashError> Write(std::uint64_t sequence, const StashTable& table);
  // Worker thread: writes `save`, then whatever was queued meanwhile.
  void RunSaves(QueuedSave save);
  // Hands a save's outcome to the main thread.
  void Deliver(std::optional<StashError> error, std::vector<CompletionCallback> completions);

  std::filesystem::path path_;

  // Cloud stores.
  bool cloudInitialized_ = false;
  ReadyCallback onReady_;

  // Main thread: the order in which tables were handed to saves.
  std::uint64_t nextSequence_ = 0;

  // One write at a time, and what the writes share.
  std::mutex fileMutex_;
  bool moveAsidePending_ = false;      // the file on disk failed to open
  std::uint64_t writtenSequence_ = 0;  // newest table on disk

  // The save worker.
  std::mutex saveMutex_;
  std::condition_variable saveIdle_;
  bool saveRunning_ = false;
  std::optional<QueuedSave> queued_;
  std::thread worker_;

  // Lets queued deliveries and InitializeCloud operations tell whether the
  // store still exists.
  std::shared_ptr<StashPersistentPath*> alive_;
};

}  // namespace Persistence
