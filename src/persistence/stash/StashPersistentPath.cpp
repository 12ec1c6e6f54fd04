/*
 * Opens a store's file into the in-memory table and writes the table back, on the calling thread
 * or on a worker. Opening runs Create, then Load; a cloud store with no usable cache then waits
 * for InitializeCloud. A save takes the next sequence number and ends in Write, which skips a
 * table older than the one on disk. saveMutex_ guards the queued save and the running flag, while
 * fileMutex_ keeps writes apart and is never held while encoding. Outcomes of worker saves return
 * through Deliver, and the destructor waits for the worker.
 */
#include "persistence/stash/StashPersistentPath.h"

#include <exception>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "persistence/stash/StashUtils.h"

// Sections: opening, cloud stores, saving (the caller's side, then the
// worker's), tear-down.

namespace Persistence {

// --- Opening -------------------------------------------------------------------

StashPersistentPath::StashPersistentPath(const StashContext& context, std::string id,
                                         StashLocation location, std::filesystem::path path)
    : Stash(context, std::move(id), location),
      path_(std::move(path)),
      alive_(std::make_shared<StashPersistentPath*>(this)) {}

std::unique_ptr<StashPersistentPath> StashPersistentPath::Create(const StashContext& context,
                                                                 std::string id,
                                                                 StashLocation location,
                                                                 std::filesystem::path path,
                                                                 ErrorCallback onError) {
  std::unique_ptr<StashPersistentPath> store(
      new StashPersistentPath(context, std::move(id), location, std::move(path)));
  // Registered before anything can fail, so that the Unknown raised below and any failure Load
  // raises later find the listener in place.
  store->AddErrorListener(std::move(onError));
  if (store->path_.empty()) {
    engine::Log::Errorf(
        "[Stash]: \"{}\" cannot be given a file (no data folder, or not a plain file name); it "
        "lives in memory only",
        store->Id());
    store->RaiseError(StashError::Unknown);
  } else {
    engine::Log::Infof("Stash : {}", store->path_.string());
    if (const int removed = StashUtils::RemoveStaleTemporaries(store->path_); removed > 0) {
      engine::Log::Warningf("[Stash]: removed {} temporary file(s) an interrupted save left",
                            removed);
    }
  }
  return store;
}

std::unique_ptr<StashPersistentPath> StashPersistentPath::Open(const StashContext& context,
                                                               std::string id,
                                                               StashLocation location,
                                                               std::filesystem::path path,
                                                               ErrorCallback onError) {
  auto store = Create(context, std::move(id), location, std::move(path), std::move(onError));
  if (!store->path_.empty() && store->Load() == FileState::Missing) LogNoSaveFile();
  return store;
}

std::unique_ptr<StashPersistentPath> StashPersistentPath::OpenFile(const StashContext& context,
                                                                   std::filesystem::path path,
                                                                   ErrorCallback onError) {
  std::string id = path.stem().string();
  return Open(context, std::move(id), StashLocation::PersistentPath, std::move(path),
              std::move(onError));
}

// Runs only while a store is being opened, before a worker exists, which is why it sets
// moveAsidePending_ without taking fileMutex_.
StashPersistentPath::FileState StashPersistentPath::Load() {
  // One byte over the largest store file is enough to refuse a longer one.
  auto bytes = StashUtils::ReadFromDisk(path_, StashCodec::kMaxStoredBytes + 1);
  if (!bytes) {
    engine::Log::Errorf("[Stash]: {}", bytes.Error().reason);
    // The file may still hold good data, for instance when only its permissions are wrong, so the
    // first save must rename it rather than replace it.
    moveAsidePending_ = true;
    RaiseError(StashError::Unknown);
    return FileState::Damaged;
  }
  // ReadFromDisk gives no bytes both for an absent file and for one of zero length. Either is a
  // fresh start: no error, and nothing to move aside at the first save.
  if (bytes.Value().empty()) return FileState::Missing;
  auto table = Context().Codec().FromDecryptedBytes(bytes.Value());
  if (!table) {
    engine::Log::Errorf(
        "[Stash]: \"{}\" does not open: it is damaged, or the pass phrase may be wrong (it was "
        "written with another one); it is kept beside the new file at the first save",
        path_.string());
    moveAsidePending_ = true;
    RaiseError(table.Error());
    return FileState::Damaged;
  }
  MutableTable() = std::move(table).Value();
  return FileState::Loaded;
}

// --- Cloud stores ----------------------------------------------------------------

std::unique_ptr<StashPersistentPath> StashPersistentPath::OpenCloud(const StashContext& context,
                                                                    std::string id,
                                                                    ErrorCallback onError,
                                                                    DownloadCallback onDownload,
                                                                    ReadyCallback onReady) {
  auto path = StashUtils::GetPersistentPath(context.Folder(), id);
  auto store = Create(context, std::move(id), StashLocation::Cloud,
                      path.value_or(std::filesystem::path()), std::move(onError));
  // Set before the first call that can reach CompleteCloud; onDownload may hand over its bytes at
  // once, before this function returns.
  store->onReady_ = std::move(onReady);
  if (!store->path_.empty() && store->Load() == FileState::Loaded) {
    engine::Log::Info("Stash : Cached file found. Hastable is set.");
    store->CompleteCloud();
    return store;
  }
  // No cache, or one that did not open (already raised): the owner's
  // download is the only way to the table.
  if (!onDownload) {
    engine::Log::Info("Stash : No cached file found and no download function. Starting empty.");
    store->CompleteCloud();
    return store;
  }
  // The callback may outlive the store, so it holds a weak reference to a cell that dies with the
  // store. Locking it keeps the cell, not the store, so the callback has to run on the thread that
  // destroys the store.
  std::weak_ptr<StashPersistentPath*> alive = store->alive_;
  onDownload([alive](std::span<const std::uint8_t> bytes) {
    if (auto self = alive.lock()) {
      (*self)->InitializeCloud(bytes);
    } else {
      engine::Log::Warning("[Stash]: a download arrived for a cloud store that is gone; ignored");
    }
  });
  engine::Log::Info("Stash : No cached file found. Invoking download stash function.");
  return store;
}

void StashPersistentPath::InitializeCloud(std::span<const std::uint8_t> bytes) {
  if (Location() != StashLocation::Cloud || cloudInitialized_) {
    engine::Log::Warningf("[Stash]: \"{}\" is not waiting for a downloaded table; ignored", Id());
    return;
  }
  auto table = StashCodec::Deserialize(bytes);
  if (table) {
    MutableTable() = std::move(table).Value();
    engine::Log::Info(
        "Hashtable downloaded, initialized. Please call stash.Save() to make sure cache the "
        "stash.");
  } else {
    // A failed download still completes the store: the error is raised first, then the ready
    // callback runs, and no second download is accepted.
    MutableTable().clear();
    RaiseError(table.Error());
  }
  CompleteCloud();
}

void StashPersistentPath::CompleteCloud() {
  // The flag is set and the callback moved out before the call, so a callback that calls
  // InitializeCloud again is refused and cannot run itself twice.
  cloudInitialized_ = true;
  ReadyCallback ready = std::move(onReady_);
  onReady_ = {};
  ready.Invoke(*this);
}

// --- Saving: the caller's side -----------------------------------------------------

bool StashPersistentPath::Save() {
  const std::optional<StashError> error = Write(++nextSequence_, Table());
  if (error) RaiseError(*error);
  return !error;
}

void StashPersistentPath::SaveAsync(CompletionCallback onComplete) {
  const std::uint64_t sequence = ++nextSequence_;
  // With no queue the outcome is reported before this returns: either the error or the completion,
  // not both.
  if (Context().mainThread == nullptr) {
    if (const std::optional<StashError> error = Write(sequence, Table())) {
      RaiseError(*error);
    } else {
      onComplete.Invoke(*this);
    }
    return;
  }
  QueuedSave save{sequence, Table(), {}};
  if (onComplete) save.completions.push_back(std::move(onComplete));
  {
    std::lock_guard lock(saveMutex_);
    if (saveRunning_) {
      // The running save ends first; then the newest table is written once
      // for every request made meanwhile.
      if (queued_) {
        // Earlier completions stay in front. With save 1 running, requests 2 and 3 become one save
        // of table 3 that carries the completions of 2 and then 3; the copy of table 2 is dropped
        // unwritten.
        save.completions.insert(save.completions.begin(),
                                std::make_move_iterator(queued_->completions.begin()),
                                std::make_move_iterator(queued_->completions.end()));
      }
      queued_ = std::move(save);
      return;
    }
    saveRunning_ = true;
  }
  // The previous worker has finished its last save; collect it.
  if (worker_.joinable()) worker_.join();
  // Held apart from the thread's function, so that it survives a failed start.
  auto job = std::make_shared<QueuedSave>(std::move(save));
  try {
    // The bare this stays valid because the destructor waits for the worker before any member
    // goes.
    worker_ = std::thread([this, job] { RunSaves(std::move(*job)); });
  } catch (const std::system_error& e) {
    // No thread to be had: save here, and report as the worker would.
    engine::Log::Warningf("[Stash]: cannot start a save worker ({}); saving now", e.what());
    {
      // Cleared before saving here, since no worker will do it: left set, later requests would
      // queue for nobody and WaitForSaves would block for good.
      std::lock_guard lock(saveMutex_);
      saveRunning_ = false;
    }
    if (const std::optional<StashError> error = Write(sequence, job->table)) {
      RaiseError(*error);
    } else {
      for (const CompletionCallback& completion : job->completions) completion.Invoke(*this);
    }
  }
}

// --- Saving: the worker's side -------------------------------------------------------

std::optional<StashError> StashPersistentPath::Write(std::uint64_t sequence,
                                                     const StashTable& table) {
  if (path_.empty()) {
    engine::Log::Errorf("[Stash]: \"{}\" has no file to save to", Id());
    return StashError::Unknown;
  }
  // Encoded before the lock is taken, so a slow encryption does not hold up another write. A
  // failure here leaves the file and the sequence state as they were.
  auto bytes = Context().Codec().ToEncryptedBytes(table);
  if (!bytes) return bytes.Error();

  // Held from the sequence check to the update of writtenSequence_. If save 1 is still encoding
  // while Save writes table 2, save 1 then finds 1 <= 2 and returns success without writing.
  std::lock_guard lock(fileMutex_);
  // A later table reached the file first (a Save while this one waited).
  if (sequence <= writtenSequence_) return std::nullopt;
  if (moveAsidePending_) {
    auto moved = StashUtils::MoveAside(path_);
    if (!moved) {
      engine::Log::Errorf("[Stash]: {}; not overwriting it", moved.Error().reason);
      return StashError::Unknown;
    }
    if (moved.Value()) {
      engine::Log::Warningf("[Stash]: the file that did not open was kept as \"{}\"",
                            moved.Value()->string());
    }
    // Cleared only once the move succeeded, so a refused save tries the move again next time. If
    // the write below fails, the flag can stay clear: the unopened file is no longer at this path.
    moveAsidePending_ = false;
  }
  const StashContext::FileWriter& writeFile = Context().writeFile;
  std::optional<StashFileError> failure =
      writeFile ? writeFile(path_, bytes.Value()) : StashUtils::WriteToDisk(path_, bytes.Value());
  if (failure) {
    engine::Log::Errorf("[Stash]: {}", failure->reason);
    return StashError::Unknown;
  }
  // Advanced only after a successful write: if table 5 fails while 4 waits, 4 can still reach the
  // disk.
  writtenSequence_ = sequence;
  return std::nullopt;
}

void StashPersistentPath::RunSaves(QueuedSave save) {
  for (;;) {
    std::optional<StashError> error;
    try {
      error = Write(save.sequence, save.table);
    } catch (const std::exception& e) {
      // Memory exhaustion while copying or encoding; nothing leaves the worker.
      engine::Log::Errorf("[Stash]: saving \"{}\" failed: {}", Id(), e.what());
      error = StashError::Unknown;
    }
    // Posted before saveRunning_ is cleared, so once WaitForSaves returns, the outcomes of the
    // worker's saves have already been handed to the queue.
    Deliver(error, std::move(save.completions));
    std::lock_guard lock(saveMutex_);
    // This check and the clearing of saveRunning_ share one hold of the lock. Split, SaveAsync
    // could queue a request after the check and it would not be written.
    if (!queued_) {
      saveRunning_ = false;
      saveIdle_.notify_all();
      return;
    }
    save = std::move(*queued_);
    queued_.reset();
  }
}

// One outcome stands for every request merged into the save: on failure the error is raised once
// and none of the completions run.
void StashPersistentPath::Deliver(std::optional<StashError> error,
                                  std::vector<CompletionCallback> completions) {
  std::weak_ptr<StashPersistentPath*> alive = alive_;
  Context().mainThread->Post([alive, error, completions = std::move(completions)] {
    const auto self = alive.lock();
    if (!self) return;
    StashPersistentPath& store = **self;
    if (error) {
      store.RaiseError(*error);
      return;
    }
    for (const CompletionCallback& completion : completions) completion.Invoke(store);
  });
}

// --- Tear-down -----------------------------------------------------------------------

void StashPersistentPath::WaitForSaves() {
  {
    std::unique_lock lock(saveMutex_);
    // saveRunning_ stays set across a queued save, so this waits for that one too; the join then
    // makes sure the thread has left the store's members.
    saveIdle_.wait(lock, [this] { return !saveRunning_; });
  }
  if (worker_.joinable()) worker_.join();
}

StashPersistentPath::~StashPersistentPath() {
  // Has to happen in the body, while the members still exist: the worker uses them, and destroying
  // a joinable std::thread ends the process.
  WaitForSaves();
}

}  // namespace Persistence
