/*
 * Checks the order in which PassPhraseSetting::Resolve picks its source: a named file comes before
 * the environment variable, and the variable before the default phrase. The fixture clears the
 * variable and makes a fresh folder, so a test sets up just the sources it needs and then calls
 * Resolve. A LogCapture is created ahead of the call, because its lines are searched afterwards
 * for the phrase.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/log/Log.h"
#include "persistence/stash/PassPhraseSetting.h"

namespace Persistence {
namespace {

using engine::LogCapture;
using engine::LogLevel;

constexpr const char* kVariable = "SNIPER_STASH_PASS_PHRASE";

// Sets the environment variable for one test and restores it afterwards; gives
// each test a folder for phrase files.
class PassPhraseSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before unsetenv, since the pointer from getenv need not
    // stay valid once the environment changes. An unset variable leaves `saved_` without a value,
    // which TearDown tells apart from one that was set but empty.
    if (const char* old = std::getenv(kVariable)) saved_ = old;
    unsetenv(kVariable);
    // The process id and the test name keep runs apart when several test processes share the
    // temporary folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("sniper-pass-phrase-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    if (saved_) {
      setenv(kVariable, saved_->c_str(), 1);
    } else {
      unsetenv(kVariable);
    }
    std::filesystem::remove_all(dir_);
  }

  std::string WriteFile(const std::string& name, const std::string& content) {
    const auto path = dir_ / name;
    // The unnamed stream is closed at the end of this statement, so the content is in the file
    // before its path is returned. Binary mode keeps "\r\n" exactly as given.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  // No line, whatever its level, may carry the phrase.
  static void ExpectNotLogged(const LogCapture& capture, const std::string& phrase) {
    for (const auto& line : capture.Lines()) {
      EXPECT_EQ(line.text.find(phrase), std::string::npos) << line.text;
    }
  }

  std::optional<std::string> saved_;
  std::filesystem::path dir_;
};

TEST_F(PassPhraseSettingTest, DefaultWhenNothingIsConfigured) {
  LogCapture capture;
  const auto setting = PassPhraseSetting::Resolve("");
  ASSERT_TRUE(setting.has_value());
  EXPECT_EQ(setting->Source(), PassPhraseSource::Default);
  EXPECT_EQ(setting->Phrase(), DefaultPassPhrase());
  ExpectNotLogged(capture, setting->Phrase());

  // An empty variable counts as unset.
  setenv(kVariable, "", 1);
  EXPECT_EQ(PassPhraseSetting::Resolve("")->Source(), PassPhraseSource::Default);
}

TEST_F(PassPhraseSettingTest, EnvironmentOverridesTheDefault) {
  // Ends in a four-byte UTF-8 character, so the comparison below also covers bytes outside ASCII.
  setenv(kVariable, "from the environment \xF0\x9F\x94\x91", 1);
  LogCapture capture;
  const auto setting = PassPhraseSetting::Resolve("");
  ASSERT_TRUE(setting.has_value());
  EXPECT_EQ(setting->Source(), PassPhraseSource::Environment);
  EXPECT_EQ(setting->Phrase(), "from the environment \xF0\x9F\x94\x91");
  ExpectNotLogged(capture, setting->Phrase());
}

TEST_F(PassPhraseSettingTest, FileOverridesEnvironmentWithoutItsLineBreak) {
  setenv(kVariable, "from the environment", 1);
  const std::string path = WriteFile("phrase.txt", "from the file\r\n");
  LogCapture capture;
  const auto setting = PassPhraseSetting::Resolve(path);
  ASSERT_TRUE(setting.has_value());
  EXPECT_EQ(setting->Source(), PassPhraseSource::File);
  EXPECT_EQ(setting->Phrase(), "from the file");
  ExpectNotLogged(capture, "from the file");
}

// A named file that does not give a phrase is an error, not a reason to fall
// back: the store would then open with the wrong phrase and overwrite itself.
TEST_F(PassPhraseSettingTest, NamedFileThatGivesNoPhraseFails) {
  setenv(kVariable, "from the environment", 1);
  const std::vector<std::string> paths = {
      (dir_ / "missing.txt").string(),
      WriteFile("empty.txt", ""),
      WriteFile("only-line-breaks.txt", "\n\r\n"),
      WriteFile("too-large.txt", std::string(PassPhraseSetting::kMaxFileBytes + 1, 'p')),
  };
  for (const std::string& path : paths) {
    LogCapture capture;
    EXPECT_FALSE(PassPhraseSetting::Resolve(path).has_value()) << path;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, path)) << path;
    // Searches for a run of 64 characters instead of the whole content, so a line quoting just
    // part of the too-large file is caught as well.
    ExpectNotLogged(capture, std::string(64, 'p'));
  }
}

}  // namespace
}  // namespace Persistence
