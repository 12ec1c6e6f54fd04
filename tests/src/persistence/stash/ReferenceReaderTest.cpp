// Files our writer produces, opened by the reference runtime's own reader
// (the shared reference-reader, built with the Mono compiler). Skipped, with
// the reason, where Mono is not installed.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "StashTestSupport.h"
#include "persistence/stash/Base64.h"
#include "persistence/stash/NrbfWriter.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/StashCodec.h"

namespace Persistence {
namespace {

namespace fs = std::filesystem;

bool HaveTool(const std::string& name) {
  // `command -v` exits with 0 when the shell finds the tool. The name goes into the command
  // unquoted, so it has to be a plain word such as "mcs".
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quote(const std::string& text) {
  // Inside single quotes the shell takes every character literally, spaces and `$` included. The
  // text must not hold a single quote itself, as that would end the quoting.
  return "'" + text + "'";
}

struct Outcome {
  // Stays -1 when the command could not be started, and is set to -1 when it did not exit
  // normally. Neither can be mistaken for a real exit status, which is 0 to 255.
  int exitCode = -1;
  std::string output;
};

Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  // Reads to the end of the output before pclose, so the command is not stopped by a full or
  // closed pipe. Appending by count keeps zero bytes.
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    outcome.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class ReferenceReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTool("mcs") || !HaveTool("mono")) {
      GTEST_SKIP() << "the Mono compiler and runtime (mcs, mono; Debian package mono-mcs) are not "
                      "installed, so files cannot be checked against the reference reader";
    }
    const std::string readerDir = SNIPER_STASH_READER_DIR;
    reader_ = fs::path(readerDir) / "reader.exe";
    // `2>&1` puts the build's error messages into the output, which the assertion below prints on
    // failure.
    const Outcome build =
        RunCommand("sh " + Quote((Testing::FixtureDir() / "reference-reader/build.sh").string()) +
                   " " + Quote(readerDir) + " 2>&1");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    dir_ = fs::temp_directory_path() / ("sniper-reference-reader-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // `dir_` is still empty when SetUp skipped or the build failed, because TearDown runs in those
    // cases too.
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // The reader's JSON for `bytes`, written to a file named `name`.
  nlohmann::json Open(const std::string& name, std::span<const std::uint8_t> bytes,
                      const std::string& options = "") {
    const fs::path file = dir_ / name;
    Testing::WriteBinaryFile(file, bytes);
    // Error output is not merged here, unlike in the build command: stray messages would break the
    // JSON parsed below.
    const Outcome run =
        RunCommand("mono " + Quote(reader_.string()) + " " + options + " " + Quote(file.string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // With `false` as the last argument a parse failure gives a discarded value instead of an
    // exception, so the raw output can be shown.
    const auto json = nlohmann::json::parse(run.output, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << run.output;
    return json;
  }

  static void ExpectTable(const nlohmann::json& json, const StashTable& table) {
    // A fatal failure leaves this helper at once, so the lookups below do not run on a report that
    // lacks their fields.
    ASSERT_TRUE(json.value("ok", false)) << json.dump(2);
    EXPECT_EQ(json.at("root_type"), "System.Collections.Hashtable");
    EXPECT_TRUE(json.at("trailing_all_zero").get<bool>());
    EXPECT_EQ(Testing::TableFromEntries(json.at("entries")), table);
  }

  fs::path reader_;
  fs::path dir_;
};

// One test so that the reader is built once per run, whatever runs in parallel.
TEST_F(ReferenceReaderTest, OpensWhatWeWrite) {
  const StashTable sample = Testing::SampleTable();
  const StashCodec codec{Encryptor(std::string(DefaultPassPhrase()))};
  {
    SCOPED_TRACE("store file, default pass phrase");
    const auto stored = codec.ToEncryptedBytes(sample);
    ASSERT_TRUE(stored.Ok());
    const auto json = Open("sample.stash", stored.Value());
    ExpectTable(json, sample);
    // The reader reports the length of the serialization without its zero fill, so it is compared
    // with what NrbfWriter gives, not with the longer filled form.
    EXPECT_EQ(json.at("nrbf_length").get<std::size_t>(), NrbfWriter::Write(sample).Value().size());
    EXPECT_EQ(json.at("hashtable_after_load").at("count").get<std::size_t>(), sample.size());
  }
  {
    SCOPED_TRACE("plain serialization");
    const auto plain = StashCodec::Serialize(sample);
    ASSERT_TRUE(plain.Ok());
    ExpectTable(Open("sample.nrbf", plain.Value(), "--nrbf"), sample);
  }
  {
    SCOPED_TRACE("preference-store text of an empty table");
    const auto text = codec.ToPreferenceText({});
    ASSERT_TRUE(text.Ok());
    // The text is the Base64 form of a whole store file, so once decoded it can be opened without
    // options, like the first sample.
    const auto blob = Base64::Decode(text.Value());
    ASSERT_TRUE(blob.has_value());
    ExpectTable(Open("empty.stash", *blob), {});
  }
  {
    SCOPED_TRACE("own pass phrase");
    const std::string phrase = "a pass phrase of our own";
    const StashTable table = {{"launchCount", 3}, {"latestVersion", std::string("1.2.1")}};
    const auto stored = StashCodec(Encryptor(phrase)).ToEncryptedBytes(table);
    ASSERT_TRUE(stored.Ok());
    ExpectTable(Open("own.stash", stored.Value(), "--passphrase " + Quote(phrase)), table);
  }
}

}  // namespace
}  // namespace Persistence
