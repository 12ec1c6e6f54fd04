/*
 * Opens the player's store in a temporary folder and checks that values set through PlayerData are
 * there when the store is opened again. Open installs the store behind PlayerData and its
 * destruction takes it out, so the scope of the returned pointer decides how long PlayerData stays
 * installed. A folder that does not exist gives a store in memory.
 */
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
