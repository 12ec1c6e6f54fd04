// The shot-distance display's arithmetic: the score table by distance, the
// doubled distance, the best distance kept in the player's data, and the
// showing switched off from outside.

#include <gtest/gtest.h>

#include "HitsFixture.h"
#include "engine/core/SafeInt.h"
#include "persistence/PlayerData.h"
#include "gameplay/links/GameplayCalls.h"

namespace hits_testing {
namespace {

using DistanceGUIManagerTest = HitsFixture;

// The table's edges are exclusive: 500 still multiplies by 1 while 520 takes 2, and 1000 takes 2
// while 1000.5 takes 5. The last factor drops the fraction, so 1000.5 gives trunc(100.05) + 1 =
// 101.
TEST_F(DistanceGUIManagerTest, AKillScoresByTheDistanceTable) {
  struct Case {
    std::int32_t score;
    float distance;
    std::int32_t added;  // score × multiplier × (trunc(distance / 10) + 1)
  };
  const Case cases[] = {
      {10, 520, 10 * 2 * 53},
      {10, 500, 10 * 1 * 51},
      {3, 1000, 3 * 2 * 101},
      {3, 1000.5f, 3 * 5 * 101},
      {1, 1501, 1 * 10 * 151},
      {7, 0, 7},
      {0, 900, 0},
  };
  std::int32_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    // The rows share one display, so scorePlus holds the latest shot alone while Score grows from
    // row to row, up to 5208.
    display->AddScore(c.score, c.distance, 0);
    total += c.added;
    EXPECT_EQ(display->scorePlus, c.added);
    EXPECT_EQ(display->Score, total);
    EXPECT_FLOAT_EQ(display->lastestDistance, 2 * c.distance);
    EXPECT_TRUE(display->showdistance);
  }
  // Even with a multiplier of 1 this shot is worth 2,000,000,000 × 161, far past 2,147,483,647, so
  // Score must stop at the limit instead of wrapping.
  display->AddScore(2'000'000'000, 1600, 0);
  EXPECT_EQ(display->Score, engine::kInt32Max) << "held to the 32-bit range";
}

TEST_F(DistanceGUIManagerTest, TheBestDistanceIsKeptAndStored) {
  // Stored before the component is made, because the new display has its best distance as soon as
  // it is created.
  Managers::PlayerData::SetBestDistance(900);
  auto* next = world.CreateObject("Display")->AddComponent<Managers::DistanceGUIManager>();
  EXPECT_EQ(Managers::DistanceGUIManager::distanceGUI.Get(), next) << "the one created last";
  EXPECT_FLOAT_EQ(next->BestDistance, 900);
  EXPECT_EQ(next->Score, 0);
  next->AddScore(1, 400, 0);  // shown as 800
  EXPECT_FLOAT_EQ(Managers::PlayerData::BestDistance(), 900);
  // 460 doubles to 920, past the stored 900, so the field and the player's data both rise; the
  // later 10 doubles to 20 and lowers nothing.
  next->AddScore(1, 460, 0);
  EXPECT_FLOAT_EQ(next->BestDistance, 920);
  EXPECT_FLOAT_EQ(Managers::PlayerData::BestDistance(), 920);
  next->AddScore(1, 10, 0);
  EXPECT_FLOAT_EQ(Managers::PlayerData::BestDistance(), 920);
}

TEST_F(DistanceGUIManagerTest, AShowingSwitchedOffFromOutsideEndsAtOnce) {
  display->hitType = "Head Shot";
  display->AddScore(10, 120, 0);
  w.Step();
  EXPECT_EQ(display->IndicatorText(), "Head Shot 240 m.\n");
  Managers::GameplayCalls::Instance();
  // The flag drops within the call, but the text is checked only after another frame.
  Managers::Gameplay().SetShowDistance(false);  // a result popup
  EXPECT_FALSE(display->showdistance);
  w.Step();
  EXPECT_TRUE(display->IndicatorText().empty());
  EXPECT_EQ(display->hitType, "Head Shot") << "cleared only by a showing that runs out";
}

}  // namespace
}  // namespace hits_testing
