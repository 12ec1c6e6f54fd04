/*
 * Pins the Base64 codec to one text per byte sequence: known pairs are checked in both directions,
 * near misses must be refused, and random bytes must survive a round trip.
 */
#include <gtest/gtest.h>

#include <random>

#include "StashTestSupport.h"
#include "persistence/stash/Base64.h"

namespace Persistence {
namespace {

TEST(Base64, DecodesCanonicalText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},        {"Zg==", "f"},        {"Zm8=", "fo"},
      {"Zm9v", "foo"}, {"Zm9vYg==", "foob"}, {"+/+/", "\xfb\xff\xbf"}};
  for (const auto& [text, plain] : cases) {
    const auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded.has_value()) << text;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain) << text;
    EXPECT_EQ(Base64::Encode(Testing::AsBytes(plain)), text);
  }
}

// Unused bits must be zero as well: "Zh==" would give the same byte as "Zg==", and "Zm9=" the same
// two as "Zm8=".
TEST(Base64, RefusesAnythingButCanonicalText) {
  for (const char* text :
       {"Zg", "Zg=", "Zh==", "Zm9=", "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm9v ",
        "Zm 9v", "Zm9v!", "Zm-v", "Zm_v", "Zm9v\r\n"}) {
    EXPECT_FALSE(Base64::Decode(text).has_value()) << '"' << text << '"';
  }
  // The explicit length keeps the zero byte in the text; a plain C string would end after "Zm".
  EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).has_value());
}

// Lengths around the three-byte groups, and one larger than the slices the
// encoder works in.
TEST(Base64, RoundTripsAnyBytes) {
  std::mt19937 random(3);
  for (const std::size_t length : {1u, 2u, 3u, 4u, 5u, 31u, 32u, 33u, 64u, 200000u}) {
    std::vector<std::uint8_t> bytes(length);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    const std::string text = Base64::Encode(bytes);
    // Integer division rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
    const auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded.has_value()) << length;
    EXPECT_EQ(*decoded, bytes) << length;
  }
}

}  // namespace
}  // namespace Persistence
