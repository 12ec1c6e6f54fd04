// The store's review flow stand-in: only a flow whose both steps succeed
// marks the player as having rated, and one flow runs at a time.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/PlayerData.h"
#include "ui/screens/rateus/RateUsReviewController.h"

namespace {

using Controls::RateUsReviewController;
using Answer = RateUsReviewController::StoreAnswer;

class RateUsReview : public ::testing::Test {
 protected:
  RateUsReview() {
    Managers::PlayerData::Install(store);
    review = world.CreateObject("Review")->AddComponent<RateUsReviewController>();
  }
  ~RateUsReview() override { Managers::PlayerData::Uninstall(); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) world.StepFrame(0.05);
  }
  engine::MemoryPreferenceStore store;
  engine::World world;
  RateUsReviewController* review = nullptr;
};

TEST_F(RateUsReview, OnlyAFlowWhoseBothStepsSucceedMarksThePlayerAsRated) {
  const std::pair<Answer, bool> cases[] = {
      {Answer::RequestFails, false}, {Answer::LaunchFails, false}, {Answer::Succeeds, true}};
  for (const auto& [answer, rated] : cases) {
    Managers::PlayerData::SetRatedUs(false);
    review->storeAnswer = answer;
    review->StartRoutine(review->TriggerNativeRateUsPopup());
    Run(0.6);
    EXPECT_EQ(review->playReviewInfo.has_value(), answer != Answer::RequestFails);
    Run(0.6);
    EXPECT_FALSE(review->Running());
    EXPECT_FALSE(review->playReviewInfo.has_value());
    EXPECT_EQ(Managers::PlayerData::RatedUs(), rated) << static_cast<int>(answer);
  }
}

TEST_F(RateUsReview, ASecondRequestWhileOneRunsIsRefused) {
  review->StartRoutine(review->TriggerNativeRateUsPopup());
  Run(0.2);
  engine::LogCapture log;
  review->StartRoutine(review->TriggerNativeRateUsPopup());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "already running; request refused"));
  // The first flow ends at 1 s; a second one let in at 0.2 s would still run.
  Run(0.9);
  EXPECT_FALSE(review->Running());
  EXPECT_TRUE(Managers::PlayerData::RatedUs());
}

}  // namespace
