#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

// Sections: the file layout, opening (with the damaged-file path), writes,
// reads, removal and flushing.

namespace engine {
namespace {

// ---- File layout ----------------------------------------------------------

// One row per key. `kind` says which of the three types the value was written
// as; `value` has no declared type, so SQLite keeps each value's own storage
// class (INTEGER, REAL or TEXT).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

constexpr std::array<const char*, 4> kStatementSql = {
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// Another process holding the file (a second game instance) is waited for
// this long before a statement gives up.
constexpr int kBusyTimeoutMs = 2000;

// SQLite takes a pointer and a length; an empty view may have no pointer,
// which SQLite would bind as NULL rather than as an empty text.
const char* TextData(std::string_view text) {
  return text.data() != nullptr ? text.data() : "";
}

// ---- Opening --------------------------------------------------------------

enum class OpenStatus { Opened, Damaged, Failed };

struct OpenAttempt {
  OpenStatus status = OpenStatus::Failed;
  sqlite3* db = nullptr;
  std::array<sqlite3_stmt*, 4> statements{};
  std::string reason;
};

bool IsDamageCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs one statement to completion and returns the first column of its first
// row (empty when it has none).
int RunForText(sqlite3* db, const char* sql, std::string* firstText) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (first && firstText != nullptr) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      *firstText = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Closes what was opened and records why. `code` is SQLite's answer, or a
// code chosen here when `explained` says `what` already tells the whole story.
OpenAttempt Fail(OpenAttempt attempt, int code, std::string what, bool explained = false) {
  attempt.status = IsDamageCode(code) ? OpenStatus::Damaged : OpenStatus::Failed;
  attempt.reason = std::move(what);
  if (!explained) {
    attempt.reason += ": ";
    attempt.reason += attempt.db != nullptr ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(code);
  }
  for (sqlite3_stmt*& stmt : attempt.statements) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  sqlite3_close(attempt.db);
  attempt.db = nullptr;
  return attempt;
}

OpenAttempt TryOpen(const std::filesystem::path& path) {
  OpenAttempt attempt;
  int rc = sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot open");
  sqlite3_extended_result_codes(attempt.db, 1);
  sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);

  // Nothing is written before the file is known to be a store of ours, so a
  // file moved aside keeps the bytes it had. The first statement reads the
  // header (a file that is not a database fails with SQLITE_NOTADB); the
  // store is small, so every page is then checked once at start.
  std::string check;
  rc = RunForText(attempt.db, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot check");
  if (check != "ok") {
    return Fail(std::move(attempt), SQLITE_CORRUPT, "page check failed: " + check, true);
  }
  std::string tables;
  rc = RunForText(attempt.db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", &tables);
  if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot read the schema");
  if (tables != "0") {
    // A "prefs" table of some other layout is no store of ours either.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(attempt.db, "SELECT key, kind, value FROM prefs", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
      return Fail(std::move(attempt), SQLITE_CORRUPT, "the prefs table has another layout", true);
    }
  }

  std::string mode;
  rc = RunForText(attempt.db, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot switch to a write-ahead log");
  if (mode != "wal") {
    return Fail(std::move(attempt), SQLITE_CANTOPEN, "no write-ahead log (mode " + mode + ")",
                true);
  }
  rc = RunForText(attempt.db, "PRAGMA synchronous=NORMAL", nullptr);
  if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot set synchronous mode");

  rc = sqlite3_exec(attempt.db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot create the table");
  for (std::size_t i = 0; i < kStatementSql.size(); ++i) {
    rc = sqlite3_prepare_v3(attempt.db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                            &attempt.statements[i], nullptr);
    if (rc != SQLITE_OK) return Fail(std::move(attempt), rc, "cannot prepare a statement");
  }
  attempt.status = OpenStatus::Opened;
  return attempt;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the damaged file (and the write-ahead log that belongs to it) to a
// free timestamped name; drops the shared-memory index, which is rebuilt.
// Returns the new name of the database file, or nullopt when it could not move.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
  const std::string base = path.string() + ".damaged-" + Timestamp();
  std::filesystem::path target = base;
  std::error_code ec;
  for (int n = 2;
       std::filesystem::exists(target, ec) || std::filesystem::exists(target.string() + "-wal", ec);
       ++n) {
    target = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, target, ec);
  if (ec) {
    Log::Errorf("[PreferenceStore]: cannot move {} aside: {}", path.string(), ec.message());
    return std::nullopt;
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::filesystem::path side = path.string() + suffix;
    if (std::filesystem::exists(side, ec)) {
      std::filesystem::rename(side, target.string() + suffix, ec);
      if (ec) {
        Log::Errorf("[PreferenceStore]: cannot move {} aside: {}", side.string(), ec.message());
        return std::nullopt;
      }
    }
  }
  std::filesystem::remove(path.string() + "-shm", ec);
  return target;
}

// Clears a statement's row and bindings when a call leaves, so no statement
// is left holding a read lock or a pointer into a caller's text.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& path) {
  static_assert(std::tuple_size_v<decltype(OpenAttempt::statements)> == kStatementCount);
  OpenAttempt attempt = TryOpen(path);
  if (attempt.status == OpenStatus::Damaged) {
    std::optional<std::filesystem::path> moved = MoveAside(path);
    if (!moved) {
      Log::Errorf("[PreferenceStore]: {} is damaged ({}) and stays in place", path.string(),
                  attempt.reason);
      return nullptr;
    }
    Log::Errorf("[PreferenceStore]: {} is damaged ({}); kept it as {} and started a fresh store",
                path.string(), attempt.reason, moved->filename().string());
    attempt = TryOpen(path);
  }
  if (attempt.status != OpenStatus::Opened) {
    Log::Errorf("[PreferenceStore]: cannot use {}: {}", path.string(), attempt.reason);
    return nullptr;
  }
  return std::unique_ptr<PreferenceStore>(
      new PreferenceStore(path, attempt.db, attempt.statements));
}

namespace {

// A file URI for `path` with every byte outside the unreserved set escaped,
// so that no '?' or '#' in a folder name reads as a URI parameter.
std::string FileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri;
}

}  // namespace

std::unique_ptr<MemoryPreferenceStore> PreferenceStore::ReadCopy(
    const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  // Read-only first, which still sees what a write-ahead log holds; where the
  // folder cannot even take the log's index, the file as it stands.
  sqlite3* db = nullptr;
  const char* modes[] = {"?mode=ro", "?immutable=1"};
  std::string reason;
  for (const char* mode : modes) {
    const std::string uri = FileUri(path) + mode;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (rc == SQLITE_OK) {
      rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    }
    if (rc == SQLITE_OK) {
      auto copy = std::make_unique<MemoryPreferenceStore>();
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (key == nullptr) continue;
        switch (sqlite3_column_int(stmt, 1)) {
          case kKindInt:
            copy->SetInt(key, sqlite3_column_int(stmt, 2));
            break;
          case kKindFloat:
            copy->SetFloat(key, static_cast<float>(sqlite3_column_double(stmt, 2)));
            break;
          case kKindString: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            copy->SetString(key, std::string_view(text != nullptr ? text : "",
                                                  static_cast<std::size_t>(
                                                      sqlite3_column_bytes(stmt, 2))));
            break;
          }
          default:
            break;
        }
      }
      sqlite3_finalize(stmt);
      if (rc == SQLITE_DONE) {
        sqlite3_close(db);
        return copy;
      }
    }
    reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    db = nullptr;
  }
  Log::Errorf("[PreferenceStore]: cannot read {}: {}", path.string(), reason);
  return nullptr;
}

PreferenceStore::PreferenceStore(std::filesystem::path path, sqlite3* db,
                                 std::array<sqlite3_stmt*, kStatementCount> statements)
    : path_(std::move(path)), db_(db), statements_(statements) {}

PreferenceStore::~PreferenceStore() {
  for (sqlite3_stmt* stmt : statements_) sqlite3_finalize(stmt);
  // Closing the last connection copies the log into the file and removes it.
  if (sqlite3_close(db_) != SQLITE_OK) {
    Log::Errorf("[PreferenceStore]: closing {} failed: {}", path_.string(), sqlite3_errmsg(db_));
  }
}

// ---- Writes ---------------------------------------------------------------

template <typename Bind>
bool PreferenceStore::WriteValue(std::string_view key, int kind, Bind&& bind) {
  StatementUse use(statements_[kUpsert]);
  sqlite3_stmt* stmt = use.get();
  int rc = sqlite3_bind_text(stmt, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kind);
  if (rc == SQLITE_OK) rc = bind(stmt);
  // Outside a transaction the step commits before it returns.
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    Log::Errorf("[PreferenceStore]: cannot store \"{}\": {}", key, sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  return WriteValue(key, kKindInt,
                    [value](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return WriteValue(key, kKindFloat, [value](sqlite3_stmt* stmt) {
    return sqlite3_bind_double(stmt, 3, static_cast<double>(value));
  });
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return WriteValue(key, kKindString, [value](sqlite3_stmt* stmt) {
    return sqlite3_bind_text(stmt, 3, TextData(value), static_cast<int>(value.size()),
                             SQLITE_STATIC);
  });
}

bool PreferenceStore::WriteTogether(const std::function<bool()>& writes) {
  char* message = nullptr;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &message) != SQLITE_OK) {
    Log::Errorf("[PreferenceStore]: cannot begin a write: {}", message != nullptr ? message : "");
    sqlite3_free(message);
    return false;
  }
  if (writes() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, &message) == SQLITE_OK) {
    return true;
  }
  if (message != nullptr) {
    Log::Errorf("[PreferenceStore]: cannot commit a write: {}", message);
    sqlite3_free(message);
  }
  // A failed COMMIT may leave the transaction open; ROLLBACK ends it either way.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// ---- Reads ----------------------------------------------------------------

template <typename Read>
bool PreferenceStore::ReadValue(std::string_view key, Read&& read) const {
  StatementUse use(statements_[kSelect]);
  sqlite3_stmt* stmt = use.get();
  int rc = sqlite3_bind_text(stmt, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return read(stmt);
  if (rc != SQLITE_DONE) {
    Log::Errorf("[PreferenceStore]: cannot read \"{}\": {}", key, sqlite3_errmsg(db_));
  }
  return false;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  std::int32_t result = defaultValue;
  ReadValue(key, [&](sqlite3_stmt* stmt) {
    if (sqlite3_column_int(stmt, 0) != kKindInt) return false;
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return false;
    const sqlite3_int64 stored = sqlite3_column_int64(stmt, 1);
    // Only this store writes the file, but a value outside 32 bits would be
    // cut to some unrelated number: it reads as missing instead.
    if (stored < std::numeric_limits<std::int32_t>::min() ||
        stored > std::numeric_limits<std::int32_t>::max()) {
      return false;
    }
    result = static_cast<std::int32_t>(stored);
    return true;
  });
  return result;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  float result = defaultValue;
  ReadValue(key, [&](sqlite3_stmt* stmt) {
    if (sqlite3_column_int(stmt, 0) != kKindFloat) return false;
    switch (sqlite3_column_type(stmt, 1)) {
      case SQLITE_FLOAT:
        result = static_cast<float>(sqlite3_column_double(stmt, 1));
        return true;
      case SQLITE_NULL:
        // SQLite stores a NaN as NULL.
        result = std::numeric_limits<float>::quiet_NaN();
        return true;
      default:
        return false;
    }
  });
  return result;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::string result(defaultValue);
  ReadValue(key, [&](sqlite3_stmt* stmt) {
    if (sqlite3_column_int(stmt, 0) != kKindString) return false;
    if (sqlite3_column_type(stmt, 1) != SQLITE_TEXT) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    const int size = sqlite3_column_bytes(stmt, 1);
    result.assign(text != nullptr ? text : "", static_cast<std::size_t>(size));
    return true;
  });
  return result;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return ReadValue(key, [](sqlite3_stmt*) { return true; });
}

// ---- Removal and flushing -------------------------------------------------

bool PreferenceStore::DeleteKey(std::string_view key) {
  StatementUse use(statements_[kDelete]);
  sqlite3_stmt* stmt = use.get();
  int rc = sqlite3_bind_text(stmt, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    Log::Errorf("[PreferenceStore]: cannot delete \"{}\": {}", key, sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool PreferenceStore::DeleteAll() {
  StatementUse use(statements_[kDeleteAll]);
  if (sqlite3_step(use.get()) != SQLITE_DONE) {
    Log::Errorf("[PreferenceStore]: cannot delete every key: {}", sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool PreferenceStore::Flush() {
  int logFrames = 0;
  int copiedFrames = 0;
  const int rc =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
  if (rc != SQLITE_OK) {
    Log::Errorf("[PreferenceStore]: cannot flush {}: {}", path_.string(), sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

}  // namespace engine
