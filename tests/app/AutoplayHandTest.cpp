// The bot's hands: the steady one moves the finger as asked, up to its
// pace; a person's is slower across the screen and slips by up to its
// tremor on every move and flick, the same slips again for the same seed.

#include "AutoplayHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using app::AutoplayHand;

std::vector<engine::Vec2> Moves(AutoplayHand hand, engine::Vec2 asked, int count) {
  std::vector<engine::Vec2> made;
  for (int i = 0; i < count; ++i) made.push_back(hand.Move(asked));
  return made;
}

TEST(AutoplayHandTest, TheSteadyHandMovesAsAskedUpToItsPace) {
  AutoplayHand hand;
  const engine::Vec2 small = hand.Move({3.5f, -2.0f});
  EXPECT_FLOAT_EQ(small.x, 3.5f);
  EXPECT_FLOAT_EQ(small.y, -2.0f);
  const engine::Vec2 large = hand.Move({100.0f, -100.0f});
  EXPECT_FLOAT_EQ(large.x, AutoplayHand::kSteady.maxMovePerFrame);
  EXPECT_FLOAT_EQ(large.y, -AutoplayHand::kSteady.maxMovePerFrame);
  const engine::Vec2 flick = hand.Flick({0.0f, -300.0f});
  EXPECT_FLOAT_EQ(flick.y, -300.0f) << "a flick has no speed limit";
}

TEST(AutoplayHandTest, APersonsHandIsSlowerAndSlipsWithinItsTremor) {
  const AutoplayHand::Pace pace = AutoplayHand::kPerson;
  ASSERT_LT(pace.maxMovePerFrame, AutoplayHand::kSteady.maxMovePerFrame);
  ASSERT_GT(pace.afterShotSeconds, AutoplayHand::kSteady.afterShotSeconds);
  const std::vector<engine::Vec2> made = Moves(AutoplayHand(pace, 7), {100.0f, 0.0f}, 200);
  float widest = 0;
  for (const engine::Vec2 m : made) {
    EXPECT_LE(std::abs(m.x - pace.maxMovePerFrame), pace.tremorPixels);
    EXPECT_LE(std::abs(m.y), pace.tremorPixels);
    widest = std::max(widest, std::abs(m.y));
  }
  EXPECT_GT(widest, pace.tremorPixels * 0.5f) << "the hand does tremble";
  // The same seed slips the same way; another seed another way.
  const std::vector<engine::Vec2> again = Moves(AutoplayHand(pace, 7), {100.0f, 0.0f}, 200);
  const std::vector<engine::Vec2> other = Moves(AutoplayHand(pace, 8), {100.0f, 0.0f}, 200);
  bool same = true, differs = false;
  for (std::size_t i = 0; i < made.size(); ++i) {
    same = same && made[i].x == again[i].x && made[i].y == again[i].y;
    differs = differs || made[i].y != other[i].y;
  }
  EXPECT_TRUE(same);
  EXPECT_TRUE(differs);
}

TEST(AutoplayHandTest, HandsByName) {
  EXPECT_EQ(AutoplayHand::Named("bot")->maxMovePerFrame, AutoplayHand::kSteady.maxMovePerFrame);
  EXPECT_EQ(AutoplayHand::Named("person")->tremorPixels, AutoplayHand::kPerson.tremorPixels);
  EXPECT_FALSE(AutoplayHand::Named("robot").has_value());
}

}  // namespace
