/*
 * Follows one slot through acquire, release and reuse. An id is an index with a generation, and
 * Find returns the value only while both match a live slot.
 */
#include "engine/core/SlotPool.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SlotPool, AStaleIdNeverFindsTheSlotsNextTenantAndIndexZeroIsNone) {
  SlotPool<std::string> pool;
  EXPECT_EQ(pool.Find(0, 0), nullptr);
  EXPECT_EQ(pool.Find(0, 1), nullptr);

  const auto first = pool.Acquire();
  EXPECT_NE(first.index, 0u);
  pool.At(first.index) = "door";
  ASSERT_NE(pool.Find(first.index, first.generation), nullptr);
  EXPECT_EQ(*pool.Find(first.index, first.generation), "door");

  pool.Release(first.index);
  EXPECT_EQ(pool.Find(first.index, first.generation), nullptr);
  // The live count must stay at 0 here and not drop below it.
  pool.Release(first.index);  // a second release changes nothing
  EXPECT_EQ(pool.LiveCount(), 0u);

  const auto second = pool.Acquire();
  EXPECT_EQ(second.index, first.index) << "the freed slot is reused";
  EXPECT_NE(second.generation, first.generation);
  // The "door" written by the first holder must not show through.
  EXPECT_EQ(pool.At(second.index), "") << "a reused slot starts from the default";
  EXPECT_EQ(pool.Find(first.index, first.generation), nullptr);
  EXPECT_NE(pool.Find(second.index, second.generation), nullptr);
  // Only one slot was ever in use, so this index lies past the end and must give null.
  EXPECT_EQ(pool.Find(second.index + 7, second.generation), nullptr) << "out of range";
  EXPECT_EQ(pool.LiveCount(), 1u);
}

}  // namespace
}  // namespace engine
