// Opening stores and reading them: the three locations, damaged and foreign
// data, typed reads, and cloud stores.

#include <gtest/gtest.h>

#include "StashStoreSupport.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/stash/Base64.h"
#include "persistence/stash/StashPersistentPath.h"
#include "persistence/stash/StashUtils.h"

namespace Persistence {
namespace {

using engine::LogLevel;
using Testing::FixtureDir;
using Testing::ReadBinaryFile;
using Testing::WriteBinaryFile;

// Its presence in the log means the store found nothing to read. The tests for a serialized empty
// table and for damaged files require its absence, so it tells those cases apart even though the
// table is empty in all of them.
constexpr std::string_view kNoSaveFile = "Stash : No save file found. Creating new one.";

class StashOpenTest : public Testing::StashStoreTest {};

TEST_F(StashOpenTest, MissingFileGivesAnEmptyStoreWithDefaults) {
  auto store = Open();
  EXPECT_EQ(store->Location(), StashLocation::PersistentPath);
  EXPECT_EQ(store->Id(), "AppSettings");
  EXPECT_TRUE(store->Table().empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, kNoSaveFile));
  EXPECT_TRUE(log.Contains(LogLevel::Info, StoreFile().string()));

  EXPECT_TRUE(store->Get("Banner_Ads_Enabled", true).Value());
  // The same absent key is read first as an integer and then as text. If the first read stored its
  // default 7, the second would find an integer there instead of falling back to the empty text.
  EXPECT_EQ(store->Get("absent", 7).Value(), 7);
  EXPECT_EQ(store->Get<std::string>("absent").Value(), "");
  store->Set("count", 5);
  EXPECT_EQ(store->Get("count", 0).Value(), 5);
  // Set replaces an existing value, so the next read gives 6. StashUtils::AddOrCreate, tested
  // further down, keeps the old value instead.
  store->Set("count", 6);
  EXPECT_EQ(store->Get("count", 0).Value(), 6);
  EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "opening never writes";
}

TEST_F(StashOpenTest, ReferenceFilesOpenWithTheirTables) {
  for (const std::string name : {"app_settings", "mixed", "game_config", "null_value"}) {
    SCOPED_TRACE(name);
    // A store finds its file by id plus ".stash" in the data folder, so the copy has to carry the
    // name that Open is given next.
    std::filesystem::copy_file(FixtureDir() / "good" / (name + ".stash"), StoreFile(name));
    auto store = Open(name);
    const auto manifest = Testing::ReadJson(FixtureDir() / "good" / (name + ".stash.json"));
    // Whole tables are compared, so an extra key, a missing key or a value of the wrong type fails
    // just as a wrong value does.
    EXPECT_EQ(store->Table(), Testing::TableFromEntries(manifest.at("entries")));
    EXPECT_TRUE(errors.empty());
  }
}

// A serialized empty table is an ordinary empty store: no error, and not the
// "no save file" case either.
TEST_F(StashOpenTest, SerializedEmptyTableIsAnEmptyStore) {
  std::filesystem::copy_file(FixtureDir() / "good/empty.stash", StoreFile());
  auto store = Open();
  EXPECT_TRUE(store->Table().empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(log.Contains(LogLevel::Info, kNoSaveFile));
}

// A zero-byte file is the same as no file.
TEST_F(StashOpenTest, EmptyFileIsNoSaveFile) {
  std::filesystem::copy_file(FixtureDir() / "bad/empty_file.stash", StoreFile());
  auto store = Open();
  EXPECT_TRUE(store->Table().empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, kNoSaveFile));
}

// Damaged and foreign files, each: an empty store and CorruptedFile raised
// exactly once, with a warning saying why.
TEST_F(StashOpenTest, DamagedFilesOpenEmptyAndRaiseCorruptedFileOnce) {
  const auto good = ReadBinaryFile(FixtureDir() / "good/mixed.stash");
  // One changed bit leaves the length as it was, so this case can't be caught by looking at the
  // file size.
  auto flippedMiddle = good;
  flippedMiddle[good.size() / 2] ^= 0x40;
  // The cut copies differ in what their length gives away. Keeping 64 + 5 * 32 = 224 bytes still
  // leaves a 64-byte lead and whole 32-byte blocks, so the size looks plausible. Dropping 7 bytes
  // from the end breaks the block size, and the 6 bytes of plain text are shorter than the lead
  // alone. The mixed fixture must stay longer than 224 bytes for the first cut to remove anything.
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"truncated_95", ReadBinaryFile(FixtureDir() / "bad/truncated_95.stash")},
      {"truncated_to_blocks", {good.begin(), good.begin() + 64 + 5 * 32}},
      {"cut_mid_block", {good.begin(), good.end() - 7}},
      {"flip_salt", ReadBinaryFile(FixtureDir() / "bad/flip_salt.stash")},
      {"flip_last_block", ReadBinaryFile(FixtureDir() / "bad/flip_last_block.stash")},
      {"flipped_middle", flippedMiddle},
      {"wrong_passphrase", ReadBinaryFile(FixtureDir() / "bad/wrong_passphrase.stash")},
      {"garbage_96", ReadBinaryFile(FixtureDir() / "bad/garbage_96.stash")},
      {"root_null", ReadBinaryFile(FixtureDir() / "bad/root_null.stash")},
      {"plain_text", {'h', 'e', 'l', 'l', 'o', '\n'}},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteBinaryFile(StoreFile(name), bytes);
    // One fixture serves all the cases, so errors and log lines from the previous file must go
    // first. Otherwise the exact comparison with a single CorruptedFile would fail from the second
    // case on.
    errors.clear();
    log.Clear();
    auto store = Open(name);
    EXPECT_TRUE(store->Table().empty());
    EXPECT_EQ(errors, std::vector<StashError>{StashError::CorruptedFile});
    EXPECT_GE(log.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Info, kNoSaveFile));
    EXPECT_EQ(ReadBinaryFile(StoreFile(name)), bytes) << "opening leaves the file alone";
  }
}

TEST_F(StashOpenTest, FileWrittenWithAnotherPassPhraseDoesNotOpen) {
  // Both contexts point at the same folder, so the id "AppSettings" names the same file for each
  // and the pass phrase is the one difference.
  const StashContext other(folder.Path(), Testing::PhraseSetting(folder.Path(), "another phrase"));
  {
    auto store = Stash::PersistentPath(other, "AppSettings", Recorder());
    store->Set("secret", 42);
    ASSERT_TRUE(store->Save());
  }
  EXPECT_TRUE(Open()->Table().empty());
  EXPECT_EQ(errors, std::vector<StashError>{StashError::CorruptedFile});
  // Reading 42 with the right phrase after the failed attempt shows that the attempt left the file
  // intact. The default is 0, so a store that opened empty would fail here.
  EXPECT_EQ(Stash::PersistentPath(other, "AppSettings", Recorder())->Get("secret", 0).Value(), 42);
}

// In a file that is not a regular file (here a folder) nothing can be read:
// Unknown, an empty store, and no exception.
TEST_F(StashOpenTest, UnreadableFileRaisesUnknown) {
  std::filesystem::create_directory(StoreFile());
  auto store = Open();
  EXPECT_TRUE(store->Table().empty());
  EXPECT_EQ(errors, std::vector<StashError>{StashError::Unknown});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
}

// Store names come from code, but none may lead out of the data folder.
TEST_F(StashOpenTest, IdThatIsNotAPlainFileNameStaysInMemory) {
  for (const std::string id : {"../outside", "", "..", "a/b"}) {
    SCOPED_TRACE(id);
    errors.clear();
    auto store = Open(id);
    store->Set("k", 1);
    EXPECT_FALSE(store->Save());
    // Exactly two Unknown errors are expected over opening, Set and the refused Save. The list is
    // cleared for each id, so the count doesn't grow from one to the next.
    EXPECT_EQ(errors, (std::vector<StashError>{StashError::Unknown, StashError::Unknown}));
  }
  // Two checks are needed because the ids would land in different places. With ".stash" appended,
  // "" and ".." become ".stash" and "...stash" inside the folder, which the listing would show,
  // while "../outside" would end up next to the folder.
  EXPECT_TRUE(FolderContent().empty());
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.stash"));
}

// --- Typed reads ------------------------------------------------------------------

TEST_F(StashOpenTest, ReadOfAnotherTypeIsAMismatchTheCallerSees) {
  auto store = Open();
  store->Set("forceUpdate", "yes");
  store->Set("latestVersion", StashValue(StashNull{}));
  store->Set("config", GameConfig{});

  // The type of the default decides the type that is asked for: false asks for a boolean, and the
  // text "yes" is reported as a mismatch, neither converted nor replaced by the default.
  const auto flag = store->Get("forceUpdate", false);
  ASSERT_FALSE(flag.Ok());
  EXPECT_EQ(flag.Error().key, "forceUpdate");
  EXPECT_EQ(flag.Error().stored, "text");
  EXPECT_EQ(flag.Error().wanted, "boolean");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"forceUpdate\" of \"AppSettings\" is text"));

  // An empty reference is no text either.
  const auto version = store->Get("latestVersion", "1.0");
  ASSERT_FALSE(version.Ok());
  EXPECT_EQ(version.Error().stored, "empty reference");
  // A key that holds an empty reference is present, so Find returns a value for it. That is why
  // the read above is a mismatch, whereas a key that is absent gives the default.
  ASSERT_NE(store->Find("latestVersion"), nullptr);
  EXPECT_TRUE(std::holds_alternative<StashNull>(*store->Find("latestVersion")));

  EXPECT_FALSE(store->Get<std::int32_t>("config").Ok());
  EXPECT_EQ(store->Get<GameConfig>("config").Value(), GameConfig{});
  // The failed boolean read above left the stored text unchanged, so reading it as text still
  // succeeds.
  EXPECT_EQ(store->Get<std::string>("forceUpdate").Value(), "yes");
}

TEST(StashUtils, AddOrCreateKeepsAnExistingValue) {
  StashTable table;
  // The result tells whether the value was added: true for the new key, false when the key was
  // already there and 1 was kept over 2.
  EXPECT_TRUE(StashUtils::AddOrCreate(table, "k", 1));
  EXPECT_FALSE(StashUtils::AddOrCreate(table, "k", 2));
  EXPECT_EQ(table.at("k"), StashValue(1));
}

// --- Preference-store entries ---------------------------------------------------------

class StashPreferencesTest : public Testing::StashStoreTest {
 protected:
  // The fixture's context starts before this member exists, so the pointer is set in the
  // constructor body, once the preference store is built and before a test opens a stash.
  StashPreferencesTest() { context.preferences = &preferences; }
  engine::MemoryPreferenceStore preferences;
};

TEST_F(StashPreferencesTest, RoundTripsAsBase64Text) {
  auto store = Stash::FromPreferences(context, "Settings", Recorder());
  EXPECT_EQ(store->Location(), StashLocation::PlayerPreferences);
  EXPECT_TRUE(log.Contains(LogLevel::Info, kNoSaveFile));
  store->ReplaceAll(Testing::SampleTable());
  bool completed = false;
  // The flag is checked right after the call with no waiting, so the completion has to run before
  // SaveAsync returns. Comparing addresses shows that it receives this very store and not a copy.
  store->SaveAsync([&](Stash& saved) { completed = &saved == store.get(); });
  EXPECT_TRUE(completed);

  const std::string text = preferences.GetString("Settings");
  const auto blob = Base64::Decode(text);
  ASSERT_TRUE(blob.has_value());
  // Behind the Base64 text lies the same layout as in a file: 64 leading bytes, then whole blocks
  // of 32. A blob of 96 bytes leaves 32 and passes; one of 100 leaves 36 and fails.
  EXPECT_EQ((blob->size() - 64) % 32, 0u);
  EXPECT_EQ(Stash::FromPreferences(context, "Settings", Recorder())->Table(),
            Testing::SampleTable());
  EXPECT_TRUE(errors.empty());
}

TEST_F(StashPreferencesTest, EntryThatIsNotBase64OpensEmptyAndIsReplacedOnSave) {
  // The texts fail for different reasons: characters outside the alphabet, a line break after a
  // complete group, a last group one character short, and a well-formed group that yields just 3
  // bytes, far fewer than the 64-byte lead.
  for (const std::string text : {"not base64!", "QUJD\n", "QUJDRA=", "////"}) {
    SCOPED_TRACE(text);
    preferences.SetString("Settings", text);
    errors.clear();
    auto store = Stash::FromPreferences(context, "Settings", Recorder());
    EXPECT_TRUE(store->Table().empty());
    EXPECT_EQ(errors, std::vector<StashError>{StashError::CorruptedFile});
  }
  // The entry still holds the last bad text from the loop. Saving must overwrite it, and the final
  // read uses false as its default, so it passes only if the saved true comes back.
  auto store = Stash::FromPreferences(context, "Settings", Recorder());
  store->Set("k", true);
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(Stash::FromPreferences(context, "Settings", Recorder())->Get("k", false).Value());
}

TEST_F(StashPreferencesTest, WithoutAPreferenceStoreSavesFailAsUnknown) {
  context.preferences = nullptr;
  auto store = Stash::FromPreferences(context, "Settings", Recorder());
  bool completed = false;
  store->SaveAsync([&](Stash&) { completed = true; });
  // A failed save doesn't call the completion. The failure reaches the caller through the error
  // callback instead.
  EXPECT_FALSE(completed);
  EXPECT_EQ(errors, (std::vector<StashError>{StashError::Unknown, StashError::Unknown}));
}

// --- Cloud stores -------------------------------------------------------------------------

class StashCloudTest : public Testing::StashStoreTest {
 protected:
  Stash::ReadyCallback ReadyRecorder() {
    // The callback can run while Stash::Cloud is still executing, before the test's own pointer is
    // assigned. It therefore records the address, which the tests compare with store.get()
    // afterwards.
    return [this](Stash& store) { ready.push_back(&store); };
  }
  std::vector<Stash*> ready;
};

TEST_F(StashCloudTest, WithoutCacheOrDownloadTheEmptyStoreIsReadyAtOnce) {
  auto store = Stash::Cloud(context, "Remote", Recorder(), nullptr, ReadyRecorder());
  EXPECT_EQ(store->Location(), StashLocation::Cloud);
  EXPECT_TRUE(store->IsCloudInitialized());
  EXPECT_EQ(ready, std::vector<Stash*>{store.get()});
  EXPECT_TRUE(store->Table().empty());
}

TEST_F(StashCloudTest, DownloadInitializesOnceThenTheCacheIsUsed) {
  // Keeping the operation instead of calling it at once holds the store in its waiting state, so
  // the test can check it before and after the data arrives.
  Stash::InitializeCloudOperation initialize;
  auto store = Stash::Cloud(
      context, "Remote", Recorder(),
      [&](Stash::InitializeCloudOperation op) { initialize = std::move(op); }, ReadyRecorder());
  ASSERT_TRUE(initialize);
  EXPECT_FALSE(store->IsCloudInitialized());
  EXPECT_TRUE(ready.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Stash : No cached file found. Invoking download"));

  // Downloads are fed from the .nrbf fixtures, while files in the data folder use the .stash ones.
  const auto downloaded = ReadBinaryFile(FixtureDir() / "good/mixed.nrbf");
  const auto expected = Testing::TableFromEntries(
      Testing::ReadJson(FixtureDir() / "good/mixed.nrbf.json")["entries"]);
  initialize(downloaded);
  EXPECT_TRUE(store->IsCloudInitialized());
  EXPECT_EQ(ready, std::vector<Stash*>{store.get()});
  EXPECT_EQ(store->Table(), expected);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Hashtable downloaded, initialized."));

  // A second download changes nothing.
  initialize(ReadBinaryFile(FixtureDir() / "good/one_int.nrbf"));
  EXPECT_EQ(store->Table(), expected);
  EXPECT_EQ(ready.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not waiting for a downloaded table"));

  // Saving creates the cache that the second store finds under the same id. Without this step that
  // store would ask for a download again.
  ASSERT_TRUE(store->Save());
  bool downloadAsked = false;
  auto cached = Stash::Cloud(
      context, "Remote", Recorder(), [&](Stash::InitializeCloudOperation) { downloadAsked = true; },
      ReadyRecorder());
  EXPECT_FALSE(downloadAsked);
  EXPECT_TRUE(cached->IsCloudInitialized());
  EXPECT_EQ(cached->Table(), expected);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Stash : Cached file found. Hastable is set."));
  EXPECT_TRUE(errors.empty());

  // The operation outlives its store harmlessly.
  store.reset();
  initialize(downloaded);
}

TEST_F(StashCloudTest, DamagedDownloadLeavesAnEmptyInitializedStore) {
  auto store = Stash::Cloud(
      context, "Remote", Recorder(),
      [](Stash::InitializeCloudOperation op) {
        // Here the operation is called from inside the download callback, so the store is
        // initialized before Stash::Cloud returns.
        op(ReadBinaryFile(FixtureDir() / "bad/root_null.nrbf"));
      },
      ReadyRecorder());
  EXPECT_TRUE(store->IsCloudInitialized());
  EXPECT_TRUE(store->Table().empty());
  EXPECT_EQ(errors, std::vector<StashError>{StashError::CorruptedFile});
  // Ready is reported even though the data was damaged, so a caller waiting for it isn't left
  // hanging. The damage itself shows in the error list.
  EXPECT_EQ(ready.size(), 1u);
}

// A damaged cache would otherwise pin the store empty for good: it is
// reported and the table is downloaded again.
TEST_F(StashCloudTest, DamagedCacheIsDownloadedAgain) {
  std::filesystem::copy_file(FixtureDir() / "bad/flip_last_block.stash", StoreFile("Remote"));
  bool downloadAsked = false;
  auto store = Stash::Cloud(
      context, "Remote", Recorder(), [&](Stash::InitializeCloudOperation) { downloadAsked = true; },
      ReadyRecorder());
  EXPECT_TRUE(downloadAsked);
  EXPECT_EQ(errors, std::vector<StashError>{StashError::CorruptedFile});
  // The callback sets its flag and drops the operation without calling it, so the store must still
  // be waiting. A damaged cache doesn't count as initialization.
  EXPECT_FALSE(store->IsCloudInitialized());
}

}  // namespace
}  // namespace Persistence
