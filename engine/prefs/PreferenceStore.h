#pragma once
// The preference store kept in an SQLite file (the data folder's "prefs.db").
//
// Each write is its own committed transaction before the call returns, in a
// write-ahead log with synchronous=NORMAL: a process killed at any moment
// keeps every write that returned; only a power loss may drop the last
// writes before a Flush. Keys and values reach SQL only as bound parameters.
//
// A file that is not a usable store (not a database, damaged pages, a foreign
// table layout) is reported as an error, renamed to
// "<name>.damaged-YYYYMMDD-HHMMSS" (with its write-ahead log beside it), and
// a fresh store is started in its place.
//
// One thread only; the object owns its connection and closes it when destroyed.

#include <array>
#include <filesystem>
#include <memory>

#include "engine/prefs/IPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class MemoryPreferenceStore;

class PreferenceStore final : public IPreferenceStore {
 public:
  // Opens the store at `path`, creating the file when missing, and replacing
  // a damaged one as described above. Returns nullptr, after logging why,
  // when no store can be kept there (missing folder, no permission, the file
  // locked by another process).
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path);

  // Every value of the store at `path`, read without writing anything (for a
  // folder that cannot be written), into a store in memory. nullptr when
  // there is no such file or it cannot be read (logged).
  static std::unique_ptr<MemoryPreferenceStore> ReadCopy(const std::filesystem::path& path);

  ~PreferenceStore() override;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  bool HasKey(std::string_view key) const override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  // One SQLite transaction: committed when `writes` answers true, rolled
  // back otherwise.
  bool WriteTogether(const std::function<bool()>& writes) override;
  // Copies the write-ahead log into the database file and syncs both.
  bool Flush() override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  // The prepared statements kept for the connection's whole life.
  enum StatementId { kUpsert, kSelect, kDelete, kDeleteAll, kStatementCount };

  PreferenceStore(std::filesystem::path path, sqlite3* db,
                  std::array<sqlite3_stmt*, kStatementCount> statements);

  // Binds `key` and runs the select; calls `read(statement)` on the row when
  // there is one. Returns false when the key is missing or the read failed.
  template <typename Read>
  bool ReadValue(std::string_view key, Read&& read) const;
  // Runs the upsert with `key`, the stored kind and a value bound by `bind`.
  template <typename Bind>
  bool WriteValue(std::string_view key, int kind, Bind&& bind);

  std::filesystem::path path_;
  sqlite3* db_;
  std::array<sqlite3_stmt*, kStatementCount> statements_;
};

}  // namespace engine
