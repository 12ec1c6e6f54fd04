#pragma once
// A settings store: a named, in-memory table of values keyed by text, loaded
// once when the store is opened and written back, encrypted and whole, when
// the owner asks. The table lives in one of three places (StashLocation):
// a file in the persistent data folder, an entry of the preference store, or
// a file that caches a table the owner downloads ("cloud").
//
//   auto config = Stash::PersistentPath(context, "AppSettings", onError);
//   config->Set("launchCount", 3);
//   auto count = config->Get("launchCount", 0);   // must be checked
//   config->Save();
//
// Failures never throw. A damaged file or entry raises CorruptedFile to the
// error callbacks and the store starts empty; a file the system refuses to
// read or write raises Unknown; each comes with a log line saying why. The
// pass phrase is never logged.
//
// Main thread only: the table, the callbacks and every operation. A file
// store's SaveAsync writes on a worker from a copy of the table and reports
// back through the main-thread queue.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Callback.h"
#include "persistence/stash/Result.h"
#include "persistence/stash/StashContext.h"
#include "persistence/stash/StashError.h"
#include "persistence/stash/StashLocation.h"
#include "persistence/stash/StashTypeMismatch.h"
#include "persistence/stash/StashValue.h"

namespace Persistence {

class StashPersistentPath;

// The value types a typed read can ask for.
template <typename T>
concept StashReadable = std::same_as<T, bool> || std::same_as<T, std::int32_t> ||
    std::same_as<T, std::string> || std::same_as<T, GameConfig>;

class Stash {
 public:
  using ErrorCallback = engine::Callback<StashError>;
  // Told that a save has stored the table; receives the store.
  using CompletionCallback = engine::Callback<Stash&>;
  // Gives a cloud store its downloaded table: a plain serialization, not
  // encrypted. Main thread only; harmless once the store is gone.
  using InitializeCloudOperation = std::function<void(std::span<const std::uint8_t> bytes)>;
  // Asked to download a cloud store's table; calls the operation it is
  // given, now or later.
  using DownloadCallback = std::function<void(InitializeCloudOperation initialize)>;
  // Told once that a cloud store has its table.
  using ReadyCallback = engine::Callback<Stash&>;

  virtual ~Stash();
  Stash(const Stash&) = delete;
  Stash& operator=(const Stash&) = delete;

  // --- Opening -------------------------------------------------------------
  // The store in the file "{folder}/{id}.stash" of the context's folder. The
  // path goes to the log; a missing or empty file gives an empty store and
  // the line "Stash : No save file found. Creating new one.". `onError` is
  // registered before the file is read, so it hears about a damaged file. An
  // id that is not a plain file name (or a context without a folder) gives
  // a store that lives in memory only: Unknown is raised, and again on every
  // save.
  static std::unique_ptr<Stash> PersistentPath(const StashContext& context, std::string id,
                                               ErrorCallback onError);

  // The store in the preference-store text entry `id` (Base64 of the file
  // form). An empty entry gives an empty store and the "No save file" line.
  static std::unique_ptr<Stash> FromPreferences(const StashContext& context, std::string id,
                                                ErrorCallback onError);

  // A cloud store `id`, cached in "{folder}/{id}.stash":
  //   - cache readable: the table is the cache's; logs "Stash : Cached file
  //     found. Hastable is set." and calls `onReady` at once;
  //   - no cache (or a damaged one, which raises CorruptedFile and is treated
  //     as none): starts empty and calls `onDownload` with the store's
  //     InitializeCloud, then logs "Stash : No cached file found. Invoking
  //     download stash function."; `onReady` follows InitializeCloud;
  //   - no cache and no `onDownload`: `onReady` is called at once with the
  //     empty store.
  // The caller owns the returned store from the start; `onReady` may run
  // before this returns.
  static std::unique_ptr<StashPersistentPath> Cloud(const StashContext& context, std::string id,
                                                    ErrorCallback onError,
                                                    DownloadCallback onDownload,
                                                    ReadyCallback onReady);

  // --- The table -----------------------------------------------------------
  void Set(std::string_view key, bool value);
  void Set(std::string_view key, std::int32_t value);
  void Set(std::string_view key, std::string value);
  void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }
  void Set(std::string_view key, GameConfig value);
  // Any value, an empty reference included.
  void Set(std::string_view key, StashValue value);

  // The stored value of `key`, or `defaultValue` when the key is absent. A
  // value of another type (an empty reference included: it is no value of
  // any of these types) is a mismatch the caller must handle; it is logged.
  template <StashReadable T>
  [[nodiscard]] Result<T, StashTypeMismatch> Get(std::string_view key, T defaultValue) const {
    const auto it = hashtable_.find(key);
    if (it == hashtable_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return Mismatch(key, it->second, TypeName<T>());
  }
  [[nodiscard]] Result<std::string, StashTypeMismatch> Get(std::string_view key,
                                                           const char* defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
  }
  // Get with the type's default (false, 0, empty text, a default record).
  template <StashReadable T>
  [[nodiscard]] Result<T, StashTypeMismatch> Get(std::string_view key) const {
    return Get<T>(key, T{});
  }

  // The stored value of any type, or nullptr when the key is absent.
  const StashValue* Find(std::string_view key) const;
  const StashTable& Table() const { return hashtable_; }
  // Replaces the whole table.
  void ReplaceAll(StashTable table) { hashtable_ = std::move(table); }

  // --- Saving --------------------------------------------------------------
  // Writes the whole table now. Returns whether it was stored; a failure is
  // also raised to the error callbacks (CorruptedFile when the table cannot
  // be encoded, Unknown when the system refuses the write).
  virtual bool Save() = 0;
  // Saves without waiting and calls `onComplete` (on the main thread) once
  // the table is stored; a failure is raised to the error callbacks instead.
  virtual void SaveAsync(CompletionCallback onComplete) = 0;

  // --- Errors --------------------------------------------------------------
  // Appends a callback; an empty one is ignored.
  void AddErrorListener(ErrorCallback action) { onError_.Add(std::move(action)); }
  // Calls every live error callback with `stashError`, in the order added.
  void RaiseError(StashError stashError) const { onError_.Invoke(stashError); }

  StashLocation Location() const { return location_; }
  const std::string& Id() const { return id_; }

 protected:
  Stash(StashContext context, std::string id, StashLocation location);

  const StashContext& Context() const { return context_; }
  StashTable& MutableTable() { return hashtable_; }

  // The empty-store line of a missing file or entry.
  static void LogNoSaveFile();

 private:
  template <typename T>
  static constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    if constexpr (std::is_same_v<T, std::int32_t>) return "32-bit integer";
    if constexpr (std::is_same_v<T, std::string>) return "text";
    if constexpr (std::is_same_v<T, GameConfig>) return "record";
  }
  StashTypeMismatch Mismatch(std::string_view key, const StashValue& stored,
                             std::string_view wanted) const;

  StashContext context_;
  StashLocation location_;
  engine::CallbackList<StashError> onError_;
  StashTable hashtable_;
  std::string id_;
};

}  // namespace Persistence
