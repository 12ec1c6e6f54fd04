/*
 * Checks the writer of serialized tables against reference files and against the reader. Tables
 * built from a manifest must come out byte for byte as recorded, and tables built in code must
 * read back equal. The bucket counts and versions of the collections are tested apart from the
 * files, since they are computed from the number of entries alone. StashCodec sits on top and pads
 * the written stream with zeros to a power of two.
 */
#include <gtest/gtest.h>

#include "StashTestSupport.h"
#include "persistence/stash/NrbfFormat.h"
#include "persistence/stash/NrbfReader.h"
#include "persistence/stash/NrbfWriter.h"
#include "persistence/stash/StashCodec.h"

namespace Persistence {
namespace {

// With one key there is no hash order to differ in, so our output must be the
// reference serializer's, byte for byte (ids, layouts, the record's library,
// its dictionary, comparer and pairs included).
TEST(NrbfWriter, WritesSingleKeyTablesExactlyAsTheReference) {
  for (const char* name : {"empty", "one_bool", "one_int", "one_string", "game_config"}) {
    SCOPED_TRACE(name);
    const auto dir = Testing::FixtureDir() / "good";
    const auto manifest = Testing::ReadJson(dir / (std::string(name) + ".nrbf.json"));
    const auto written = NrbfWriter::Write(Testing::TableFromEntries(manifest.at("entries")));
    ASSERT_TRUE(written.Ok());
    // Compared as hex, so a failure prints readable bytes.
    EXPECT_EQ(Testing::ToHex(written.Value()),
              Testing::ToHex(Testing::ReadBinaryFile(dir / (std::string(name) + ".nrbf"))));
  }
}

TEST(NrbfWriter, ReportsTheShapeOfFreshReferenceCollections) {
  struct Case {
    std::size_t count;
    std::int32_t hashSize;
    std::int32_t version;
  };
  // Hash table: buckets 3, 7, 17, 37, 89, 197, 431, grown when the count
  // reaches 0.72 of them; the version counts inserts and growths.
  for (const Case& c : std::vector<Case>{{0, 3, 0},
                                         {1, 3, 1},
                                         {2, 3, 2},
                                         {3, 7, 4},
                                         {5, 7, 6},
                                         {6, 17, 8},
                                         {7, 17, 9},
                                         {12, 17, 14},
                                         {13, 37, 16},
                                         {14, 37, 17},
                                         {26, 37, 29},
                                         {27, 89, 31},
                                         {50, 89, 54},
                                         {64, 89, 68},
                                         {65, 197, 70},
                                         {141, 197, 146},
                                         {142, 431, 148},
                                         {310, 431, 316},
                                         {311, 919, 318}}) {
    // Example: with 3 buckets the limit is 0.72 * 3, cut to 2, so the third insert first grows the
    // table to 7. Three inserts and one growth make version 4. At 13 entries there have been three
    // growths, hence 13 + 3 = 16.
    const auto shape = Nrbf::FreshHashtableShape(c.count);
    EXPECT_EQ(shape.hashSize, c.hashSize) << c.count;
    EXPECT_EQ(shape.version, c.version) << c.count;
  }
  // Dictionary: no buckets until the first insert, then 3, grown when full.
  for (const Case& c : std::vector<Case>{
           {0, 0, 0}, {1, 3, 1}, {2, 3, 2}, {3, 3, 3}, {4, 7, 4}, {8, 17, 8}, {18, 37, 18}}) {
    // Unlike the hash table, growth does not count here, so the version equals the number of
    // entries. Three entries still fit 3 buckets; the fourth moves to 7.
    const auto shape = Nrbf::FreshDictionaryShape(c.count);
    EXPECT_EQ(shape.hashSize, c.hashSize) << c.count;
    EXPECT_EQ(shape.version, c.version) << c.count;
  }
}

TEST(NrbfWriter, RoundTripsEveryKindOfValue) {
  const StashTable table = Testing::SampleTable();
  const auto written = NrbfWriter::Write(table);
  ASSERT_TRUE(written.Ok()) << written.Error().reason;
  const auto read = NrbfReader::Read(written.Value());
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  EXPECT_EQ(read.Value(), table);

  // The stored plain form adds the zero fill of the serializer's buffer.
  const auto plain = StashCodec::Serialize(table);
  ASSERT_TRUE(plain.Ok());
  EXPECT_EQ(plain.Value().size(), StashCodec::FilledLength(written.Value().size()));
  EXPECT_GE(plain.Value().size(), written.Value().size());
  // Reading the padded form back shows that the zeros after the end of the stream do no harm.
  const auto deserialized = StashCodec::Deserialize(plain.Value());
  ASSERT_TRUE(deserialized.Ok());
  EXPECT_EQ(deserialized.Value(), table);
}

// The buffer starts at 256 and doubles only when the data no longer fits: 256 stays at 256, 257
// goes to 512, and 2049 just misses 2048 and takes 4096.
TEST(NrbfWriter, FillsToThePowerOfTwoBufferOfTheSerializer) {
  const std::vector<std::pair<std::size_t, std::size_t>> cases = {
      {0, 256}, {240, 256}, {256, 256}, {257, 512}, {1184, 2048}, {2006, 2048}, {2049, 4096}};
  for (const auto& [length, filled] : cases) EXPECT_EQ(StashCodec::FilledLength(length), filled);
}

// Neither 0xFF nor a lone 0xC0 is valid UTF-8. Each becomes U+FFFD, the bytes EF BF BD, in keys as
// well as values, so such a table does not read back equal to what was written.
TEST(NrbfWriter, WritesIllFormedTextAsReplacementCharacters) {
  const StashTable table = {{"key\xFF", std::string("value\xC0")}};
  const auto written = NrbfWriter::Write(table);
  ASSERT_TRUE(written.Ok());
  const auto read = NrbfReader::Read(written.Value());
  ASSERT_TRUE(read.Ok());
  const StashTable expected = {{"key\xEF\xBF\xBD", std::string("value\xEF\xBF\xBD")}};
  EXPECT_EQ(read.Value(), expected);
}

// Refusing at write time means a table that cannot be loaded again is reported while the caller
// still holds the data.
TEST(NrbfWriter, RefusesTablesTheReaderWouldRefuse) {
  // Two keys that become the same text once made well-formed.
  const StashTable colliding = {{"a\xFF", 1}, {"a\xFE", 2}};
  EXPECT_FALSE(NrbfWriter::Write(colliding).Ok());

  StashTable tooMany;
  // Counting up to and including the limit gives one entry too many. Erasing one below leaves
  // exactly the limit, which must be both written and read.
  for (int i = 0; i <= Nrbf::kMaxArrayLength; ++i) tooMany.emplace(std::to_string(i), i);
  EXPECT_FALSE(NrbfWriter::Write(tooMany).Ok());
  tooMany.erase(tooMany.begin());
  const auto atLimit = NrbfWriter::Write(tooMany);
  ASSERT_TRUE(atLimit.Ok());
  EXPECT_TRUE(NrbfReader::Read(atLimit.Value()).Ok());
}

}  // namespace
}  // namespace Persistence
