/*
 * Checks that scripted taps, drags and key presses reach readers through the Input service in the
 * frame they fall due. The fixture puts both services in one World, and a Watcher component notes
 * what touch 0 looks like in each frame.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Notes each frame what the input service reports for touch 0.
struct Watcher : Component {
  std::vector<std::uint64_t> downs, ups;
  std::vector<Vec2> positions;
  void EachFrame() override {
    const Input& in = *GetWorld().GetService<Input>();
    const std::uint64_t f = GetWorld().GetTime().FrameCount();
    if (in.GetMouseButtonDown(0)) downs.push_back(f);
    if (in.GetMouseButtonUp(0)) ups.push_back(f);
    if (in.TouchCount() > 0) positions.push_back(in.GetTouch(0).position);
  }
};

class ScriptedInputTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, and those below are built from the world, so it must
  // stay first.
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  ScriptedInput& script = world.AddService(std::make_unique<ScriptedInput>());
  Watcher* watcher = world.CreateObject("W")->AddComponent<Watcher>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.StepFrame(1.0 / 120.0);
  }
};

TEST_F(ScriptedInputTest, ScriptedEventsArriveInTheFrameTheyFallDueThroughTheInputService) {
  Frames(2);
  script.Tap({40, 40});  // down and up pushed in the next frame (the up shows a frame later)
  script.At(0.25, InputEvent::TouchDown({70, 80}));  // frame 29 ends at 30/120 s
  // Due times count from the start of the world, not from this call: 0.30 s is 36/120 s, where
  // frame 35 ends.
  script.At(0.30, InputEvent::TouchUp({70, 80}));
  Frames(60);
  EXPECT_EQ(watcher->downs, (std::vector<std::uint64_t>{2, 29}));
  EXPECT_EQ(watcher->ups, (std::vector<std::uint64_t>{3, 35}));
  EXPECT_EQ(script.PendingCount(), 0u);
}

TEST_F(ScriptedInputTest, ADragMovesInEvenStepsAndLiftsAtTheEnd) {
  // The 0.05 s drag spans six frames of 1/120 s, so ten frames leave room for the lift to show.
  script.Drag({0, 0}, {90, 30}, 0.05, 3);
  Frames(10);
  ASSERT_GE(watcher->positions.size(), 4u);
  EXPECT_EQ(watcher->positions.front(), (Vec2{0, 0}));
  EXPECT_EQ(watcher->positions.back(), (Vec2{90, 30}));
  for (std::size_t i = 1; i < watcher->positions.size(); ++i) {
    // Equal neighbours are allowed, because a frame without a new move notes the same position
    // again.
    EXPECT_GE(watcher->positions[i].x, watcher->positions[i - 1].x) << "moves only forward";
  }
  EXPECT_EQ(watcher->ups.size(), 1u);
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST(ScriptedInput, WithoutAnInputServiceTheScriptWaitsAndSaysSo) {
  LogCapture log;
  World world;
  auto& script = world.AddService(std::make_unique<ScriptedInput>());
  script.PressKey(Key::Space);
  world.StepFrame(0.01);
  world.StepFrame(0.01);
  // A key press is two events, down and up; both stay queued over the two frames, which share a
  // single warning.
  EXPECT_EQ(script.PendingCount(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine
