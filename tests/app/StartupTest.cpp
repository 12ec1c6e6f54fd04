// The game's start as a user meets it: options out of range refused with
// status 2 and a message, one game per data folder, and a data folder whose
// store cannot be written played from what it holds.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/TempFolder.h"

namespace {

struct Outcome {
  int status = -1;
  std::string err;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class StartupTest : public ::testing::Test {
 protected:
  Outcome Sniper(const std::string& arguments) {
    const std::string command = "'" + std::string(SNIPER_BINARY) + "' " + arguments +
                                " >/dev/null 2>'" + folder.File("err").string() + "'";
    const int raw = std::system(command.c_str());
    return Outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(folder.File("err"))};
  }
  std::string DataDir() const { return "--data-dir '" + folder.File("data").string() + "'"; }

  engine::testing::TempFolder folder;
};

TEST_F(StartupTest, OptionsOutOfRangeAreRefusedWithStatusTwo) {
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--seed -1", "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
      {"--seed 18446744073709551616", "got '18446744073709551616'"},
      {"--seed ' 7'", "got ' 7'"},
      {"--frames 99999999999999999999", "--frames: expected a whole number"},
      {"--data-dir ''", "--data-dir: needs a value"},
      {"--levels 0", "--levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Sniper(std::string("--headless --frames 1 ") + c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // The ends of the range are taken.
  EXPECT_EQ(Sniper("--headless --frames 1 --seed 18446744073709551615 " + DataDir()).status, 0);
  EXPECT_EQ(Sniper("--headless --frames 1 --seed 0 " + DataDir()).status, 0);
}

// A second game on the same data folder says so and stops (status 3),
// leaving the first one's stores alone; once the first is gone (killed, so
// no tidy exit) the folder is free again.
TEST_F(StartupTest, OneGamePerDataFolder) {
  const std::string data = folder.File("data").string();
  const pid_t first = ::fork();
  if (first == 0) {
    ::execl(SNIPER_BINARY, SNIPER_BINARY, "--headless", "--autoplay", "--levels", "100000",
            "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Wait for the first one's log: it opens the log once it holds the lock.
  for (int i = 0; i < 200 && !std::filesystem::exists(folder.File("data/sniper.log")); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const Outcome second = Sniper("--headless --frames 1 " + DataDir());
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  EXPECT_EQ(second.status, 3);
  EXPECT_NE(second.err.find("another sniper is already running on the data folder"),
            std::string::npos)
      << second.err;
  EXPECT_EQ(Sniper("--headless --frames 1 " + DataDir()).status, 0);
}

// The store's file cannot be opened to write (its log's place is taken by a
// folder): the run goes on with the stored progress, says it will not be
// saved, and leaves the file as it was.
TEST_F(StartupTest, AStoreThatCannotBeWrittenIsPlayedFromWhatItHolds) {
  ASSERT_EQ(Sniper("--headless --autoplay --levels 1 " + DataDir()).status, 0);
  const auto store = folder.File("data/PlayerPrefs.sqlite");
  const std::string before = ReadText(store);
  std::filesystem::create_directory(store.string() + "-wal");
  const Outcome run = Sniper("--headless --autoplay --levels 1 " + DataDir());
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("playing on what it holds, but this run's progress will not be saved"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadText(store), before);
}

}  // namespace
