// Both preference stores under the same reading rules, then what only the
// file store has: keeping values across reopen and process death, SQL-looking
// keys, and the damaged-file path.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

// ---- Rules shared by both stores ------------------------------------------

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<IPreferenceStore>(const TempFolder&)> make;
};

// GoogleTest builds a new fixture for each test and store kind, so a test starts with its own
// folder object and its own store.
class AnyPreferenceStore : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    store_ = GetParam().make(folder_);
    // A fatal failure in SetUp skips the test body, which lets the tests dereference store_
    // without checking it again.
    ASSERT_NE(store_, nullptr);
  }
  // Declared before store_ and so destroyed after it: the file store closes its database while the
  // folder object still exists.
  TempFolder folder_;
  std::unique_ptr<IPreferenceStore> store_;
};

// Picks the values a store could most easily bend: both ends of the integer range, a fraction with
// no exact binary form, infinity, NaN, empty text, multi-byte text, text with a zero byte, and an
// empty key.
TEST_P(AnyPreferenceStore, ValuesReadBackAsWritten) {
  IPreferenceStore& s = *store_;
  // The length has to be given. Built from the literal alone, the string would stop at the zero
  // byte and hold just "a".
  const std::string withNul("a\0b", 3);
  ASSERT_TRUE(s.SetInt("min", std::numeric_limits<std::int32_t>::min()));
  ASSERT_TRUE(s.SetInt("max", std::numeric_limits<std::int32_t>::max()));
  ASSERT_TRUE(s.SetFloat("tenth", 0.1f));
  ASSERT_TRUE(s.SetFloat("inf", -std::numeric_limits<float>::infinity()));
  ASSERT_TRUE(s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
  ASSERT_TRUE(s.SetString("empty", ""));
  ASSERT_TRUE(s.SetString("utf8", "Zoë ✓"));
  ASSERT_TRUE(s.SetString("nul", withNul));
  ASSERT_TRUE(s.SetInt("", 7));

  EXPECT_EQ(s.GetInt("min", 1), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s.GetInt("max", 1), std::numeric_limits<std::int32_t>::max());
  // Compared exactly, with no tolerance. A float widened to double and narrowed again gives the
  // same value, so keeping it as a double is no excuse for a difference.
  EXPECT_EQ(s.GetFloat("tenth", 1.0f), 0.1f);
  EXPECT_EQ(s.GetFloat("inf", 1.0f), -std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ would fail even on a perfect round trip.
  EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
  EXPECT_EQ(s.GetString("empty", "default"), "");
  // A stored empty text is still a value. HasKey tells it from a missing key, and the read above
  // must not fall back to "default".
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("utf8"), "Zoë ✓");
  EXPECT_EQ(s.GetString("nul"), withNul);
  EXPECT_EQ(s.GetInt("", 0), 7);
}

TEST_P(AnyPreferenceStore, MissingKeyOrOtherTypeReadsDefault) {
  IPreferenceStore& s = *store_;
  ASSERT_TRUE(s.SetInt("int", 5));
  ASSERT_TRUE(s.SetFloat("float", 2.5f));
  ASSERT_TRUE(s.SetString("text", "12"));

  EXPECT_EQ(s.GetInt("missing", -3), -3);
  EXPECT_EQ(s.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("missing", "none"), "none");
  EXPECT_FALSE(s.HasKey("missing"));

  // The defaults differ from what a conversion would give: 5 read as a float would be 5.0, not
  // -1.0, so a silent conversion between types shows up here.
  EXPECT_EQ(s.GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(s.GetString("int", "d"), "d");
  EXPECT_EQ(s.GetInt("float", -1), -1);
  EXPECT_EQ(s.GetString("float", "d"), "d");
  EXPECT_EQ(s.GetInt("text", -1), -1);  // a text of digits is still a text
  EXPECT_EQ(s.GetFloat("text", -1.0f), -1.0f);

  // Writing another type replaces the value and its type.
  ASSERT_TRUE(s.SetString("int", "now text"));
  // The key now holds text, so the integer read falls back to its default. The old 5 must not
  // remain beside the new value under the same key.
  EXPECT_EQ(s.GetInt("int", -1), -1);
  EXPECT_EQ(s.GetString("int"), "now text");
}

TEST_P(AnyPreferenceStore, WritesTogetherAreKeptOrUndoneAsOne) {
  IPreferenceStore& s = *store_;
  ASSERT_TRUE(s.SetInt("coins", 100));
  // The callback's answer decides between keeping and undoing. With && a failed first write skips
  // the second and hands false to WriteTogether.
  EXPECT_TRUE(s.WriteTogether([&] { return s.SetInt("coins", 40) && s.SetString("owned", "a"); }));
  EXPECT_EQ(s.GetInt("coins"), 40);
  EXPECT_EQ(s.GetString("owned"), "a");

  // A step that answers false leaves every value as it was, new keys too.
  EXPECT_FALSE(s.WriteTogether([&] {
    // The results of these writes are ignored on purpose: even when all three succeed, the final
    // false must undo them. The keys cover a changed integer, a changed text and a key that did
    // not exist before.
    s.SetInt("coins", 0);
    s.SetString("owned", "b");
    s.SetFloat("fresh", 1.0f);
    return false;
  }));
  EXPECT_EQ(s.GetInt("coins"), 40);
  EXPECT_EQ(s.GetString("owned"), "a");
  EXPECT_FALSE(s.HasKey("fresh"));
  // The store goes on writing one value at a time afterwards.
  EXPECT_TRUE(s.SetInt("coins", 7));
  EXPECT_EQ(s.GetInt("coins"), 7);
}

TEST_P(AnyPreferenceStore, DeleteKeyAndDeleteAll) {
  IPreferenceStore& s = *store_;
  ASSERT_TRUE(s.SetInt("a", 1));
  ASSERT_TRUE(s.SetInt("b", 2));
  ASSERT_TRUE(s.SetString("c", "3"));

  EXPECT_TRUE(s.DeleteKey("a"));
  // Deleting a key that is not there counts as success, so callers need not ask HasKey first.
  EXPECT_TRUE(s.DeleteKey("never written"));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", -1), -1);
  EXPECT_EQ(s.GetInt("b", -1), 2);

  EXPECT_TRUE(s.DeleteAll());
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c"));
  // Clearing the store must leave it usable: "b" held 2 before DeleteAll and takes 4 afterwards.
  ASSERT_TRUE(s.SetInt("b", 4));
  EXPECT_EQ(s.GetInt("b"), 4);
  EXPECT_TRUE(s.Flush());
}

// Runs each TEST_P above once per store kind, so a rule added there binds both stores at once.
INSTANTIATE_TEST_SUITE_P(
    Stores, AnyPreferenceStore,
    ::testing::Values(StoreKind{"Memory",
                                [](const TempFolder&) -> std::unique_ptr<IPreferenceStore> {
                                  return std::make_unique<MemoryPreferenceStore>();
                                }},
                      StoreKind{"File",
                                [](const TempFolder& folder) -> std::unique_ptr<IPreferenceStore> {
                                  return PreferenceStore::Open(folder.File("prefs.db"));
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

// ---- The file store -------------------------------------------------------

class PreferenceStoreFile : public ::testing::Test {
 protected:
  std::filesystem::path DbPath() const { return folder_.File("prefs.db"); }

  // Finds the databases that were set aside, in no particular order, since directory_iterator
  // promises none. A write-ahead log moved along with its database ends in "-wal" and is skipped,
  // or one damaged store would count as two.
  std::vector<std::filesystem::path> DamagedFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  // Replaces the whole file. The stream closes on return, so the bytes are handed to the system
  // before a test opens the path again.
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
  // string, so callers that index the result check its size first.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempFolder folder_;
};

TEST_F(PreferenceStoreFile, ValuesSurviveReopenInWriteAheadLogFile) {
  {
    // The inner scope destroys this store before the header is read and the file is opened a
    // second time.
    auto store = PreferenceStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("LastPlayedLevel", 12));
    ASSERT_TRUE(store->SetFloat("Volume", 0.75f));
    ASSERT_TRUE(store->SetString("Rifle", "M-24"));
  }
  // Bytes 18 and 19 of the header are 2 once the file uses a write-ahead log.
  const std::string header = ReadFile(DbPath()).substr(0, 20);
  // Guards the two index reads below: substr gives fewer than 20 bytes when the file is short or
  // absent.
  ASSERT_EQ(header.size(), 20u);
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);

  // A second store object holds nothing in memory from the first, so these values can come from
  // the file alone.
  auto store = PreferenceStore::Open(DbPath());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("LastPlayedLevel"), 12);
  EXPECT_EQ(store->GetFloat("Volume"), 0.75f);
  EXPECT_EQ(store->GetString("Rifle"), "M-24");
}

TEST_F(PreferenceStoreFile, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "' OR '1'='1", "%", "_", "a;b",
  };
  auto store = PreferenceStore::Open(DbPath());
  ASSERT_NE(store, nullptr);
  // A bystander that no later step touches. If a key were run as SQL or matched as a pattern, this
  // row could change or vanish, which the last check would show.
  ASSERT_TRUE(store->SetInt("plain", -1));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(store->SetInt(keys[i], static_cast<std::int32_t>(i)));
    // The text goes under a key of its own, such as "it's/text", because writing it under keys[i]
    // would replace the integer just stored.
    ASSERT_TRUE(store->SetString(keys[i] + "/text", "'); DELETE FROM prefs; --" + keys[i]));
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The default of -1 lies outside the stored range 0 to 6, so a lost key cannot pass for a
    // found one.
    EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<std::int32_t>(i)) << keys[i];
    EXPECT_EQ(store->GetString(keys[i] + "/text"), "'); DELETE FROM prefs; --" + keys[i]);
  }
  // Deleting a key with wildcards or quotes removes that key only.
  ASSERT_TRUE(store->DeleteKey("%"));
  ASSERT_TRUE(store->DeleteKey("' OR '1'='1"));
  EXPECT_FALSE(store->HasKey("%"));
  // As a LIKE pattern, "%" would match this key and the others too. It must survive, as proof that
  // keys are compared whole.
  EXPECT_TRUE(store->HasKey("_"));
  EXPECT_TRUE(store->HasKey("it's"));
  EXPECT_EQ(store->GetInt("plain", 0), -1);
}

// A damaged file is reported, kept aside unchanged, and replaced by a fresh
// store; the next open finds that store healthy.
struct Damage {
  const char* name;
  // Leaves a damaged "prefs.db" at the path.
  std::function<void(const std::filesystem::path&)> make;
};

// Takes the parameter through WithParamInterface because PreferenceStoreFile already derives from
// Test. TestWithParam would bring in a second Test base.
class PreferenceStoreDamage : public PreferenceStoreFile,
                              public ::testing::WithParamInterface<Damage> {};

TEST_P(PreferenceStoreDamage, IsMovedAsideAndAFreshStoreStarted) {
  GetParam().make(DbPath());
  // Read before Open, which moves the damaged file away and puts a new one at the same path.
  const std::string damagedBytes = ReadFile(DbPath());
  {
    LogCapture capture;
    auto store = PreferenceStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is damaged")) << GetParam().name;
    // FillStore writes "k0", so in the DamagedPages case its absence proves that the old content
    // was not carried over.
    EXPECT_FALSE(store->HasKey("k0"));
    ASSERT_TRUE(store->SetInt("fresh", 1));
  }
  const auto damaged = DamagedFiles();
  ASSERT_EQ(damaged.size(), 1u);
  // Compared whole; the bytes are not printed.
  EXPECT_TRUE(ReadFile(damaged[0]) == damagedBytes)
      << "the kept copy differs from the damaged file";

  // A second capture, begun after the first one's scope has ended, so the expected error of the
  // first open is not counted against this one.
  LogCapture capture;
  auto store = PreferenceStore::Open(DbPath());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_EQ(store->GetInt("fresh"), 1);
}

// The values alone take 500 x 64 = 32000 bytes, well past the 12288 bytes up to which DamagedPages
// overwrites. The store closes on return, before the caller touches the file.
void FillStore(const std::filesystem::path& path) {
  auto store = PreferenceStore::Open(path);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(store->SetString(fmt::format("k{}", i), std::string(64, 'v')));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PreferenceStoreDamage,
    ::testing::Values(Damage{"Garbage",
                             [](const std::filesystem::path& path) {
                               // Writes 3007 bytes that do not begin with SQLite's header text.
                               // The temporary stream closes at the end of the statement.
                               std::ofstream(path, std::ios::binary)
                                   << std::string(3000, '\x5a') << "garbage";
                             }},
                      Damage{"DamagedPages",
                             [](const std::filesystem::path& path) {
                               FillStore(path);
                               // The header and the schema page stay intact; the pages of
                               // the table after them are overwritten.
                               std::fstream file(path,
                                                 std::ios::binary | std::ios::in | std::ios::out);
                               // Opening for both input and output keeps the existing content.
                               // From here bytes 4096 to 12287 are replaced, which is two pages of
                               // 4096 bytes.
                               file.seekp(4096);
                               file << std::string(8192, '\xff');
                             }},
                      Damage{"ForeignLayout",
                             [](const std::filesystem::path& path) {
                               // Made through SQLite directly: the file is a sound database, but
                               // its prefs table has other columns. The store must treat a wrong
                               // layout like broken bytes.
                               sqlite3* db = nullptr;
                               ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
                               ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name, data)",
                                                      nullptr, nullptr, nullptr),
                                         SQLITE_OK);
                               sqlite3_close(db);
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(PreferenceStoreFile, DamagedTwiceKeepsBothCopies) {
  for (int round = 0; round < 2; ++round) {
    // The second round overwrites the fresh store left by the first. Both texts have the same
    // length and differ in one digit, so the copies can be told apart by content only.
    WriteFile(DbPath(), fmt::format("not a database, round {}", round) + std::string(200, '#'));
    LogCapture capture;
    // The returned store is a temporary and is destroyed at the end of this statement, so the file
    // is closed before the next round rewrites it.
    ASSERT_NE(PreferenceStore::Open(DbPath()), nullptr);
  }
  const auto damaged = DamagedFiles();
  ASSERT_EQ(damaged.size(), 2u);
  EXPECT_TRUE(ReadFile(damaged[0]) != ReadFile(damaged[1]));
}

TEST_F(PreferenceStoreFile, UnusablePathIsReportedAndNothingIsMoved) {
  // Neither path can be opened as a database, which says nothing about damaged content. Open must
  // answer null and leave the disk alone instead of setting something aside.
  const std::vector<std::filesystem::path> paths = {
      folder_.File("no-such-folder") / "prefs.db",
      folder_.Path(),  // a folder, not a file
  };
  for (const auto& path : paths) {
    LogCapture capture;
    EXPECT_EQ(PreferenceStore::Open(path), nullptr) << path;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot use")) << path;
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "damaged")) << path;
  }
  EXPECT_TRUE(DamagedFiles().empty());
}

// A child writes one new key after another and reports each write once it
// has returned; it is killed with SIGKILL at an arbitrary point. Every
// reported write must be in the file.
TEST_F(PreferenceStoreFile, EveryReturnedWriteSurvivesSigkill) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Forked before this test opens a store, because an SQLite connection must not be carried across
  // a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto store = PreferenceStore::Open(DbPath());
    // Uses _exit so that the child does not run the test program's own exit handlers. The codes 2,
    // 3 and 4 tell which step failed and appear in the status message below.
    if (store == nullptr) _exit(2);
    for (std::int32_t i = 1;; ++i) {
      if (!store->SetInt(fmt::format("k{}", i), i)) _exit(3);
      // Sent after SetInt has returned, so a number in the pipe means a finished write. Four bytes
      // are below the pipe's atomic limit, so a report arrives whole or not at all.
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
    }
  }
  // The parent must drop its own write end, or the draining loop below would wait forever instead
  // of reaching end of file once the child is dead.
  close(fds[1]);
  std::int32_t reported = 0;
  std::int32_t next = 0;
  while (reported < 200 && read(fds[0], &next, sizeof next) == sizeof next) reported = next;
  ASSERT_EQ(kill(child, SIGKILL), 0);
  // Reports already in the pipe were written before the kill.
  while (read(fds[0], &next, sizeof next) == sizeof next) reported = next;
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that gave up through _exit would have ended by itself. This makes sure the kill really
  // interrupted the writing loop.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_GE(reported, 200);

  auto store = PreferenceStore::Open(DbPath());
  ASSERT_NE(store, nullptr);
  for (std::int32_t i = 1; i <= reported; ++i) {
    // Checks up to the last report only. A later key may exist as well, since the child can be
    // killed between a write and its report.
    ASSERT_EQ(store->GetInt(fmt::format("k{}", i), -1), i)
        << "lost write " << i << " of " << reported;
  }
}

}  // namespace
}  // namespace engine
