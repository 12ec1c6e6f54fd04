/*
 * Checks that the recording haptics service keeps a bounded list of the pulses played, each
 * stamped with the world's time and frame, and that the HapticKind numbers stay fixed.
 */
#include "engine/haptics/RecordingHaptics.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(RecordingHaptics, RecordsEachPulseWithItsTimeAndPlaysNothingForNone) {
  World world;
  Haptics& haptics = world.AddService(std::make_unique<RecordingHaptics>());
  haptics.Play(HapticKind::Selection);  // before the first frame: time 0
  world.StepFrame(0.5);
  haptics.Play(HapticKind::Success);
  // Neither None nor a number without an enumerator is recorded, so the five Play calls leave
  // three pulses and MediumImpact sits at index 2.
  haptics.Play(HapticKind::None);
  haptics.Play(static_cast<HapticKind>(42));
  haptics.Play(HapticKind::MediumImpact);

  auto* recorder = world.GetService<RecordingHaptics>();
  ASSERT_EQ(world.GetService<Haptics>(), recorder) << "found as the interface";
  EXPECT_FALSE(recorder->IsSupported());
  const auto& pulses = recorder->Pulses();
  ASSERT_EQ(pulses.size(), 3u);
  EXPECT_EQ(pulses[0].kind, HapticKind::Selection);
  EXPECT_EQ(pulses[0].realTime, 0);
  EXPECT_EQ(pulses[1].kind, HapticKind::Success);
  EXPECT_NEAR(pulses[1].realTime, 0.1, 1e-6) << "a frame counts at most 0.1 s";
  EXPECT_EQ(pulses[1].frame, 1u);
  EXPECT_EQ(recorder->Count(HapticKind::MediumImpact), 1u);
  EXPECT_EQ(ToString(pulses[2].kind), "MediumImpact");
  EXPECT_EQ(ToString(static_cast<HapticKind>(42)), "Unknown");
}

TEST(RecordingHaptics, KeepsOnlyTheNewestPulses) {
  // No World is involved here: a recorder that was never added as a service still records.
  RecordingHaptics haptics;
  haptics.Play(HapticKind::Failure);
  // With the Failure before them these make one pulse more than the limit, so the oldest, the
  // Failure, is dropped.
  for (std::size_t i = 0; i < RecordingHaptics::kMaxPulses; ++i) haptics.Play(HapticKind::Warning);
  EXPECT_EQ(haptics.Pulses().size(), RecordingHaptics::kMaxPulses);
  EXPECT_EQ(haptics.Count(HapticKind::Failure), 0u);
}

// Inserting or reordering kinds ahead of these would shift their values and fail here.
TEST(HapticKind, KeepsItsNumbering) {
  EXPECT_EQ(static_cast<int>(HapticKind::Selection), 0);
  EXPECT_EQ(static_cast<int>(HapticKind::LightImpact), 4);
  EXPECT_EQ(static_cast<int>(HapticKind::None), 7);
  EXPECT_EQ(sizeof(HapticKind), 4u);
}

}  // namespace
}  // namespace engine
