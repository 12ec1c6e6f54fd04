#include <fmt/core.h>
#include <gtest/gtest.h>

#include "persistence/stash/Utf8.h"

namespace Persistence {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string Replacements(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += kReplacement;
  return out;
}

TEST(Utf8, KeepsWellFormedTextIncludingCharactersOutsideTheBasicPlane) {
  for (const char* text : {"", "plain", "\xE2\x98\xA0 skull", "\xF0\x9F\x94\xAB gun",
                           "\xF4\x8F\xBF\xBF last", "\xEF\xBF\xBD"}) {
    EXPECT_TRUE(Utf8::IsValid(text)) << text;
    EXPECT_EQ(Utf8::Sanitize(text), text);
  }
}

// One replacement per maximal ill-formed subpart, as the reference runtime decodes.
TEST(Utf8, ReplacesIllFormedSequences) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a\xFF"
       "b",
       fmt::format("a{}b", Replacements(1))},
      {"\xE2\x98", Replacements(1)},      // truncated three-byte form
      {"\xF0\x9F\x94", Replacements(1)},  // truncated four-byte form
      {"\xF0\x9F\x94"
       "A",
       Replacements(1) + "A"},
      {"\xED\xA0\x80", Replacements(3)},      // encoded surrogate
      {"\xC0\xAF", Replacements(2)},          // overlong
      {"\xF4\x90\x80\x80", Replacements(4)},  // above U+10FFFF
      {"\x80", Replacements(1)},              // lone continuation
  };
  for (const auto& [in, out] : cases) {
    EXPECT_FALSE(Utf8::IsValid(in));
    EXPECT_EQ(Utf8::Sanitize(in), out);
  }
}

}  // namespace
}  // namespace Persistence
