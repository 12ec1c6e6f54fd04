// Saving file stores: the stored layout, atomic replacement, the damaged file
// kept aside, refused writes, and SaveAsync's delivery and ordering.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "StashStoreSupport.h"
#include "engine/core/MainThreadQueue.h"
#include "persistence/stash/StashPersistentPath.h"
#include "persistence/stash/StashUtils.h"

namespace Persistence {
namespace {

using engine::LogLevel;
using Testing::FixtureDir;
using Testing::ReadBinaryFile;
using Testing::WriteBinaryFile;

class StashSaveTest : public Testing::StashStoreTest {
 protected:
  // A table whose stored form is about `bytes` long.
  static StashTable TableOfSize(std::size_t bytes) {
    StashTable table;
    // Each 'x' takes one byte in UTF-8, so the stored form is somewhat longer than `bytes`: 20000
    // ends up far above the 4096-byte limit of the full-disk test.
    table["text"] = std::string(bytes, 'x');
    table["flag"] = true;
    return table;
  }
  // Every refused write: logged as an error, Unknown to the callbacks, and
  // no exception.
  void ExpectRefused(Stash& store) {
    // Forgets what earlier steps recorded, so that the comparison below demands exactly one error
    // from this Save alone.
    errors.clear();
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(errors, std::vector<StashError>{StashError::Unknown});
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
  }
  // The table stored in `bytes`.
  StashTable Decode(const std::vector<std::uint8_t>& bytes) const {
    auto table = context.Codec().FromDecryptedBytes(bytes);
    EXPECT_TRUE(table.Ok());
    // The failed check above does not end the function, so an empty table is returned instead of
    // asking a failed result for its value.
    return table.Ok() ? table.Value() : StashTable{};
  }
};

TEST_F(StashSaveTest, SavedFileReopensWithItsTableAndFreshSaltEachTime) {
  auto store = Open();
  store->ReplaceAll(Testing::SampleTable());
  ASSERT_TRUE(store->Save());
  const auto first = ReadBinaryFile(StoreFile());
  ASSERT_TRUE(store->Save());
  const auto second = ReadBinaryFile(StoreFile());

  // 96 is the smallest possible file: 64 bytes of salt and iv and one 32-byte cipher block.
  EXPECT_GE(first.size(), 96u);
  EXPECT_EQ((first.size() - 64) % 32, 0u);
  EXPECT_NE(first, second);
  // A newly opened store has to take its table from the file, so this checks what was written and
  // not what the first store holds in memory.
  EXPECT_EQ(Open()->Table(), Testing::SampleTable());
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"AppSettings.stash"}) << "no temporary left";
  EXPECT_TRUE(errors.empty());
  struct stat info {};
  ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The file is replaced whole: a table that shrinks leaves no bytes of the
// longer one behind, with either kind of save.
TEST_F(StashSaveTest, ShrinkingTableLeavesNoStaleBytes) {
  engine::MainThreadQueue queue;
  context.mainThread = &queue;
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "SaveAsync" : "Save");
    auto store = Open();
    store->ReplaceAll(TableOfSize(5000));
    ASSERT_TRUE(store->Save());
    const auto longer = ReadBinaryFile(StoreFile()).size();

    store->ReplaceAll(TableOfSize(10));
    if (async) {
      store->SaveAsync({});
      // The write runs apart from this thread, so the file may be read only after this wait. Drain
      // then runs the deliveries, which would add any failure to `errors`.
      static_cast<StashPersistentPath&>(*store).WaitForSaves();
      queue.Drain();
    } else {
      ASSERT_TRUE(store->Save());
    }
    const auto bytes = ReadBinaryFile(StoreFile());
    const auto plain = StashCodec::Serialize(TableOfSize(10));
    ASSERT_TRUE(plain.Ok());
    // Serialize already includes the zero fill, which makes the length whole blocks. The padding
    // therefore adds a full block of 32 bytes to the 64 of salt and iv.
    EXPECT_EQ(bytes.size(), 64 + plain.Value().size() + 32);
    EXPECT_LT(bytes.size(), longer);
    EXPECT_EQ(Decode(bytes), TableOfSize(10));
  }
  EXPECT_TRUE(errors.empty());
}

// A file that did not open is kept as "{file}.corrupt-N" when the first save
// replaces it, never over an earlier one.
TEST_F(StashSaveTest, DamagedFileIsMovedAsideBeforeTheFirstSave) {
  const auto firstDamage = ReadBinaryFile(FixtureDir() / "bad/flip_salt.stash");
  const auto secondDamage = ReadBinaryFile(FixtureDir() / "bad/truncated_95.stash");
  int n = 0;
  for (const auto* damaged : {&firstDamage, &secondDamage}) {
    ++n;
    WriteBinaryFile(StoreFile(), *damaged);
    auto store = Open();
    EXPECT_EQ(ReadBinaryFile(StoreFile()), *damaged);
    store->Set("k", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(ReadBinaryFile(StashUtils::CorruptPath(StoreFile(), n)), *damaged);
    EXPECT_EQ(Decode(ReadBinaryFile(StoreFile())), (StashTable{{"k", 1}}));
    // Later saves write over the good file only.
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(ReadBinaryFile(StashUtils::CorruptPath(StoreFile(), n)), *damaged);
  }
  EXPECT_EQ(ReadBinaryFile(StashUtils::CorruptPath(StoreFile(), 1)), firstDamage);
  EXPECT_EQ(FolderContent(), (std::vector<std::string>{"AppSettings.stash",
                                                       "AppSettings.stash.corrupt-1",
                                                       "AppSettings.stash.corrupt-2"}));
}

// Two starts with different pass phrases: each moves the other's file aside,
// and the first file, with the real settings, is still there to be opened.
TEST_F(StashSaveTest, FileOfAnotherPassPhraseIsKeptAndTheMessageSaysSo) {
  {
    auto store = Open();
    store->Set("level", 7);
    ASSERT_TRUE(store->Save());
  }
  const auto real = ReadBinaryFile(StoreFile());
  StashContext other(folder.Path(), Testing::PhraseSetting(folder.Path(), "another phrase"));
  for (int start = 0; start < 2; ++start) {
    const StashContext& used = start == 0 ? other : context;
    log.Clear();
    auto store = Stash::PersistentPath(used, "AppSettings", Recorder());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "pass phrase may be wrong"));
    store->Set("level", 0);
    ASSERT_TRUE(store->Save());
  }
  EXPECT_EQ(ReadBinaryFile(StashUtils::CorruptPath(StoreFile(), 1)), real);
  EXPECT_EQ(Decode(ReadBinaryFile(StashUtils::CorruptPath(StoreFile(), 1))),
            (StashTable{{"level", 7}}));
  EXPECT_TRUE(std::filesystem::exists(StashUtils::CorruptPath(StoreFile(), 2)));
}

// A save killed between writing its temporary file and the rename leaves
// "{file}.tmp-XXXXXX"; the next open removes it and nothing else.
TEST_F(StashSaveTest, OpeningRemovesTemporaryFilesOfAnInterruptedSave) {
  {
    auto store = Open();
    store->Set("k", 1);
    ASSERT_TRUE(store->Save());
  }
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  for (const char* name : {"AppSettings.stash.tmp-a1B2c3", "AppSettings.stash.tmp-Zz9Yy8",
                           "AppSettings.stash.tmp-kept-by-someone", "Other.stash.tmp-a1B2c3"}) {
    WriteBinaryFile(folder.File(name), bytes);
  }
  auto store = Open();
  EXPECT_EQ(store->Find("k") != nullptr, true);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "removed 2 temporary file"));
  EXPECT_EQ(FolderContent(),
            (std::vector<std::string>{"AppSettings.stash", "AppSettings.stash.tmp-kept-by-someone",
                                      "Other.stash.tmp-a1B2c3"}));
}

TEST_F(StashSaveTest, UnreadableFileIsMovedAsideToo) {
  std::filesystem::create_directory(StoreFile());
  auto store = Open();
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(std::filesystem::is_directory(StashUtils::CorruptPath(StoreFile(), 1)));
  EXPECT_TRUE(std::filesystem::is_regular_file(StoreFile()));
}

// --- Refused writes ---------------------------------------------------------------------

TEST_F(StashSaveTest, FolderThatIsAFileRefusesTheWrite) {
  // The store's folder is a regular file here, so nothing can be created beneath it.
  const auto notAFolder = folder.File("plain-file");
  WriteBinaryFile(notAFolder, std::vector<std::uint8_t>{1, 2, 3});
  const StashContext broken(notAFolder, Testing::PhraseSetting(folder.Path(), "phrase"));
  auto store = Stash::PersistentPath(broken, "AppSettings", Recorder());
  EXPECT_EQ(errors, std::vector<StashError>{StashError::Unknown}) << "the open already fails";
  store->Set("k", 1);
  ExpectRefused(*store);
  EXPECT_EQ(ReadBinaryFile(notAFolder), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A full disk, as the system reports it to any user: the file-size limit.
TEST_F(StashSaveTest, FullDiskLeavesThePreviousFile) {
  auto store = Open();
  store->Set("k", 1);
  ASSERT_TRUE(store->Save());
  const auto before = ReadBinaryFile(StoreFile());

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write fails with an error that the store can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowers the soft limit only. The hard limit stays as it was, so an ordinary user may raise the
  // soft one again at the end.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

  store->ReplaceAll(TableOfSize(20000));
  ExpectRefused(*store);

  engine::MainThreadQueue queue;
  context.mainThread = &queue;
  auto asyncStore = Open();
  asyncStore->ReplaceAll(TableOfSize(20000));
  errors.clear();
  bool completed = false;
  asyncStore->SaveAsync([&](Stash&) { completed = true; });
  // After this wait the write has failed, but the failure is still in the queue. That is why
  // `errors` must be empty before Drain and hold one entry after it.
  static_cast<StashPersistentPath&>(*asyncStore).WaitForSaves();
  EXPECT_TRUE(errors.empty()) << "failures reach the callbacks on the main thread";
  queue.Drain();
  EXPECT_FALSE(completed);
  EXPECT_EQ(errors, std::vector<StashError>{StashError::Unknown});

  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(ReadBinaryFile(StoreFile()), before);
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"AppSettings.stash"}) << "no temporary left";
}

TEST_F(StashSaveTest, ReadOnlyFolderLeavesThePreviousFile) {
  auto store = Open();
  store->Set("k", 1);
  ASSERT_TRUE(store->Save());
  const auto before = ReadBinaryFile(StoreFile());
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
  // A privileged user may write in spite of mode 0555, so the save would succeed. The mode is put
  // back before skipping, because GTEST_SKIP returns from the test.
  if (::access(folder.Path().c_str(), W_OK) == 0) {
    ::chmod(folder.Path().c_str(), 0755);
    GTEST_SKIP() << "permissions do not bind this user";
  }
  store->Set("k", 2);
  // Uses non-fatal checks only, so the line that restores the folder's mode is reached even when
  // one of them fails.
  ExpectRefused(*store);
  ::chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(ReadBinaryFile(StoreFile()), before);
}

// --- SaveAsync ------------------------------------------------------------------------------

// A file writer that holds its first write until released, and records what
// it was given and how many writes ran at once.
class GatedWriter {
 public:
  StashContext::FileWriter Writer() {
    // Captures `this`, so the gate must outlive every write. The fixture holds it as a member,
    // while the stores are locals of the tests and wait for their writes when destroyed.
    return [this](const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
      std::unique_lock lock(mutex_);
      const int running = ++running_;
      maxRunning_ = std::max(maxRunning_, running);
      // Recorded before the wait, so WaitForWrites can see a write that is still held. The bytes
      // are copied because a span does not own them.
      writes_.emplace_back(bytes.begin(), bytes.end());
      changed_.notify_all();
      // `released_` is never reset, so writes that start after Release pass straight through.
      changed_.wait(lock, [this] { return released_; });
      // The disk write runs without the lock. Otherwise a second write could not enter and be
      // counted, and an overlap would go unnoticed.
      lock.unlock();
      auto result = StashUtils::WriteToDisk(path, bytes);
      lock.lock();
      --running_;
      return result;
    };
  }
  void WaitForWrites(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Returns once `count` writes have begun; they may still be held at the gate.
    changed_.wait(lock, [&] { return writes_.size() >= count; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<std::vector<std::uint8_t>> Writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  int MaxRunning() {
    std::lock_guard lock(mutex_);
    return maxRunning_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool released_ = false;
  int running_ = 0;
  int maxRunning_ = 0;
  std::vector<std::vector<std::uint8_t>> writes_;
};

class StashSaveAsyncTest : public StashSaveTest {
 protected:
  // Both settings are made before a test calls Open, so its stores deliver through this queue and
  // write through this gate.
  StashSaveAsyncTest() {
    context.mainThread = &queue;
    context.writeFile = gate.Writer();
  }
  Stash::CompletionCallback Completion(int number) {
    return [this, number](Stash& store) {
      completions.push_back(number);
      completionThreads.push_back(std::this_thread::get_id());
      // A test whose completions are to run must set `storeSeen` first; otherwise the comparison
      // is made with null.
      EXPECT_EQ(&store, storeSeen);
    };
  }
  engine::MainThreadQueue queue;
  GatedWriter gate;
  std::vector<int> completions;
  std::vector<std::thread::id> completionThreads;
  Stash* storeSeen = nullptr;
};

// Requests made while a save runs wait for it and are written once, with the
// newest table; every completion arrives on the main thread, in order.
TEST_F(StashSaveAsyncTest, SavesNeverOverlapAndTheNewestTableFollows) {
  auto store = Open();
  storeSeen = store.get();
  store->Set("v", 1);
  store->SaveAsync(Completion(1));
  // Makes sure the first save has handed over its table before "v" changes, so the later requests
  // find a write in progress.
  gate.WaitForWrites(1);
  store->Set("v", 2);
  store->SaveAsync(Completion(2));
  store->Set("v", 3);
  store->SaveAsync(Completion(3));
  store->Set("v", 4);  // after the last request: not part of any save

  gate.Release();
  static_cast<StashPersistentPath&>(*store).WaitForSaves();
  EXPECT_TRUE(completions.empty()) << "completions wait for the main thread";

  const auto writes = gate.Writes();
  // Three requests give two writes: the first holds v = 1, and requests 2 and 3, made while it was
  // held, share one with v = 3. The value 4 stays in memory.
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(Decode(writes[0]), (StashTable{{"v", 1}}));
  EXPECT_EQ(Decode(writes[1]), (StashTable{{"v", 3}}));
  EXPECT_EQ(gate.MaxRunning(), 1);

  while (queue.Pending() > 0) queue.Drain();
  EXPECT_EQ(completions, (std::vector<int>{1, 2, 3}));
  for (const auto& id : completionThreads) EXPECT_EQ(id, std::this_thread::get_id());
  // Reads the file through a new store: it holds 3, not the 4 that was set after the last request.
  EXPECT_EQ(Open()->Get("v", 0).Value(), 3);
  EXPECT_TRUE(errors.empty());
}

// A Save made while an older table waits in the queue is not undone by it.
TEST_F(StashSaveAsyncTest, QueuedOlderTableNeverOverwritesANewerSave) {
  auto store = Open();
  storeSeen = store.get();
  store->Set("v", 1);
  store->SaveAsync(Completion(1));
  gate.WaitForWrites(1);
  store->Set("v", 2);
  store->SaveAsync(Completion(2));
  store->Set("v", 3);
  // Save blocks this thread until the held write ends, so the release has to come from another
  // one. The short delay gives Save time to start waiting; the results below must hold even if the
  // release comes first.
  std::thread releaser([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.Release();
  });
  EXPECT_TRUE(store->Save());  // waits for the running write
  releaser.join();
  static_cast<StashPersistentPath&>(*store).WaitForSaves();
  while (queue.Pending() > 0) queue.Drain();

  // The file must keep the 3 written by Save, although the request queued with v = 2 came before
  // it. That request's completion is still delivered, as the next check shows.
  EXPECT_EQ(Open()->Get("v", 0).Value(), 3);
  EXPECT_EQ(completions, (std::vector<int>{1, 2}));
  EXPECT_EQ(gate.MaxRunning(), 1);
}

TEST_F(StashSaveAsyncTest, DeliveriesForAStoreThatIsGoneAreDropped) {
  auto store = Open();
  store->SaveAsync(Completion(1));
  // Must come before the reset below: the store waits for its write when destroyed, and a closed
  // gate would hold it there for good.
  gate.Release();
  store.reset();  // waits for the write
  // The finished save has left its delivery in the queue. Draining it must not call the
  // completion, whose store no longer exists, while the written file remains.
  EXPECT_EQ(queue.Pending(), 1u);
  queue.Drain();
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(std::filesystem::exists(StoreFile()));
}

}  // namespace
}  // namespace Persistence
