// Every shared reference file, handled as its manifest's "expect" says:
//   ok              -> the table the manifest lists
//   reject          -> CorruptedFile with a warning line, no crash
//   outside_store   -> refused or read, never a crash
//   empty_no_error  -> a zero-byte file: the store's "no save file" case
// .nrbf files are plain serializations, .stash files whole store files
// (default pass phrase).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "StashTestSupport.h"
#include "engine/log/Log.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/StashCodec.h"

namespace Persistence {
namespace {

using engine::LogCapture;
using engine::LogLevel;

std::vector<std::string> Manifests() {
  std::vector<std::string> manifests;
  for (const char* group : {"good", "bad"}) {
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(Testing::FixtureDir() / group, error)) {
      if (entry.path().extension() == ".json") {
        manifests.push_back(std::string(group) + "/" + entry.path().filename().string());
      }
    }
  }
  std::sort(manifests.begin(), manifests.end());
  return manifests;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - 5);  // without ".json"
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

class StashFixtureTest : public ::testing::TestWithParam<std::string> {};

// Guards the table below: without the shared folder it would run no case at all.
TEST(StashFixtures, AreFound) {
  const auto manifests = Manifests();
  for (const std::string group : {"good/", "bad/"}) {
    EXPECT_TRUE(std::any_of(manifests.begin(), manifests.end(),
                            [&](const std::string& m) { return m.starts_with(group); }))
        << "no manifests in " << (Testing::FixtureDir() / group);
  }
}

TEST_P(StashFixtureTest, HandledAsTheManifestExpects) {
  const auto manifestPath = Testing::FixtureDir() / GetParam();
  const auto manifest = Testing::ReadJson(manifestPath);
  const auto file = manifestPath.parent_path() / manifest.at("file").get<std::string>();
  const auto bytes = Testing::ReadBinaryFile(file);
  ASSERT_EQ(bytes.size(), manifest.at("length").get<std::size_t>());
  const std::string expect = manifest.at("expect");
  const bool isStoreFile = manifest.at("kind") == "stash";

  if (expect == "empty_no_error") {
    // The store reads zero bytes as "no save file" before decoding anything;
    // the codec itself refuses empty input, so that case cannot be mistaken
    // for a table.
    EXPECT_TRUE(bytes.empty());
    LogCapture capture;
    const StashCodec codec{Encryptor(std::string(DefaultPassPhrase()))};
    EXPECT_FALSE(codec.FromDecryptedBytes(bytes).Ok());
    return;
  }

  LogCapture capture;
  const StashCodec codec{Encryptor(std::string(DefaultPassPhrase()))};
  const auto result =
      isStoreFile ? codec.FromDecryptedBytes(bytes) : StashCodec::Deserialize(bytes);

  if (expect == "ok") {
    ASSERT_TRUE(result.Ok()) << (capture.Lines().empty() ? "" : capture.Lines().back().text);
    const StashTable& table = result.Value();
    EXPECT_EQ(table, Testing::TableFromEntries(manifest.at("entries")));
    EXPECT_EQ(table.size(), manifest.at("hashtable").at("count").get<std::size_t>());
    // Texts outside the basic plane: compare the raw UTF-8 too.
    for (const auto& entry : manifest.at("entries")) {
      if (!entry.contains("utf8_hex")) continue;
      const auto& value = table.at(entry.at("key").get<std::string>());
      ASSERT_TRUE(std::holds_alternative<std::string>(value));
      EXPECT_EQ(Testing::ToHex(Testing::AsBytes(std::get<std::string>(value))),
                entry.at("utf8_hex").get<std::string>());
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
    if (isStoreFile) {
      // The plain text is the serialization and its zero fill, as the manifest gives it.
      const auto plain = Encryptor(std::string(DefaultPassPhrase())).Decrypt(std::span(bytes));
      ASSERT_TRUE(plain.Ok());
      EXPECT_EQ(plain.Value().size(), manifest.at("plain_length").get<std::size_t>());
      EXPECT_EQ(StashCodec::FilledLength(manifest.at("nrbf_length").get<std::size_t>()),
                plain.Value().size());
    }
  } else if (expect == "reject") {
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), StashError::CorruptedFile);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Stash]: cannot read the stored table"));
  } else if (expect == "outside_store") {
    if (!result.Ok()) {
      EXPECT_EQ(result.Error(), StashError::CorruptedFile);
    }
  } else {
    FAIL() << "unknown expectation " << expect;
  }
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, StashFixtureTest, ::testing::ValuesIn(Manifests()), CaseName);

}  // namespace
}  // namespace Persistence
