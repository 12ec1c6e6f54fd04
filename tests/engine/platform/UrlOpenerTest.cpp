// Which addresses are opened, how they reach the opener program, and the
// recording stand-in. No browser is started: the opener runs on a recording
// spawn function, and the real spawn is tried on harmless programs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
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
