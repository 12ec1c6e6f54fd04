/*
 * Checks that a LogCapture keeps lines in order with their levels, that a nested capture takes
 * lines away from the outer one, and that the minimum level filters what arrives.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogCapture, RecordsLinesAndNests) {
  LogCapture outer;
  Log::Info("first");
  {
    LogCapture inner;
    Log::Errorf("[{}]: {}", "Stash", "broken");
    EXPECT_TRUE(inner.Contains(LogLevel::Error, "[Stash]: broken"));
    EXPECT_EQ(inner.Count(LogLevel::Error), 1u);
  }
  Log::Warning("third");
  ASSERT_EQ(outer.Lines().size(), 2u);
  EXPECT_EQ(outer.Lines()[0].text, "first");
  EXPECT_EQ(outer.Lines()[1].level, LogLevel::Warning);
  EXPECT_FALSE(outer.Contains(LogLevel::Error, "broken"));
}

TEST(LogCapture, MinimumLevelDropsLowerLines) {
  LogCapture capture;
  Log::SetMinimumLevel(LogLevel::Warning);
  Log::Info("dropped");
  Log::Warning("kept");
  // Static state outlives the capture, so it is restored before ASSERT_EQ can return early.
  Log::SetMinimumLevel(LogLevel::Info);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "kept");
}

}  // namespace
}  // namespace engine
