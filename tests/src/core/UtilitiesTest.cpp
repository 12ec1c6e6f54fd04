/*
 * Covers the small helpers: turning text into identifiers, formatted log lines, and list lookups
 * that wrap around or pick at random. The logging tests read their output through a LogCapture,
 * which has to exist before the call under test. Helpers that return an element answer an empty
 * list with a default value, "" or 0, instead of failing.
 */
#include "core/EngineExtensions.h"
#include "core/ListExtensions.h"
#include "core/Utilities.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace Veldmark::Core {
namespace {

// Characters that may not stand in an identifier each become an underscore, and a leading digit
// gets one put in front, so "1st level!" gains one and has two replaced. In the accented case the
// two-byte letter and the hyphen give one underscore each.
TEST(Utilities, MakeSafeForCode) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"1st level!", "_1st_level_"},
                        {"Already_Safe9", "Already_Safe9"},
                        {"café-noir", "caf__noir"},  // one character each, whatever its UTF-8 length
                        {"9", "_9"}};
  for (const Case& c : cases) EXPECT_EQ(Utilities::MakeSafeForCode(c.in), c.out) << c.in;
}

TEST(Utilities, IsGenericList) {
  std::vector<int> list;
  int scalar = 0;
  EXPECT_TRUE(Utilities::IsGenericList(list));
  EXPECT_FALSE(Utilities::IsGenericList(scalar));
}

// The first print must leave the capture empty, so the single line found later can only be the one
// printed while tracing was on.
TEST(Utilities, PrintIsSilentUnlessTracing) {
  engine::World world;
  auto* c = world.CreateObject("Boot")->AddComponent<engine::Component>();
  engine::LogCapture capture;
  Utilities::Print(c, "step 1");
  EXPECT_TRUE(capture.Lines().empty());
  engine::Log::SetTraceEnabled(true);
  Utilities::Print(c, "step 2");
  // Switched off before the assertions, because a failing ASSERT leaves the test at once and would
  // leave tracing on for the tests after it.
  engine::Log::SetTraceEnabled(false);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "[Boot (Component)]: step 2");
}

// The tag is either built from a component, as object name and type, or passed in as plain text.
// Both end up in the same bracketed form.
TEST(EngineExtensions, LogLinesUseTheComponentFormat) {
  engine::World world;
  auto* c = world.CreateObject("Ads")->AddComponent<engine::Component>();
  engine::LogCapture capture;
  Extensions::EngineExtensions::Log(*c, "ready");
  Extensions::EngineExtensions::LogWarning(*c, "slow");
  Extensions::EngineExtensions::LogError("Rank", "missing");
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[0].text, "[Ads (Component)]: ready");
  EXPECT_EQ(capture.Lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[2].text, "[Rank]: missing");
  EXPECT_EQ(capture.Lines()[2].level, engine::LogLevel::Error);
}

// Indexes inside the main list read it directly; beyond it, the rest wraps around the second list.
// With 3 main and 2 looped entries, index 6 gives (6 - 3) % 2 = 1, "y". An empty main list yields
// the default even when the second list has entries. With one list the index simply wraps: 7 % 3 =
// 1, "b".
TEST(ListExtensions, GetLooped) {
  using Extensions::ListExtensions;
  const std::vector<std::string> main = {"a", "b", "c"};
  const std::vector<std::string> looped = {"x", "y"};
  EXPECT_EQ(ListExtensions::GetLooped(main, looped, 4), "y");
  EXPECT_EQ(ListExtensions::GetLooped(main, looped, 2), "c");
  EXPECT_EQ(ListExtensions::GetLooped(main, looped, 3), "x");
  EXPECT_EQ(ListExtensions::GetLooped(main, looped, 6), "y");
  EXPECT_EQ(ListExtensions::GetLooped(main, {}, 5), "");
  EXPECT_EQ(ListExtensions::GetLooped(std::vector<std::string>{}, looped, 0), "");
  EXPECT_EQ(ListExtensions::GetLooped(main, 7), "b");
  EXPECT_EQ(ListExtensions::GetLooped(std::vector<int>{}, 3), 0);
}

// Random takes no world argument, so a world has to be alive while it draws. With 100 draws from
// three values, missing one by chance is practically impossible for an even generator.
TEST(ListExtensions, RandomDrawsFromTheWorldGenerator) {
  using Extensions::ListExtensions;
  engine::World world(nullptr, 5);
  const std::vector<int> list = {1, 2, 3};
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(ListExtensions::Random(list));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(ListExtensions::Random(std::vector<int>{}), 0);
}

}  // namespace
}  // namespace Veldmark::Core
