#include "persistence/PlayerDataStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "persistence/PlayerData.h"

namespace {

namespace fs = std::filesystem;
using Managers::PlayerData;
using Persistence::PlayerDataStore;

class PlayerDataStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("sniper-player-store-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PlayerDataStoreTest, ProgressOutlivesTheStoreAndIsInstalledOnlyWhileItLives) {
  {
    auto store = PlayerDataStore::Open(dir_);
    ASSERT_TRUE(store->Persistent());
    EXPECT_TRUE(PlayerData::IsInstalled());
    PlayerData::SetCoin(1234);
    PlayerData::SetLastPlayedLevel(3);
  }
  EXPECT_FALSE(PlayerData::IsInstalled());
  EXPECT_TRUE(fs::exists(dir_ / PlayerDataStore::kFileName));

  auto again = PlayerDataStore::Open(dir_);
  EXPECT_EQ(PlayerData::Coin(), 1234);
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 3);
}

TEST_F(PlayerDataStoreTest, AFolderThatCannotHoldTheStoreStartsInMemoryAndSaysSo) {
  engine::LogCapture capture;
  auto store = PlayerDataStore::Open(dir_ / "missing" / "deeper");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->Persistent());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "will not be saved"));
  PlayerData::SetCoin(7);  // still playable this run
  EXPECT_EQ(PlayerData::Coin(), 7);
}

}  // namespace

namespace {

// A store that cannot be written (here: its write-ahead log's place is taken,
// which stops a writable open even for root) is read into memory, so the
// player sees the progress it holds; nothing of this run reaches the file.
TEST_F(PlayerDataStoreTest, AStoreThatCannotBeWrittenIsPlayedFromACopy) {
  {
    auto store = PlayerDataStore::Open(dir_);
    PlayerData::SetCoin(4321);
    PlayerData::SetLastPlayedLevel(12);
  }
  fs::create_directory(dir_ / (std::string(PlayerDataStore::kFileName) + "-wal"));
  {
    engine::LogCapture capture;
    auto store = PlayerDataStore::Open(dir_);
    EXPECT_FALSE(store->Persistent());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "will not be saved"));
    EXPECT_EQ(PlayerData::Coin(), 4321);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), 12);
    PlayerData::SetCoin(1);
  }
  fs::remove(dir_ / (std::string(PlayerDataStore::kFileName) + "-wal"));
  auto store = PlayerDataStore::Open(dir_);
  EXPECT_TRUE(store->Persistent());
  EXPECT_EQ(PlayerData::Coin(), 4321);
}

// Levels outside 0 ... 2^31-2 (2^31-1 could never rise; a negative one was
// taken as it stood) are put back on opening, with a warning.
TEST_F(PlayerDataStoreTest, StoredLevelsOutsideTheRangeAreRepairedOnOpening) {
  const struct {
    std::int32_t stored, played, unlocked;
  } cases[] = {
      {2147483647, PlayerData::kMaxStoredLevel, PlayerData::kMaxStoredLevel},
      {-5, 0, 0},
      {-2147483647 - 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    {
      auto store = PlayerDataStore::Open(dir_);
      store->Store().SetInt("LastPlayedLevel", c.stored);
      store->Store().SetInt("LastUnlockedLevel", c.stored);
    }
    engine::LogCapture capture;
    auto store = PlayerDataStore::Open(dir_);
    EXPECT_EQ(PlayerData::LastPlayedLevel(), c.played);
    EXPECT_EQ(PlayerData::LastUnlockedLevel(), c.unlocked);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"LastPlayedLevel\""));
  }
  // In range: left alone, silently; a win at the top stays at the top.
  auto store = PlayerDataStore::Open(dir_);
  PlayerData::SetLastPlayedLevel(PlayerData::kMaxStoredLevel);
  PlayerData::AddLastPlayedLevel(1);
  EXPECT_EQ(PlayerData::LastPlayedLevel(), PlayerData::kMaxStoredLevel);
  store.reset();
  engine::LogCapture capture;
  store = PlayerDataStore::Open(dir_);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
