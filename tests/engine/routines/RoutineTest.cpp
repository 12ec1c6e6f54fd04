/*
 * Drives coroutine routines on a World stepped by hand and checks when they resume and what ends
 * them. Tests start routines through a Host component, advance time with Frames, then compare the
 * log, a counter or the scheduler's view with what is expected. StartRoutine itself runs the body
 * up to its first wait, so some checks come before any frame. Lambdas with captures are kept in
 * named locals while their routines run, because a coroutine reads captures from the closure
 * object and not from its own frame.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Host : Component {};

class Routines : public ::testing::Test {
 protected:
  // Declared before host, whose initialiser needs it: members are initialised in declaration
  // order.
  World world;
  Host* host = world.CreateObject("Host")->AddComponent<Host>();
  std::vector<std::string> log;
  // The default of 0.01 s makes n frames n hundredths of a second. Timed tests check a frame or so
  // either side of the deadline, so rounding cannot decide the result.
  void Frames(int n, double dt = 0.01) {
    for (int i = 0; i < n; ++i) world.StepFrame(dt);
  }
};

// Has no wait in its body, so it finishes during the call that starts it or awaits it. The text is
// taken by value and so lives in the coroutine frame; the log is a reference and must outlive it.
Routine Note(std::vector<std::string>& log, std::string what) {
  log.push_back(what);
  co_return;
}

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
  auto r = [&]() -> Routine {
    log.push_back("before");
    co_await NextFrame{};
    log.push_back("after");
  };
  RoutineHandle h = host->StartRoutine(r());
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(world.GetScheduler().IsRunning(h));
  Frames(1);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(world.GetScheduler().IsRunning(h));
  // A routine that never waits ends at once: no handle.
  EXPECT_FALSE(host->StartRoutine(Note(log, "x")));
}

// The routine starts inside the first frame's EachFrame. NextFrame must not be met later in that
// same frame, so the counter is still 0 after one frame and 1 after two.
TEST_F(Routines, NextFrameFromInsideAFrameWaitsAWholeFrame) {
  struct Starter : Component {
    int* resumed = nullptr;
    bool started = false;
    void EachFrame() override {
      if (started) return;
      started = true;
      int* counter = resumed;
      // The pointer goes in as a parameter, which is copied into the coroutine frame. A capture
      // would dangle after the first wait, since this temporary closure dies at the end of the
      // statement.
      StartRoutine([](int* c) -> Routine {
        co_await NextFrame{};
        ++*c;
      }(counter));
    }
  };
  int resumed = 0;
  world.CreateObject("S")->AddComponent<Starter>()->resumed = &resumed;
  Frames(1);
  EXPECT_EQ(resumed, 0);
  Frames(1);
  EXPECT_EQ(resumed, 1);
}

TEST_F(Routines, GameSecondsStopAtTimeScaleZeroRealSecondsDoNot) {
  int game = 0, real = 0;
  host->StartRoutine([](int& g) -> Routine {
    co_await WaitGameSeconds{0.5f};
    ++g;
  }(game));
  host->StartRoutine([](int& r) -> Routine {
    co_await WaitRealSeconds{0.5f};
    ++r;
  }(real));
  world.GetTime().SetPauseFactor(0);
  // 0.6 s of real time passes the 0.5 s wait, while game time gains nothing.
  Frames(60, 0.01);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  world.GetTime().SetPauseFactor(1);
  // Game time starts counting only now: 49 frames give 0.49 s, just short, and two more give 0.51
  // s.
  Frames(49, 0.01);
  EXPECT_EQ(game, 0);
  Frames(2, 0.01);
  EXPECT_EQ(game, 1);
}

TEST_F(Routines, PhysicsWaitsResumeEachStepAndAtScaleZeroOncePerFrame) {
  int steps = 0;
  host->StartRoutine([](int& s) -> Routine {
    for (;;) {
      co_await NextPhysicsStep{};
      ++s;
    }
  }(steps));
  world.StepFrame(0.05);  // 2 steps of 0.02 s, 0.01 s left over
  EXPECT_EQ(steps, 2);
  // With the scale at 0 the wait is met once a frame, whatever the frame's length: 2 + 1 + 1 = 4.
  world.GetTime().SetPauseFactor(0);
  world.StepFrame(0.05);
  world.StepFrame(0.05);
  EXPECT_EQ(steps, 4);
}

TEST_F(Routines, WaitUntilAndWaitingForAnotherRoutine) {
  bool open = false;
  std::vector<std::string>& l = log;
  auto child = [&]() -> Routine {
    co_await WaitUntil{[&] { return open; }};
    l.push_back("child done");
  };
  auto parent = [&]() -> Routine {
    l.push_back("parent start");
    co_await child();
    l.push_back("parent after child");
    // The awaited routine ends without waiting, so the parent goes straight on. One frame
    // therefore carries the log from "child done" to "parent end".
    co_await Note(l, "immediate child");
    l.push_back("parent end");
  };
  host->StartRoutine(parent());
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start"}));
  open = true;
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child done", "parent after child",
                                           "immediate child", "parent end"}));
}

TEST_F(Routines, AwaitingAHandle) {
  auto worker = []() -> Routine { co_await WaitGameSeconds{0.05f}; };
  RoutineHandle w = host->StartRoutine(worker());
  bool done = false;
  host->StartRoutine([](RoutineHandle h, bool& d) -> Routine {
    co_await h;
    d = true;
  }(w, done));
  // 0.04 s is short of the worker's 0.05 s; two more frames make 0.06 s, enough for the worker to
  // end and its waiter to go on.
  Frames(4);
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);
}

TEST_F(Routines, EndWithTheirComponentOrItsDeactivation) {
  int ticks = 0;
  auto ticker = [](int& t) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++t;
    }
  };
  RoutineHandle h = host->StartRoutine(ticker(ticks));
  Frames(2);
  EXPECT_EQ(ticks, 2);
  host->SetEnabled(false);  // merely disabled: goes on
  Frames(1);
  EXPECT_EQ(ticks, 3);
  host->Object().SetActive(false);
  // Checked with no frame in between: deactivation ends the routine at once, and not at its next
  // resume.
  EXPECT_FALSE(world.GetScheduler().IsRunning(h));
  Frames(2);
  EXPECT_EQ(ticks, 3);

  LogCapture capture;
  EXPECT_FALSE(host->StartRoutine(ticker(ticks)));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));

  // Activating the object does not bring the old routine back; a new one has to be started.
  host->Object().SetActive(true);
  h = host->StartRoutine(ticker(ticks));
  world.Destroy(&host->Object());
  EXPECT_FALSE(world.GetScheduler().IsRunning(h));
  EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, StoppingAParentStopsTheChildItWaitsFor) {
  auto child = []() -> Routine { co_await WaitGameSeconds{100}; };
  auto parent = [&]() -> Routine { co_await child(); };
  RoutineHandle p = host->StartRoutine(parent());
  // The awaited child counts as a routine of its own, so parent and child make 2.
  EXPECT_EQ(world.GetScheduler().RunningCount(), 2u);
  host->StopRoutine(p);
  EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObject) {
  auto selfDestruct = [](World& w, Ref<SceneObject> o, int& after) -> Routine {
    co_await NextFrame{};
    w.Destroy(o.Get());
    ++after;  // runs on to its next wait, then ends
    co_await NextFrame{};
    ++after;
  };
  int after = 0;
  host->StartRoutine(selfDestruct(world, Ref<SceneObject>(&host->Object()), after));
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutine) {
  auto failing = []() -> Routine {
    co_await NextFrame{};
    // Thrown after a wait, so it arises inside StepFrame. The error must end up in the log and not
    // leave Frames.
    throw std::runtime_error("bad data");
  };
  LogCapture capture;
  host->StartRoutine(failing());
  Frames(2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad data"));
  EXPECT_EQ(world.GetScheduler().RunningCount(), 0u);
}

TEST_F(Routines, CallAfterRealSecondsRunsWhilePausedOnceAndEndsWithItsComponent) {
  world.GetTime().SetPauseFactor(0);
  int calls = 0;
  host->CallAfterRealSeconds(0.05f, [&] { ++calls; });
  Frames(4);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1) << "real time runs at time scale 0";
  Frames(10);
  EXPECT_EQ(calls, 1);

  // An empty callback is no error; a destroyed owner drops its call.
  host->CallAfterRealSeconds(0.01f, {});
  Host* other = world.CreateObject("Other")->AddComponent<Host>();
  // The owner goes before the 0.05 s are up. The ten frames below last 0.1 s, long enough for the
  // call to have shown itself.
  other->CallAfterRealSeconds(0.05f, [&] { ++calls; });
  world.Destroy(&other->Object());
  Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, AWaitConditionIsDestroyedExactlyOnceWhetherMetAtOnceOrLater) {
  // Copies of the condition's capture, alive now: a condition destroyed
  // twice drives it below zero.
  struct Counted {
    int* alive;
    explicit Counted(int* a) : alive(a) { ++*alive; }
    // Declaring a copy constructor leaves the type without an implicit move constructor, so moves
    // of the condition are counted as copies too.
    Counted(const Counted& o) : alive(o.alive) { ++*alive; }
    ~Counted() { --*alive; }
  };
  int alive = 0;
  bool open = true;
  auto r = [&]() -> Routine {
    // Lives in the coroutine frame and accounts for one Counted throughout. The first wait's copy
    // is gone once met, leaving 1; the second wait's copy makes 2; the end of the routine brings
    // it to 0.
    const auto isOpen = [c = Counted(&alive), &open] { return open; };
    co_await WaitUntil{isOpen};  // met at once
    log.push_back("first");
    open = false;
    co_await WaitUntil{isOpen};
    log.push_back("second");
  };
  host->StartRoutine(r());
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_EQ(alive, 2) << "the routine's condition and the waiting copy";
  open = true;
  Frames(1);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(alive, 0) << "each copy of the condition destroyed once";
}

}  // namespace
}  // namespace engine
