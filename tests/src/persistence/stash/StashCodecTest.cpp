#include <gtest/gtest.h>

#include "StashTestSupport.h"
#include "engine/log/Log.h"
#include "persistence/stash/NrbfWriter.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/StashCodec.h"

namespace Persistence {
namespace {

using engine::LogCapture;
using engine::LogLevel;

StashCodec DefaultCodec() {
  return StashCodec(Encryptor(std::string(DefaultPassPhrase())));
}

TEST(StashCodec, StoredBytesRoundTripWithSaltIvAndWholeBlocks) {
  const StashCodec codec = DefaultCodec();
  const StashTable table = Testing::SampleTable();
  const auto first = codec.ToEncryptedBytes(table);
  const auto second = codec.ToEncryptedBytes(table);
  ASSERT_TRUE(first.Ok() && second.Ok());
  // 64 bytes of salt and iv, then the zero-filled serialization (a power of
  // two, so whole blocks) and one block of padding.
  const auto serialized = NrbfWriter::Write(table);
  ASSERT_TRUE(serialized.Ok());
  EXPECT_EQ(first.Value().size(), 64 + StashCodec::FilledLength(serialized.Value().size()) + 32);
  EXPECT_EQ((first.Value().size() - 64) % 32, 0u);
  EXPECT_NE(first.Value(), second.Value()) << "every save encrypts afresh";

  for (const auto* bytes : {&first.Value(), &second.Value()}) {
    const auto read = codec.FromDecryptedBytes(*bytes);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value(), table);
  }
}

TEST(StashCodec, PreferenceTextIsTheBlobInBase64) {
  const StashCodec codec = DefaultCodec();
  const StashTable table = {{"latestVersion", std::string("1.2.1")}, {"forceUpdate", true}};
  const auto text = codec.ToPreferenceText(table);
  ASSERT_TRUE(text.Ok());
  EXPECT_EQ(text.Value().find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  const auto read = codec.FromPreferenceText(text.Value());
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Value(), table);

  LogCapture capture;
  const auto bad = codec.FromPreferenceText(text.Value() + "\n");
  ASSERT_FALSE(bad.Ok());
  EXPECT_EQ(bad.Error(), StashError::CorruptedFile);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not valid Base64"));
}

// The stored format has no authentication code, so this relies on the
// structure checks: a change garbles a whole block (caught by the reader,
// which also insists on the zero fill) or flips a bit of the next block or of
// the header (caught by the padding check or the header and record checks).
TEST(StashCodec, RefusesEveryChangedByteOfAStoredFile) {
  const StashCodec codec = DefaultCodec();
  const auto stored = codec.ToEncryptedBytes({{"Banner_Ads_Enabled", false}});
  ASSERT_TRUE(stored.Ok());
  LogCapture capture;
  for (std::size_t position = 0; position < stored.Value().size(); ++position) {
    auto changed = stored.Value();
    changed[position] ^= 0x01;
    const auto read = codec.FromDecryptedBytes(changed);
    ASSERT_FALSE(read.Ok()) << "byte " << position;
    EXPECT_EQ(read.Error(), StashError::CorruptedFile);
  }
  EXPECT_EQ(capture.Count(LogLevel::Warning), stored.Value().size()) << "one warning per failure";
}

TEST(StashCodec, RefusesOversizedInputBeforeDecrypting) {
  LogCapture capture;
  const std::vector<std::uint8_t> huge(StashCodec::kMaxStoredBytes + 32, 0);
  EXPECT_FALSE(DefaultCodec().FromDecryptedBytes(huge).Ok());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "too large"));
}

TEST(StashCodec, OtherPassPhraseDoesNotOpenTheFile) {
  const StashCodec mine(Encryptor("my own phrase"));
  const auto stored = mine.ToEncryptedBytes({{"launchCount", 3}});
  ASSERT_TRUE(stored.Ok());
  EXPECT_TRUE(mine.FromDecryptedBytes(stored.Value()).Ok());
  LogCapture capture;
  EXPECT_FALSE(DefaultCodec().FromDecryptedBytes(stored.Value()).Ok());
  for (const auto& line : capture.Lines())
    EXPECT_EQ(line.text.find("my own phrase"), std::string::npos);
}

TEST(StashCodec, TableThatCannotBeWrittenIsCorruptedFileAndNoBytes) {
  LogCapture capture;
  const auto stored = DefaultCodec().ToEncryptedBytes({{"a\xFF", 1}, {"a\xFE", 2}});
  ASSERT_FALSE(stored.Ok());
  EXPECT_EQ(stored.Error(), StashError::CorruptedFile);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Stash]: cannot store the table"));
}

}  // namespace
}  // namespace Persistence
