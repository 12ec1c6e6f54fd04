// `sniper stash dump` and `sniper stash write`, run as a user runs them: the
// JSON round trip, the pass phrase setting, and the one-line failure with
// exit status 1 and nothing on standard output.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// Runs the built program through the shell and judges it by exit status, standard output and
// standard error alone. The Sniper helper writes the input file, runs the command and copies both
// output files into a ToolRun, so a result stays usable although the next run overwrites the
// files. Good fixtures are compared with the JSON manifests beside them, and refusals share one
// check of the failure's form.
const std::filesystem::path kFixtures = std::filesystem::path(SNIPER_SHARED_DIR) / "fixtures/stash";

// A file that cannot be opened reads as an empty string, the same as an empty file. Binary mode
// keeps the bytes as they are for exact comparison.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the text is on disk before a command reads it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A status of -1 means no normal exit; real exit statuses run from 0 to 255.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class StashToolTest : public ::testing::Test {
 protected:
  // Runs `sniper <arguments>` with standard input from `input`, without the
  // pass phrase variable unless `environment` sets it.
  ToolRun Sniper(const std::string& arguments, const std::string& input = "",
                 const std::string& environment = "") {
    // Written even when empty, because the shell needs the file to exist for the redirection, and
    // the tool then meets end of file instead of waiting on the terminal.
    WriteText(folder.File("in"), input);
    // env removes the variable first and then applies the assignment in `environment`, so a phrase
    // set in the developer's own shell cannot leak into a test.
    const std::string command = "env -u SNIPER_STASH_PASS_PHRASE " + environment + " '" +
                                SNIPER_BINARY + "' " + arguments + " <'" +
                                folder.File("in").string() + "' >'" + folder.File("out").string() +
                                "' 2>'" + folder.File("err").string() + "'";
    const int raw = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code, so it has to be decoded before it can
    // be compared with 0 or 1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadText(folder.File("out"));
    run.err = ReadText(folder.File("err"));
    return run;
  }
  std::string Quoted(const std::filesystem::path& path) const {
    return fmt::format("'{}'", path.string());
  }

  // The refusal every bad file or input gets.
  static void ExpectOneLineFailure(const ToolRun& run) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Counting newlines demands that the message ends its line and that no second line follows.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("sniper: ")) << run.err;
  }

  engine::testing::TempFolder folder;
};

// The manifest's entries as the tool prints them: key, type and value, by key.
json ManifestEntries(const std::string& fixture) {
  std::ifstream file(kFixtures / "good" / (fixture + ".stash.json"));
  const json manifest = json::parse(file);
  json entries = json::array();
  for (const json& entry : manifest.at("entries")) {
    entries.push_back({{"key", entry["key"]}, {"type", entry["type"]}, {"value", entry["value"]}});
  }
  // JSON arrays are equal only in the same order, so the entries are put in the order the tool
  // prints.
  std::sort(entries.begin(), entries.end(),
            [](const json& a, const json& b) { return a["key"] < b["key"]; });
  return entries;
}

TEST_F(StashToolTest, DumpPrintsTheTableAndWriteRecreatesIt) {
  for (const std::string fixture : {"app_settings", "game_config", "null_value", "empty"}) {
    SCOPED_TRACE(fixture);
    const ToolRun dump = Sniper("stash dump " + Quoted(kFixtures / "good" / (fixture + ".stash")));
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    EXPECT_EQ(json::parse(dump.out), ManifestEntries(fixture));

    const auto copy = folder.File(fixture + ".stash");
    // The copy does not exist yet, so this write has to create it from nothing but the dumped
    // text.
    const ToolRun write = Sniper("stash write " + Quoted(copy), dump.out);
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(write.out, "");
    const ToolRun again = Sniper("stash dump " + Quoted(copy));
    ASSERT_EQ(again.status, 0) << again.err;
    // Compared as text, not as parsed JSON: the second dump must match byte for byte.
    EXPECT_EQ(again.out, dump.out);
  }
}

TEST_F(StashToolTest, PassPhraseComesFromTheOptionOrTheEnvironment) {
  // The newline at the end is not part of the phrase: the variable further down gives the phrase
  // without it and must open the same file.
  WriteText(folder.File("phrase"), "our own phrase\n");
  const auto file = folder.File("sealed.stash");
  const std::string entries = R"([{"key": "k", "type": "int32", "value": -5}])";
  ASSERT_EQ(
      Sniper("stash --pass-phrase-file " + Quoted(folder.File("phrase")) + " write " + Quoted(file),
             entries)
          .status,
      0);

  // With no phrase given the file must be refused, which shows that the write really used the one
  // from the option.
  ExpectOneLineFailure(Sniper("stash dump " + Quoted(file)));
  const ToolRun withOption =
      Sniper("stash --pass-phrase-file " + Quoted(folder.File("phrase")) + " dump " + Quoted(file));
  ASSERT_EQ(withOption.status, 0) << withOption.err;
  EXPECT_EQ(json::parse(withOption.out), json::parse(entries));
  const ToolRun withVariable =
      Sniper("stash dump " + Quoted(file), "", "SNIPER_STASH_PASS_PHRASE='our own phrase'");
  EXPECT_EQ(withVariable.status, 0) << withVariable.err;
  EXPECT_EQ(withVariable.out, withOption.out);

  ExpectOneLineFailure(Sniper("stash --pass-phrase-file " + Quoted(folder.File("missing")) +
                              " dump " + Quoted(file)));
}

TEST_F(StashToolTest, DamagedOrForeignFilesAreRefused) {
  std::filesystem::create_directory(folder.File("a-folder"));
  WriteText(folder.File("text.stash"), "just some text\n");
  // The .nrbf file comes from the good folder, so being well formed in another format is not
  // enough.
  for (const auto& file :
       {kFixtures / "bad/flip_salt.stash", kFixtures / "bad/truncated_95.stash",
        kFixtures / "bad/root_null.stash", kFixtures / "bad/wrong_passphrase.stash",
        kFixtures / "good/mixed.nrbf", folder.File("text.stash"), folder.File("a-folder"),
        folder.File("missing.stash")}) {
    SCOPED_TRACE(file.string());
    ExpectOneLineFailure(Sniper("stash dump " + Quoted(file)));
  }
}

// Bad input, or a target that is not a store, leaves the file as it was.
TEST_F(StashToolTest, WriteRefusesBadInputAndForeignTargets) {
  // Works on a copy, so that a write that wrongly succeeds cannot change the shared fixture.
  const auto good = folder.File("good.stash");
  std::filesystem::copy_file(kFixtures / "good/mixed.stash", good);
  const std::string before = ReadText(good);
  // Each input breaks one rule: not JSON, an object in place of the list, 5000000000 above the
  // int32 limit of 2147483647, a fraction for an integer, no value, a plain number for a float,
  // the same key twice, and a number inside a record where it is not accepted.
  for (
      const std::string input : {
          "not json",
          R"({"key": "k", "type": "bool", "value": true})",
          R"([{"key": "k", "type": "int32", "value": 5000000000}])",
          R"([{"key": "k", "type": "int32", "value": 1.5}])",
          R"([{"key": "k", "type": "bool"}])",
          R"([{"key": "k", "type": "float", "value": 1}])",
          R"([{"key": "k", "type": "bool", "value": true}, {"key": "k", "type": "bool", "value": false}])",
          R"([{"key": "k", "type": "record", "value": {"showNotification": 1}}])",
      }) {
    SCOPED_TRACE(input);
    ExpectOneLineFailure(Sniper("stash write " + Quoted(good), input));
    EXPECT_EQ(ReadText(good), before);
  }

  // The entries sent here are valid, so only the target can be the reason for the refusal.
  const auto foreign = folder.File("notes.txt");
  WriteText(foreign, "my notes\n");
  ExpectOneLineFailure(
      Sniper("stash write " + Quoted(foreign), R"([{"key": "k", "type": "bool", "value": true}])"));
  EXPECT_EQ(ReadText(foreign), "my notes\n");
  ExpectOneLineFailure(Sniper("stash write " + Quoted(folder.File("no-folder/x.stash")), "[]"));

  // Names everything left in the folder: a refused write may leave no partial file and may not
  // create `no-folder`. Directory order is unspecified, hence the sort.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"err", "good.stash", "in", "notes.txt", "out"}));
}

TEST_F(StashToolTest, HelpListsTheCommands) {
  const ToolRun top = Sniper("--help");
  EXPECT_EQ(top.status, 0);
  EXPECT_NE(top.out.find("stash"), std::string::npos);
  const ToolRun stash = Sniper("stash --help");
  EXPECT_EQ(stash.status, 0);
  for (const char* word : {"dump", "write", "--pass-phrase-file"}) {
    EXPECT_NE(stash.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
