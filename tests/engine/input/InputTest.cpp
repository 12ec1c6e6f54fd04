#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 120.0;  // with the default 0.02 s physics step

// Looks at the input from both kinds of reader and keeps what each saw.
class Probe : public Component {
 public:
  struct Seen {
    std::vector<std::uint64_t> downs;  // frame numbers of each GetMouseButtonDown(0)
    std::vector<std::uint64_t> ups;
    std::vector<std::uint64_t> keyDowns;
    std::vector<TouchPhase> phases;  // of touch 0, one per look while it is listed
    float axisX = 0;
    float axisY = 0;
  };
  Seen frame, step;
  std::vector<std::uint64_t> stepFrames;  // the frame of every physics step

 protected:
  void EachFrame() override { Look(frame); }
  void EachPhysicsStep() override {
    stepFrames.push_back(GetWorld().GetTime().FrameCount());
    Look(step);
  }

 private:
  void Look(Seen& s) {
    const Input& input = *GetWorld().GetService<Input>();
    const std::uint64_t f = GetWorld().GetTime().FrameCount();
    if (input.GetMouseButtonDown(0)) s.downs.push_back(f);
    if (input.GetMouseButtonUp(0)) s.ups.push_back(f);
    if (input.GetKeyDown(Key::Space)) s.keyDowns.push_back(f);
    if (input.TouchCount() > 0) s.phases.push_back(input.GetTouch(0).phase);
    s.axisX += input.GetAxis("Mouse X");
    s.axisY += input.GetAxis("Mouse Y");
  }
};

class InputTest : public ::testing::Test {
 protected:
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  Probe* probe = world.CreateObject("Probe")->AddComponent<Probe>();

  void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) world.StepFrame(seconds);
  }
  std::uint64_t FrameNow() const { return world.GetTime().FrameCount(); }
};

// The first frame at or after `frame` in which a physics step ran.
std::uint64_t FirstStepFrameFrom(const std::vector<std::uint64_t>& stepFrames,
                                 std::uint64_t frame) {
  for (std::uint64_t f : stepFrames) {
    if (f >= frame) return f;
  }
  return ~0ull;
}

// At 120 frames a second a 0.02 s step runs in only some frames. A tap that
// goes down and up within one frame, at every phase of that cycle, reaches
// each reader exactly once: the frames see the down in the frame it arrives
// and the up in the next; the steps see the down in the first step from then
// on and the up in the step after.
TEST_F(InputTest, AShortTapReachesFramesAndStepsExactlyOnceAtEveryPhase) {
  for (int phase = 0; phase < 12; ++phase) {
    SCOPED_TRACE(phase);
    probe->frame = {};
    probe->step = {};
    Frames(1);
    input.Push(InputEvent::TouchDown({50, 60}));
    input.Push(InputEvent::TouchUp({50, 60}));
    const std::uint64_t tapFrame = FrameNow();
    Frames(10);  // 11 frames a round: the tap lands at each of the 12 frames of the step cycle

    EXPECT_EQ(probe->frame.downs, std::vector<std::uint64_t>{tapFrame});
    EXPECT_EQ(probe->frame.ups, std::vector<std::uint64_t>{tapFrame + 1});
    const std::uint64_t stepFrame = FirstStepFrameFrom(probe->stepFrames, tapFrame);
    EXPECT_EQ(probe->step.downs, std::vector<std::uint64_t>{stepFrame});
    EXPECT_EQ(probe->step.ups,
              std::vector<std::uint64_t>{FirstStepFrameFrom(probe->stepFrames, stepFrame + 1)});
    EXPECT_FALSE(input.GetMouseButton(0));
  }
  // Most frames had no step, so the steps really did see the taps late.
  EXPECT_LT(probe->stepFrames.size(), FrameNow() / 2);
}

TEST_F(InputTest, AHeldTouchIsDownOnceHeldBetweenAndUpOnceForBothReaders) {
  input.Push(InputEvent::TouchDown({10, 10}));
  Frames(1);
  const std::uint64_t downFrame = FrameNow() - 1;
  Frames(5);
  EXPECT_TRUE(input.GetMouseButton(0));
  input.Push(InputEvent::TouchUp({10, 10}));
  Frames(1);
  const std::uint64_t upFrame = FrameNow() - 1;
  Frames(5);
  EXPECT_EQ(probe->frame.downs, std::vector<std::uint64_t>{downFrame});
  EXPECT_EQ(probe->frame.ups, std::vector<std::uint64_t>{upFrame});
  EXPECT_EQ(probe->step.downs.size(), 1u);
  EXPECT_EQ(probe->step.ups.size(), 1u);
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, OnlyTheFirstOfSeveralStepsInALongFrameSeesTheTap) {
  input.Push(InputEvent::TouchDown({10, 10}));
  Frames(1, 0.05);  // two steps in this frame
  EXPECT_EQ(probe->stepFrames.size(), 2u);
  EXPECT_EQ(probe->step.downs.size(), 1u);
  EXPECT_EQ(probe->frame.downs.size(), 1u);
}

TEST_F(InputTest, InputGivenWhilePausedNeverReachesTheStepsAfterResuming) {
  world.GetTime().SetPauseFactor(0);
  input.Push(InputEvent::TouchDown({10, 10}));
  input.Push(InputEvent::TouchUp({10, 10}));
  input.Push(InputEvent::KeyDown(Key::Space));
  Frames(3);
  world.GetTime().SetPauseFactor(1);
  Frames(6);
  EXPECT_EQ(probe->frame.downs.size(), 1u);
  EXPECT_EQ(probe->frame.keyDowns.size(), 1u);
  EXPECT_FALSE(probe->stepFrames.empty());
  EXPECT_TRUE(probe->step.downs.empty());
  EXPECT_TRUE(probe->step.ups.empty());
  EXPECT_TRUE(probe->step.keyDowns.empty());
}

// The drag axes are the movement since each reader's last look, so summed
// over frames, or over steps, they give the whole drag times 0.1.
TEST_F(InputTest, DragAxesAddUpToTheWholeDragForFramesAndForSteps) {
  input.Push(InputEvent::MouseMove({0, 0}));
  input.Push(InputEvent::MouseMove({100, 100}));  // hovering does not drag
  Frames(2);
  input.Push(InputEvent::TouchDown({100, 100}));
  for (int i = 1; i <= 30; ++i) {
    input.Push(InputEvent::TouchMove({100.0f + 10 * i, 100.0f + 5 * i}));
    Frames(1);
  }
  input.Push(InputEvent::TouchUp({400, 250}));
  Frames(6);
  EXPECT_NEAR(probe->frame.axisX, 300 * Input::kDragAxisScale, 1e-3);
  EXPECT_NEAR(probe->frame.axisY, 150 * Input::kDragAxisScale, 1e-3);
  EXPECT_NEAR(probe->step.axisX, 300 * Input::kDragAxisScale, 1e-3);
  EXPECT_NEAR(probe->step.axisY, 150 * Input::kDragAxisScale, 1e-3);
  EXPECT_EQ(input.MousePosition(), (Vec2{400, 250}));
}

TEST_F(InputTest, TouchPhasesFollowInOrderOnePerLook) {
  struct Case {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;  // events pushed before each frame
    std::vector<TouchPhase> expected;             // what the frames saw of touch 0
  };
  using P = TouchPhase;
  const Case cases[] = {
      {"held, moved, held still, lifted",
       {{InputEvent::TouchDown({1, 1})},
        {InputEvent::TouchMove({5, 1})},
        {},
        {InputEvent::TouchUp({5, 1})},
        {}},
       {P::Began, P::Moved, P::Stationary, P::Ended}},
      {"down and up in one frame",
       {{InputEvent::TouchDown({1, 1}), InputEvent::TouchUp({1, 1})}, {}, {}},
       {P::Began, P::Ended}},
      {"focus lost lifts it",
       {{InputEvent::TouchDown({1, 1})}, {InputEvent::FocusLost()}, {}},
       {P::Began, P::Ended}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    probe->frame = {};
    for (const auto& events : c.frames) {
      for (const InputEvent& e : events) input.Push(e);
      Frames(1);
    }
    EXPECT_EQ(probe->frame.phases, c.expected);
  }
}

TEST_F(InputTest, TouchesAreListedInTheOrderTheyWentDownAndOnlyTouchZeroIsTheMouse) {
  struct Lister : Component {
    std::vector<Touch> seen;
    bool mouseHeld = false;
    void EachFrame() override {
      const Input& in = *GetWorld().GetService<Input>();
      seen.clear();
      for (int i = 0; i < in.TouchCount(); ++i) seen.push_back(in.GetTouch(i));
      mouseHeld = in.GetMouseButton(0);
    }
  };
  auto* lister = world.CreateObject("Lister")->AddComponent<Lister>();
  input.Push(InputEvent::TouchDown({300, 300}, 1));
  input.Push(InputEvent::TouchDown({20, 30}, 0));
  Frames(1);
  ASSERT_EQ(lister->seen.size(), 2u);
  EXPECT_EQ(lister->seen[0].fingerId, 1);
  EXPECT_EQ(lister->seen[1].fingerId, 0);
  EXPECT_TRUE(lister->mouseHeld);
  input.Push(InputEvent::TouchMove({320, 290}, 1));
  input.Push(InputEvent::TouchUp({20, 30}, 0));
  Frames(1);
  ASSERT_EQ(lister->seen.size(), 2u);
  EXPECT_EQ(lister->seen[0].phase, TouchPhase::Moved);
  EXPECT_EQ(lister->seen[0].deltaPosition, (Vec2{20, -10}));
  EXPECT_EQ(lister->seen[1].phase, TouchPhase::Ended);
  EXPECT_FALSE(lister->mouseHeld);
  Frames(1);
  ASSERT_EQ(lister->seen.size(), 1u);
  EXPECT_EQ(lister->seen[0].fingerId, 1);
  EXPECT_EQ(input.GetTouch(5).fingerId, -1);
}

TEST_F(InputTest, ADownWithoutAnUpEndsTheEarlierTouchOfThatId) {
  input.Push(InputEvent::TouchDown({1, 1}));
  Frames(1);
  input.Push(InputEvent::TouchDown({9, 9}));
  Frames(1);
  EXPECT_EQ(probe->frame.downs.size(), 2u);
  EXPECT_EQ(probe->frame.ups.size(), 1u);
  EXPECT_TRUE(input.GetMouseButton(0));
}

TEST_F(InputTest, KeysLatchLikeTouchesAndRepeatsDoNotRetrigger) {
  struct Keys : Component {
    int downs = 0, ups = 0, held = 0;
    float horizontal = 0, vertical = 0;
    void EachFrame() override {
      const Input& in = *GetWorld().GetService<Input>();
      downs += in.GetKeyDown(Key::Space);
      ups += in.GetKeyUp(Key::Space);
      held += in.GetKey(Key::Space);
      horizontal = in.GetAxis("Horizontal");
      vertical = in.GetAxis("Vertical");
    }
  };
  auto* keys = world.CreateObject("Keys")->AddComponent<Keys>();
  input.Push(InputEvent::KeyDown(Key::Space));
  input.Push(InputEvent::KeyDown(Key::A));
  input.Push(InputEvent::KeyDown(Key::Up));
  Frames(1);
  EXPECT_EQ(keys->horizontal, -1);
  EXPECT_EQ(keys->vertical, 1);
  input.Push(InputEvent::KeyDown(Key::Space));  // a repeat
  input.Push(InputEvent::KeyDown(Key::Right));  // left and right cancel
  Frames(2);
  EXPECT_EQ(keys->horizontal, 0);
  input.Push(InputEvent::FocusLost());
  Frames(1);
  EXPECT_EQ(keys->downs, 1);
  EXPECT_EQ(keys->held, 3);
  EXPECT_EQ(keys->ups, 1);
  EXPECT_EQ(keys->vertical, 0);
  EXPECT_FALSE(input.GetKey(Key::A));
  EXPECT_FALSE(input.GetKeyDown(Key::Count));
}

TEST_F(InputTest, AnUnknownAxisReadsZeroWithOneWarning) {
  LogCapture log;
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mouse ScrollWheel"));
}

class RectInterface : public InterfaceQuery {
 public:
  bool IsOverInterface(Vec2 p) const override { return p.x < 100 && p.y < 50; }
  Handle SelectedElement() const override { return selected; }
  void ClearSelection() override { selected = {}; }
  Handle selected{7, 1};
};

TEST_F(InputTest, InterfaceQuestionsGoToTheCanvasWhenOneIsSet) {
  EXPECT_FALSE(input.IsOverInterface({10, 10}));
  EXPECT_EQ(input.SelectedElement(), Handle{});

  RectInterface canvas;
  input.SetInterfaceQuery(&canvas);
  input.Push(InputEvent::TouchDown({10, 10}));
  input.Push(InputEvent::TouchDown({500, 10}, 1));
  Frames(1);
  EXPECT_TRUE(input.IsPointerOverInterface(0));
  EXPECT_FALSE(input.IsPointerOverInterface(1));
  EXPECT_FALSE(input.IsPointerOverInterface(4)) << "no such touch";
  EXPECT_EQ(input.SelectedElement(), (Handle{7, 1}));
  input.ClearSelection();
  EXPECT_EQ(input.SelectedElement(), Handle{});

  RectInterface other;
  input.ClearInterfaceQuery(&other);  // not the one set: stays
  EXPECT_TRUE(input.HasInterfaceQuery());
  input.ClearInterfaceQuery(&canvas);
  EXPECT_FALSE(input.IsPointerOverInterface(0));
}

}  // namespace
}  // namespace engine
