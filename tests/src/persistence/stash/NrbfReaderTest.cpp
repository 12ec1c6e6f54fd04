// Hostile and damaged streams beyond the shared reference files. Streams are
// put together record by record from the 197 bytes every reference table
// starts with (header and hash table layout).

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "StashTestSupport.h"
#include "persistence/stash/NrbfReader.h"
#include "persistence/stash/NrbfWriter.h"

namespace Persistence {
namespace {

class Stream {
 public:
  Stream& Byte(std::uint8_t b) {
    bytes_.push_back(b);
    return *this;
  }
  Stream& Int32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    return *this;
  }
  Stream& Text(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  Stream& Append(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) bytes_.push_back(b);
    return *this;
  }
  // Record shorthands.
  Stream& String(std::int32_t id, std::string_view text) { return Byte(0x06).Int32(id).Text(text); }
  Stream& ObjectArray(std::int32_t id, std::int32_t length) {
    return Byte(0x10).Int32(id).Int32(length);
  }
  Stream& Reference(std::int32_t id) { return Byte(0x09).Int32(id); }
  Stream& BoxedInt(std::int32_t value) { return Byte(0x08).Byte(0x08).Int32(value); }
  Stream& End() { return Byte(0x0b); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Header, hash table layout and member values; keys array is object 2,
// values array object 3.
Stream TableStart() {
  const auto reference = Testing::ReadBinaryFile(Testing::FixtureDir() / "good/one_bool.nrbf");
  Stream s;
  s.Append(std::span(reference).first(197));
  s.Int32(0x3f3851ec);  // load factor 0.72f
  s.Int32(1).Byte(0x0a).Byte(0x0a).Int32(3).Reference(2).Reference(3);
  return s;
}

bool Reads(const Stream& s) {
  return NrbfReader::Read(s.Bytes()).Ok();
}

TEST(NrbfReader, ReadsAHandMadeTable) {
  Stream s = TableStart();
  s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1).BoxedInt(5).End();
  const auto read = NrbfReader::Read(s.Bytes());
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  EXPECT_EQ(read.Value(), (StashTable{{"a", 5}}));
}

TEST(NrbfReader, RefusesMalformedGraphs) {
  struct Case {
    const char* what;
    Stream stream;
  };
  std::vector<Case> cases;
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).Byte(0x0d).Byte(2);  // run of 2 nulls in an array of 1
    cases.push_back({"null run longer than its array", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1).Reference(99).End();
    cases.push_back({"reference to an object never defined", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).Byte(0x0a).ObjectArray(3, 1).BoxedInt(1).End();
    cases.push_back({"empty key", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1)
        .String(4, "a")
        .ObjectArray(3, 1)
        .Byte(0x08)
        .Byte(0x09)
        .Int32(1)
        .Int32(0)
        .End();
    cases.push_back({"boxed 64-bit integer", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 2).BoxedInt(1).BoxedInt(2).End();
    cases.push_back({"more values than keys", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1).Byte(0x01).Int32(5).Int32(77).End();
    cases.push_back({"instance of a layout never defined", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1).String(4, "b").End();
    cases.push_back({"object id used twice", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 0x7fffffff);
    cases.push_back({"declared array length beyond the limit", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1)
        .String(4, "a")
        .ObjectArray(3, 1)
        .Byte(0x06)
        .Int32(5)
        .Byte(0xff)
        .Byte(0xff)
        .Byte(0xff)
        .Byte(0xff)
        .Byte(0x7f);
    cases.push_back({"text length beyond the stream", s});
  }
  {
    // Arrays nested far deeper than any table: must fail, not overflow the stack.
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1);
    for (int depth = 0; depth < 100000; ++depth) s.ObjectArray(5 + depth, 1);
    cases.push_back({"deep nesting", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1).BoxedInt(1);
    cases.push_back({"no end record", s});
  }
  {
    // Ill-formed UTF-8 is refused, not mended: "a\xFF" and "a\xFE" would
    // otherwise both read as "a\uFFFD".
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a\xFF").ObjectArray(3, 1).BoxedInt(1).End();
    cases.push_back({"key that is not UTF-8", s});
  }
  {
    Stream s = TableStart();
    s.ObjectArray(2, 1).String(4, "a").ObjectArray(3, 1).String(5, "\xED\xA0\x80").End();
    cases.push_back({"text value that is not UTF-8 (an encoded surrogate)", s});
  }
  for (const Case& c : cases) EXPECT_FALSE(Reads(c.stream)) << c.what;
}

// Only zeros may follow the end record: the writer always fills with zeros.
TEST(NrbfReader, AcceptsOnlyZerosAfterTheEndRecord) {
  const auto reference = Testing::ReadBinaryFile(Testing::FixtureDir() / "good/one_bool.nrbf");
  auto filled = reference;
  filled.resize(512, 0);
  EXPECT_TRUE(NrbfReader::Read(filled).Ok());
  filled[400] = 1;
  const auto read = NrbfReader::Read(filled);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error().offset, 400u);
}

// A small stream may name one large text or one large dictionary from many
// places; what reading builds is bounded, not just what it parses.
TEST(NrbfReader, RefusesStreamsThatExpandBeyondTheLimits) {
  constexpr int kKeys = 100;
  {
    Stream s = TableStart();
    s.ObjectArray(2, kKeys);
    for (int i = 0; i < kKeys; ++i) s.String(1000 + i, fmt::format("k{}", i));
    s.ObjectArray(3, kKeys).String(5, std::string(1 << 20, 'x'));
    for (int i = 1; i < kKeys; ++i) s.Reference(5);
    s.End();
    ASSERT_LT(s.Bytes().size(), 2u << 20);
    EXPECT_FALSE(Reads(s)) << "one 1 MiB text referred to 100 times";
  }
  {
    // The record, dictionary and pairs as our writer lays them out for one
    // key, referred to by every value.
    GameConfig config;
    config.dictionary.emplace();
    for (int i = 0; i < 60000; ++i) (*config.dictionary)[i] = i;
    const auto one = NrbfWriter::Write(StashTable{{"k", config}});
    ASSERT_TRUE(one.Ok());
    const std::vector<std::uint8_t> valuesEnd = {0x10, 3, 0, 0, 0, 1, 0, 0, 0, 0x09, 5, 0, 0, 0};
    const auto at =
        std::search(one.Value().begin(), one.Value().end(), valuesEnd.begin(), valuesEnd.end());
    ASSERT_NE(at, one.Value().end());
    Stream s = TableStart();
    s.ObjectArray(2, 20);
    for (int i = 0; i < 20; ++i) s.String(1000000 + i, fmt::format("k{}", i));
    s.ObjectArray(3, 20);
    for (int i = 0; i < 20; ++i) s.Reference(5);
    s.Append(std::span(at + static_cast<std::ptrdiff_t>(valuesEnd.size()), one.Value().end()));
    EXPECT_FALSE(Reads(s)) << "one dictionary of 60000 pairs referred to 20 times";
  }
}

TEST(NrbfReader, RefusesEveryTruncation) {
  for (const char* name : {"game_config", "app_settings"}) {
    const auto bytes =
        Testing::ReadBinaryFile(Testing::FixtureDir() / "good" / (std::string(name) + ".nrbf"));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_FALSE(NrbfReader::Read(std::span(bytes).first(length)).Ok())
          << name << " cut at " << length;
    }
  }
}

// Whatever a changed byte does, the reader either refuses the stream or reads
// a table that itself writes and reads back unchanged.
TEST(NrbfReader, HandlesEveryChangedByte) {
  const auto bytes = Testing::ReadBinaryFile(Testing::FixtureDir() / "good/game_config.nrbf");
  std::size_t refused = 0;
  for (std::size_t position = 0; position < bytes.size(); ++position) {
    for (const std::uint8_t mask : {0x01, 0x80, 0xff}) {
      auto changed = bytes;
      changed[position] ^= mask;
      const auto read = NrbfReader::Read(changed);
      if (!read.Ok()) {
        ++refused;
        continue;
      }
      const auto again = NrbfWriter::Write(read.Value());
      ASSERT_TRUE(again.Ok());
      const auto reread = NrbfReader::Read(again.Value());
      ASSERT_TRUE(reread.Ok());
      EXPECT_EQ(reread.Value(), read.Value());
    }
  }
  EXPECT_GT(refused, bytes.size());
}

}  // namespace
}  // namespace Persistence
