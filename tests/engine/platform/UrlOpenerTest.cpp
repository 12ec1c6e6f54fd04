// Which addresses are opened, how they reach the opener program, and the
// recording stand-in. No browser is started: the opener runs on a recording
// spawn function, and the real spawn is tried on harmless programs.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

const std::vector<std::string> kRefused = {
    "file:///etc/passwd",
    "javascript:alert(document.cookie)",
    "JavaScript://example.com/%0aalert(1)",
    "ftp://example.com/file",
    "mailto:someone@example.com",
    "data:text/html,<script>alert(1)</script>",
    "",
    "http://",
    "https:///path-without-host",
    "https:/example.com",
    "https://example.com/a b",
    "https://example.com/\nrm -rf ~",
    "-https://example.com",
    "xdg-open https://example.com",
};

class UrlOpenerTest : public ::testing::Test {
 protected:
  UrlOpener opener_{[this](const std::vector<std::string>& args) {
    spawned_.push_back(args);
    return SpawnResult{0, -1};
  }};
  std::vector<std::vector<std::string>> spawned_;
};

TEST_F(UrlOpenerTest, RefusesEverythingButHttpAndHttps) {
  for (const std::string& url : kRefused) {
    LogCapture capture;
    EXPECT_FALSE(opener_.Open(url)) << url;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refusing to open")) << url;
    // The refusal line cannot be split into forged lines.
    for (const LogLine& line : capture.Lines()) {
      EXPECT_EQ(line.text.find('\n'), std::string::npos);
    }
  }
  EXPECT_TRUE(spawned_.empty());
}

TEST_F(UrlOpenerTest, AddressIsOneArgumentWhateverItContains) {
  const std::vector<std::string> urls = {
      "https://store.example.com/app?id=sniper&ref=menu",
      "http://example.com/a;b|c&d$(touch${IFS}/tmp/owned)`id`'\"<>",
      "HTTPS://Example.com",
  };
  for (const std::string& url : urls) EXPECT_TRUE(opener_.Open(url)) << url;
  ASSERT_EQ(spawned_.size(), urls.size());
  for (std::size_t i = 0; i < urls.size(); ++i) {
    EXPECT_EQ(spawned_[i], (std::vector<std::string>{"xdg-open", urls[i]}));
  }
}

TEST(UrlOpener, SpawnFailureIsReported) {
  UrlOpener opener([](const std::vector<std::string>&) { return SpawnResult{ENOENT, -1}; });
  LogCapture capture;
  EXPECT_FALSE(opener.Open("https://example.com"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot start xdg-open"));
}

// The real spawn passes each argument untouched to the program, with no shell
// in between: a file named with shell syntax is created under exactly that name.
TEST(UrlOpener, RealSpawnPassesArgumentsWithoutAShell) {
  TempFolder folder;
  const std::filesystem::path name = folder.File("a;b $(touch x) `y` | z & w");
  const SpawnResult result = UrlOpener::SpawnProgram({"touch", name.string()});
  ASSERT_EQ(result.error, 0);
  ASSERT_GT(result.pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(result.pid, &status, 0), result.pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  EXPECT_EQ(UrlOpener::SpawnProgram({"no-such-program-for-the-test"}).error, ENOENT);
}

// Descriptors the game holds open (log file, database, sockets) are not
// handed to the opener: the child sees only 0, 1 and 2.
TEST(UrlOpener, RealSpawnKeepsTheGamesFilesToItself) {
  TempFolder folder;
  // A high number, clear of the descriptors the child opens itself; no O_CLOEXEC.
  const int opened = open(folder.File("held").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(opened, 0);
  const int held = dup2(opened, 57);
  close(opened);
  ASSERT_EQ(held, 57);
  const std::filesystem::path listing = folder.File("fds");
  // `ls` lists its own open descriptors into `listing` (opened by the shell
  // of this test's command, not by the spawn).
  const SpawnResult result =
      UrlOpener::SpawnProgram({"sh", "-c", "ls /proc/self/fd > \"$1\"", "sh", listing.string()});
  ASSERT_EQ(result.error, 0);
  int status = 0;
  ASSERT_EQ(waitpid(result.pid, &status, 0), result.pid);
  close(held);
  std::ifstream in(listing);
  std::vector<std::string> fds{std::istream_iterator<std::string>(in), {}};
  // ls's own directory descriptor shows too; the held one must not.
  EXPECT_EQ(std::count(fds.begin(), fds.end(), std::to_string(held)), 0)
      << "descriptor " << held << " leaked into the child";
  EXPECT_EQ(std::count(fds.begin(), fds.end(), "0"), 1);
}

TEST(RecordingUrlOpener, KeepsAcceptedAddressesAndRefusesTheRest) {
  LogCapture capture;
  RecordingUrlOpener opener;
  EXPECT_TRUE(opener.Open("https://example.com/privacy"));
  for (const std::string& url : kRefused) EXPECT_FALSE(opener.Open(url)) << url;
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.com/privacy"}));
  EXPECT_EQ(opener.RefusedCount(), static_cast<int>(kRefused.size()));
}

TEST(AppVersion, IsTheProjectVersion) {
  EXPECT_TRUE(std::regex_match(std::string(AppVersion::Text()), std::regex(R"(\d+\.\d+\.\d+)")))
      << AppVersion::Text();
}

}  // namespace
}  // namespace engine
