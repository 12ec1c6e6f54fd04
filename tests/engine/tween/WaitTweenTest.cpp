/*
 * Checks that routines can wait for a tween's start or end, and that the awaited bool tells
 * whether it really got there. Tweens run on the world's TweenRunner and waiters on the Host
 * component, so stepping the world drives both. Callbacks and routines write to one journal, whose
 * order shows who ran first. Some checks follow a call with no frame between, to prove that
 * waiters wake or are answered within it.
 */
#include "engine/tween/WaitTween.h"

#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Adds nothing to Component; it is there to own the routines.
struct Host : Component {};

class WaitTweenTest : public ::testing::Test {
 protected:
  void Frames(int n, double seconds = 0.1) {
    for (int i = 0; i < n; ++i) world.StepFrame(seconds);
  }
  // Every float tween here reads and writes the one fixture value, so a later tween sets out from
  // where an earlier one left it.
  TweenHandle FloatTo(float end, float duration) {
    return tweens.TweenFloat([this] { return value; }, [this](float v) { value = v; }, end,
                             duration);
  }

  World world;
  TweenRunner& tweens = Tweens(world);
  Host* host = world.CreateObject("Host")->AddComponent<Host>();
  float value = 0.0f;
  std::vector<std::string> journal;
};

TEST_F(WaitTweenTest, ARoutineResumesAtTheTweensStartAndEndRightAfterItsOwnCallbacks) {
  TweenHandle fade = FloatTo(1.0f, 0.3f).SetDelay(0.2f);
  fade.OnStart([this] { journal.push_back("OnStart"); })
      .OnComplete([this] { journal.push_back("OnComplete"); });
  std::uint64_t resumedIn = 0;
  auto routine = [&]() -> Routine {
    const bool started = co_await WaitTweenStart{fade};
    journal.push_back(started ? "started" : "not started");
    const bool completed = co_await WaitTweenEnd{fade};
    journal.push_back(completed ? "completed" : "not completed");
    journal.push_back(value == 1.0f ? "at the end" : "short of the end");
    // Compared below with the frame noted by OnComplete, to show that no frame passes between the
    // callback and the waiter.
    resumedIn = world.GetTime().FrameCount();
  };
  host->StartRoutine(routine());
  Frames(1);
  EXPECT_TRUE(journal.empty()) << "still in its delay";
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnStart", "started"}));
  std::uint64_t completedIn = 0;
  // Takes the place of the OnComplete set above, as the journal expects just one entry. It is set
  // while the routine already waits for the end, yet still has to run before the waiter.
  fade.OnComplete([&] {
    journal.push_back("OnComplete");
    completedIn = world.GetTime().FrameCount();
  });
  // After five frames the tween has not ended yet; the sixth completes it.
  Frames(2);
  EXPECT_EQ(journal.size(), 2u);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnStart", "started", "OnComplete", "completed",
                                               "at the end"}));
  EXPECT_EQ(resumedIn, completedIn) << "in the frame of the end, not the next one";
}

TEST_F(WaitTweenTest, AKilledOrTargetlessTweenWakesItsWaitersWithFalse) {
  struct Case {
    const char* what;
    bool killBeforeStart;
  };
  for (const Case c : {Case{"killed while waiting", true}, Case{"killed while running", false}}) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // A 1 s delay keeps the tween unstarted when Kill comes after one 0.1 s frame; with no delay
    // it has started by then.
    TweenHandle t = FloatTo(5.0f, 1.0f).SetDelay(c.killBeforeStart ? 1.0f : 0.0f);
    auto routine = [&]() -> Routine {
      const bool started = co_await WaitTweenStart{t};
      journal.push_back(started ? "started" : "never started");
      const bool completed = co_await WaitTweenEnd{t};
      journal.push_back(completed ? "completed" : "ended");
    };
    host->StartRoutine(routine());
    Frames(1);
    // The journal is checked with no frame after this, so Kill itself wakes the waiter. In the
    // first case the routine then awaits the end of a dead tween, which answers false at once, so
    // both entries appear.
    t.Kill();
    EXPECT_EQ(journal, (std::vector<std::string>{c.killBeforeStart ? "never started" : "started",
                                                 "ended"}));
  }

  // A tween whose target is destroyed ends quietly; its waiter still wakes.
  journal.clear();
  SceneObject* door = world.CreateObject("Door");
  TweenHandle slide = tweens.TweenPosition(door, {0, 5, 0}, 1.0f);
  auto waiter = [&]() -> Routine {
    const bool completed = co_await WaitTweenEnd{slide};
    journal.push_back(completed ? "completed" : "ended");
  };
  // The waiter belongs to the host and not to the door, so destroying the door ends the tween but
  // not the routine.
  host->StartRoutine(waiter());
  Frames(1);
  world.Destroy(door);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"ended"}));
}

TEST_F(WaitTweenTest, AnEmptyOrFinishedHandleAnswersAtOnceAndAStoppedWaiterIsNotWoken) {
  TweenHandle done = FloatTo(1.0f, 0.1f);
  Frames(2);
  ASSERT_FALSE(done.IsActive());
  auto atOnce = [&]() -> Routine {
    const TweenHandle none;
    const bool emptyCompleted = co_await WaitTweenEnd{none};
    journal.push_back(emptyCompleted ? "empty completed" : "empty");
    // False even though this tween ran to its end: once it is finished, its start can no longer be
    // waited for.
    const bool finishedStarted = co_await WaitTweenStart{done};
    journal.push_back(finishedStarted ? "finished started" : "finished");
    // Keeps the routine suspended after both answers; the check below runs before any frame, so
    // neither answer can have cost one.
    co_await NextFrame{};
  };
  host->StartRoutine(atOnce());
  EXPECT_EQ(journal, (std::vector<std::string>{"empty", "finished"}));

  journal.clear();
  TweenHandle t = FloatTo(1.0f, 0.3f);
  auto stopped = [&]() -> Routine {
    co_await WaitTweenEnd{t};
    journal.push_back("woken");
  };
  const RoutineHandle h = host->StartRoutine(stopped());
  // Stops the waiter only. The tween runs on to its end within the 0.5 s below and must not resume
  // the stopped routine.
  world.GetScheduler().Stop(h);
  Frames(5);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
