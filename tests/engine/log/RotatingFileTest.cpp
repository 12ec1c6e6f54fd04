/*
 * Exercises RotatingFile on real files: lines are appended through it, then read back from disk
 * through a separate stream and compared as whole text. The fixture gives each test its own
 * temporary folder, emptied before and after, so expected contents can be exact.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/RotatingFile.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RotatingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running side by side from deleting each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("rotating-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left under the same name would be counted towards the limit, so they go first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(RotatingFileTest, LinesAreOnDiskAfterEachAppend) {
  RotatingFile file(folder_ / "events.jsonl");
  ASSERT_TRUE(file.IsOpen());
  ASSERT_TRUE(file.AppendLine("one"));
  EXPECT_EQ(ReadAll(folder_ / "events.jsonl"), "one\n");  // flushed, file still open
  ASSERT_TRUE(file.AppendLine("two"));
  EXPECT_EQ(ReadAll(folder_ / "events.jsonl"), "one\ntwo\n");
}

TEST_F(RotatingFileTest, RotatesAtTheLimitKeepingOneOlderFile) {
  const std::filesystem::path path = folder_ / "log.txt";
  {
    RotatingFile file(path, 10);
    ASSERT_TRUE(file.AppendLine("aaaa"));  // 5 bytes
    ASSERT_TRUE(file.AppendLine("bbbb"));  // 10 bytes: at the limit, not past it
    ASSERT_TRUE(file.AppendLine("cccc"));  // past it: rotates first
    EXPECT_EQ(ReadAll(path), "cccc\n");
    EXPECT_EQ(ReadAll(file.OlderPath()), "aaaa\nbbbb\n");
    ASSERT_TRUE(file.AppendLine("dddd"));
    // "cccc\ndddd\n" fills the 10 bytes, so this line would make 15.
    ASSERT_TRUE(file.AppendLine("eeee"));  // second rotation replaces the older file
    EXPECT_EQ(ReadAll(path), "eeee\n");
    EXPECT_EQ(ReadAll(file.OlderPath()), "cccc\ndddd\n");
  }
  // A file reopened counts what it already holds.
  RotatingFile again(path, 10);
  // The file already holds "eeee\n", so this reaches 10 bytes and the next line rotates. A count
  // restarted at zero would keep all three lines together.
  ASSERT_TRUE(again.AppendLine("ffff"));
  ASSERT_TRUE(again.AppendLine("gggg"));
  EXPECT_EQ(ReadAll(path), "gggg\n");
  EXPECT_EQ(ReadAll(again.OlderPath()), "eeee\nffff\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "log.txt.1.1"));
}

TEST_F(RotatingFileTest, ALineLongerThanTheLimitIsStillWritten) {
  RotatingFile file(folder_ / "big.txt", 4);
  // 11 bytes with the newline, against a limit of 4.
  ASSERT_TRUE(file.AppendLine("0123456789"));
  EXPECT_EQ(ReadAll(folder_ / "big.txt"), "0123456789\n");
}

TEST_F(RotatingFileTest, AFolderThatDoesNotExistIsNotOpen) {
  RotatingFile file(folder_ / "missing" / "x.txt");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.AppendLine("lost"));
}

}  // namespace
}  // namespace engine
