/*
 * Tests the world's TweenRunner, which moves values from a start to an end over time. A tween
 * reads through a getter, writes through a setter and is configured through a chained TweenHandle;
 * StepFrame then advances it, or Advance does so directly when exact steps matter. The fixture's
 * value is the usual thing tweened, and journal records the order of callbacks. Later tests cover
 * tweens bound to objects, changes made from inside callbacks, and bad or failing requests.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// A world with its runner; frames of 0.1 s of real time (the frame cap).
class TweenRunnerTest : public ::testing::Test {
 protected:
  void Frames(int n, double seconds = 0.1) {
    for (int i = 0; i < n; ++i) world.StepFrame(seconds);
  }
  // A float tween of `value` to `end`, linear unless told.
  TweenHandle FloatTo(float end, float duration, Ease ease = Ease::Linear) {
    // The getter and setter refer to the fixture, so a test may change value before the tween
    // starts. Tests with two tweens at once mostly give the second its own variable.
    return tweens
        .TweenFloat([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(ease);
  }

  // The runner reference below is initialised from this, so the order of the two matters.
  World world;
  TweenRunner& tweens = Tweens(world);
  float value = 0.0f;
  std::vector<std::string> journal;
};

TEST_F(TweenRunnerTest, RunnerIsAddedOnceAndFoundAsAService) {
  EXPECT_EQ(&Tweens(world), &tweens);
  EXPECT_EQ(world.GetService<TweenRunner>(), &tweens);
}

TEST_F(TweenRunnerTest, FloatFollowsTheDefaultEaseAndCompletesOnceAtTheExactEnd) {
  TweenHandle h =
      tweens.TweenFloat([this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f);
  h.OnStart([this] { journal.push_back("start"); })
      .OnUpdate([this] { journal.push_back("update"); })
      .OnComplete([this] { journal.push_back("complete"); });
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(value, 0.0f);  // nothing happens before the runner's update

  Frames(5);
  // OutQuad at 0.5 is 1 - 0.5² = 0.75, giving 6 of 8.
  EXPECT_NEAR(value, 8.0f * 0.75f, 1e-4f);  // OutQuad at 0.5
  Frames(5);
  // Exact, although ten steps of 0.1 carry rounding error: the last step writes the end value
  // itself.
  EXPECT_EQ(value, 8.0f);
  EXPECT_FALSE(h.IsActive());
  // More frames after the end must not add callbacks. The journal holds 1 start, 10 updates and 1
  // completion, so the final step also counts as an update.
  Frames(3);

  ASSERT_EQ(journal.size(), 12u);
  EXPECT_EQ(journal.front(), "start");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "update"), 10);
  EXPECT_EQ(journal.back(), "complete");
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, IntegersRoundToNearest) {
  EXPECT_EQ(Interpolate(0, 3, 0.5f), 2);  // 1.5: halves away from zero
  EXPECT_EQ(Interpolate(0, -3, 0.5f), -2);
  // 10 - 9.6 = 0.4, which rounds to 0.
  EXPECT_EQ(Interpolate(10, 0, 0.96f), 0);
  int n = 0;
  tweens.TweenInt([&] { return n; }, [&](int v) { n = v; }, 10, 1.0f).SetEase(Ease::Linear);
  // Linear 0 → 10 over 1 s in frames of 0.04 s: 0.4, 0.8, 1.2, 1.6, 2.0, ...
  const int expected[] = {0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4,  5, 5,
                          6, 6, 6, 7, 7, 8, 8, 8, 9, 9, 10, 10};
  // The 25 frames make up the full second. No multiple of 0.4 falls on a half, so small rounding
  // errors cannot change an expected value.
  for (int want : expected) {
    Frames(1, 0.04);
    EXPECT_EQ(n, want);
  }
  int big = 0;
  // OutBack at 0.6 is about 1.099, so the third frame asks for about 2.2 billion, above the int
  // limit of 2,147,483,647. Converting such a float to int is undefined in C++, so it has to be
  // clamped first.
  tweens.TweenInt([&] { return big; }, [&](int v) { big = v; }, 2'000'000'000, 0.5f)
      .SetEase(Ease::OutBack);
  int most = 0;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    most = std::max(most, big);
  }
  EXPECT_EQ(most, std::numeric_limits<int>::max());  // overshoot saturates
  EXPECT_EQ(big, 2'000'000'000);
}

TEST_F(TweenRunnerTest, VectorsColoursAndRotationsInterpolate) {
  Vec2 v2{};
  Color c = Color::Black();
  Quat q = Quat::Identity();
  tweens.To<Vec2>([&] { return v2; }, [&](Vec2 v) { v2 = v; }, {4, -2}, 1.0f).SetEase(Ease::Linear);
  tweens.TweenColor([&] { return c; }, [&](Color v) { c = v; }, Color::White(), 1.0f)
      .SetEase(Ease::Linear);
  tweens.To<Quat>([&] { return q; }, [&](Quat v) { q = v; }, Quat::Euler(0, 90, 0), 1.0f)
      .SetEase(Ease::Linear);
  Frames(5);
  EXPECT_TRUE(Approximately(v2, Vec2{2, -1}));
  EXPECT_NEAR(c.r, 0.5f, 1e-5f);
  // Both colours have alpha 1, so alpha must not dip on the way.
  EXPECT_NEAR(c.a, 1.0f, 1e-6f);
  // 45° from each end of a 90° turn can only be the middle of the direct arc.
  EXPECT_NEAR(Angle(q, Quat::Identity()), 45.0f, 1e-2f);
  EXPECT_NEAR(Angle(q, Quat::Euler(0, 90, 0)), 45.0f, 1e-2f);
  Frames(5);
  EXPECT_EQ(c, Color::White());
  EXPECT_EQ(q, Quat::Euler(0, 90, 0));
}

TEST_F(TweenRunnerTest, OpacityStaysWithinZeroAndOneUnderAnOvershootingEase) {
  float opacity = 0.5f;
  float highest = 0.0f;
  // Half way, the eased value is 0.5 + 0.5 · 1.088 = 1.044 before clamping. OnUpdate runs after
  // the write, so highest sees what the setter received.
  tweens.TweenOpacity([&] { return opacity; }, [&](float v) { opacity = v; }, 1.0f, 1.0f)
      .SetEase(Ease::OutBack)
      .OnUpdate([&] { highest = std::max(highest, opacity); });
  // The same ease on a plain float, to show that the limit belongs to the opacity tween and not to
  // the curve.
  FloatTo(1.0f, 1.0f, Ease::OutBack);
  float plainHighest = 0.0f;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    plainHighest = std::max(plainHighest, value);
  }
  EXPECT_GT(plainHighest, 1.05f);  // the curve itself overshoots...
  EXPECT_EQ(highest, 1.0f);        // ...but the opacity is held to 1
  EXPECT_EQ(opacity, 1.0f);
}

TEST_F(TweenRunnerTest, DelayWaitsThenReadsTheStartValue) {
  // OnStart runs after the start value is read but before the first write, so it reports 6 and not
  // a tweened value.
  FloatTo(10.0f, 1.0f).SetDelay(0.5f).OnStart([this] {
    journal.push_back("start at " + std::to_string(value));
  });
  Frames(4);
  EXPECT_TRUE(journal.empty());
  value = 6.0f;  // changed during the delay: the tween starts from here
  Frames(1);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0], "start at 6.000000");
  // Half of the 1 s duration from 6 to 10 gives 8; the delay does not eat into the duration.
  Frames(5);
  EXPECT_NEAR(value, 8.0f, 1e-4f);
  Frames(5);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenRunnerTest, LoopsRestartYoyoAndEndWhereTheirLastLoopEnds) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> values;  // after each frame of 0.25 s (one loop = 0.5 s)
  };
  const Case cases[] = {
      {3, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
      {3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    value = 0.0f;
    int completions = 0;
    TweenHandle h =
        FloatTo(1.0f, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Steps of 0.25 s are exact in binary, so loop boundaries are hit precisely. A boundary
      // belongs to the next loop: Restart reads 0 at 0.5 s, not 1, and only the last loop shows
      // its end. Two Yoyo loops end back at the start, three at the end value.
      tweens.Advance(0.25f, 0.25f);
      EXPECT_NEAR(value, c.values[i], 1e-5f) << c.loops << " loops, frame " << i;
    }
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenRunnerTest, OneLongFrameCanCrossSeveralLoops) {
  FloatTo(1.0f, 0.1f).SetLoops(4, LoopType::Restart);
  // 0.25 / 0.1 = 2.5: two whole loops are passed and the third is at 0.5. The next step goes far
  // beyond the 0.4 s total and has to stop exactly at the end.
  tweens.Advance(0.25f, 0.25f);  // third loop, half way
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  tweens.Advance(1.0f, 1.0f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, InfiniteLoopsNeverCompleteUntilKilledWithCompletion) {
  int completions = 0;
  TweenHandle h = FloatTo(1.0f, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  // 100 steps of 0.2 s cover 40 loops of 0.5 s. Counting from 0, even loops run forward and odd
  // ones back, so 0.4 into loop 41 the value is 1 - 0.4 = 0.6.
  for (int i = 0; i < 100; ++i) tweens.Advance(0.2f, 0.2f);
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(completions, 0);
  // 20 s in: loop 40 (forward); 0.2 s more: 0.4 into it.
  tweens.Advance(0.7f, 0.7f);  // 20.7 s: loop 41, going back
  EXPECT_NEAR(value, 0.6f, 1e-3f);
  h.Kill(true);  // ends where the current (backward) loop ends
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenRunnerTest, KillStopsWhereItIsOrCompletesAtOnce) {
  int completions = 0;
  TweenHandle stopped = FloatTo(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(3);
  // A plain Kill leaves the value where it stands and does not run OnComplete.
  stopped.Kill();
  const float at = value;
  Frames(10);
  EXPECT_EQ(value, at);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(stopped.IsActive());

  // Killed with completion while still in its delay: starts, ends, completes.
  TweenHandle waiting = FloatTo(-4.0f, 1.0f)
                            .SetDelay(5.0f)
                            .OnStart([&] { journal.push_back("start"); })
                            .OnComplete([&] { journal.push_back("complete"); });
  // The remaining delay of 5 s is skipped, yet OnStart still comes before OnComplete, so callers
  // can rely on the pair.
  waiting.Kill(true);
  EXPECT_EQ(value, -4.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
  waiting.Kill(true);  // ended: nothing more
  EXPECT_EQ(journal.size(), 2u);

  TweenHandle empty;
  empty.SetEase(Ease::InBack).SetLoops(3).Kill(true);  // an empty handle does nothing
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenRunnerTest, KillByTargetAndIsTweening) {
  SceneObject* a = world.CreateObject("A");
  SceneObject* b = world.CreateObject("B");
  tweens.TweenPosition(a, {1, 0, 0}, 1.0f);
  tweens.TweenScale(a, 2.0f, 1.0f).SetDelay(3.0f);
  // SetTarget ties a plain float tween to an object, which makes it count in IsTweening and
  // KillByTarget.
  FloatTo(5.0f, 1.0f).SetTarget(a);
  tweens.TweenPosition(b, {0, 1, 0}, 1.0f);
  EXPECT_TRUE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(Ref<SceneObject>(b)));
  Frames(2);

  // Three: the position, the scale still waiting in its delay, and the tied float. The scale check
  // below shows that the delayed tween never wrote.
  EXPECT_EQ(tweens.KillByTarget(a), 3);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(b));
  const Vec3 stoppedAt = a->GetTransform().Position();
  Frames(10);
  EXPECT_EQ(a->GetTransform().Position(), stoppedAt);
  EXPECT_EQ(a->GetTransform().LocalScale(), Vec3::One());
  EXPECT_EQ(b->GetTransform().Position(), (Vec3{0, 1, 0}));
  EXPECT_FALSE(tweens.IsTweening(b));  // completed

  tweens.TweenScale(b, 3.0f, 1.0f);
  // With completion the end value is written at once, without a frame. The single number 3 scales
  // all three axes.
  EXPECT_EQ(tweens.KillByTarget(Ref<SceneObject>(b), true), 1);
  EXPECT_EQ(b->GetTransform().LocalScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(tweens.KillByTarget(nullptr), 0);
}

TEST_F(TweenRunnerTest, RealTimeTweensRunAtTimeScaleZeroAndIgnoreSlowMotion) {
  float game = 0.0f;
  float real = 0.0f;
  float realDelayed = 0.0f;
  tweens.TweenFloat([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  tweens.TweenFloat([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .UseRealTime();
  tweens.TweenFloat([&] { return realDelayed; }, [&](float v) { realDelayed = v; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .UseRealTime();

  world.GetTime().SetPauseFactor(0.0f);
  // One second of real time with game time stopped. The delayed tween spends 0.5 s waiting and 0.5
  // s running, so it ends on the tenth frame.
  Frames(10);
  EXPECT_EQ(game, 0.0f);
  EXPECT_EQ(real, 1.0f);
  EXPECT_EQ(realDelayed, 1.0f);  // the delay counts real time too

  world.GetTime().SetPauseFactor(1.0f);
  world.GetTime().SetEffectFactor(0.5f);
  // Reset before the new tween starts, which then reads 0 as its start value.
  real = 0.0f;
  tweens.TweenFloat([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .UseRealTime();
  // One real second at half speed is 0.5 s of game time, so the game tween, held at 0 until now,
  // gets half way.
  Frames(10);
  EXPECT_NEAR(game, 0.5f, 1e-4f);
  EXPECT_EQ(real, 1.0f);
}

// A tween whose object is destroyed ends quietly: no further write, no
// OnUpdate and no OnComplete, even when killed with completion afterwards.
TEST_F(TweenRunnerTest, DestroyedTargetEndsTheTweenQuietly) {
  SceneObject* door = world.CreateObject("Door");
  // Taken while the object lives: after Destroy the raw pointer must not be used, but the Ref can
  // still be passed to IsTweening.
  Ref<SceneObject> doorRef(door);
  TweenHandle move = tweens.TweenPosition(door, {10, 0, 0}, 1.0f)
                         .OnUpdate([&] { journal.push_back("update"); })
                         .OnComplete([&] { journal.push_back("complete"); });
  int writes = 0;
  // This tween writes to the fixture and not to the door, so its target is all that ties it to the
  // object. Counting writes shows that the setter is no longer called either.
  TweenHandle fade = tweens
                         .TweenFloat([&] { return value; },
                                     [&](float v) {
                                       ++writes;
                                       value = v;
                                     },
                                     1.0f, 1.0f)
                         .SetTarget(door)
                         .OnComplete([&] { journal.push_back("fade complete"); });
  Frames(3);
  ASSERT_EQ(journal.size(), 3u);
  world.Destroy(door);
  EXPECT_FALSE(tweens.IsTweening(doorRef));
  EXPECT_FALSE(move.IsActive());
  // The handles are already inactive, so asking for completion neither writes the end value nor
  // runs OnComplete.
  move.Kill(true);
  fade.Kill(true);
  Frames(10);
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Destroyed by a callback of its own final step: the end value is written,
// but the completion still does not run.
TEST_F(TweenRunnerTest, TargetDestroyedDuringTheLastUpdateSkipsCompletion) {
  SceneObject* box = world.CreateObject("Box");
  tweens.TweenScale(box, 2.0f, 0.2f)
      .OnUpdate([&] {
        // Exact comparison works because the final step writes exactly 2, 2, 2. Destroying the box
        // ends the tween, so this callback does not run again with a dangling pointer.
        if (box->GetTransform().LocalScale() == Vec3{2, 2, 2}) world.Destroy(box);
      })
      .OnComplete([&] { journal.push_back("complete"); });
  Frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, CallbacksMayKillAndMakeTweensWhileTheRunnerAdvances) {
  float second = 0.0f;
  float third = 0.0f;
  // Declared empty first, so that the callback above its assignment can refer to it; the handle is
  // filled in before any frame runs.
  TweenHandle secondTween;
  // The first tween, on completing, starts a new one (not advanced until the
  // next frame) and kills one that comes after it in this pass.
  FloatTo(1.0f, 0.1f).OnComplete([&] {
    journal.push_back("first complete");
    tweens.TweenFloat([&] { return third; }, [&](float v) { third = v; }, 1.0f, 0.1f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { journal.push_back("third complete"); });
    secondTween.Kill();
  });
  secondTween = tweens.TweenFloat([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.1f)
                    .OnComplete([&] { journal.push_back("second complete"); });
  // A tween that kills itself from its first update never completes.
  TweenHandle self;
  // The callback captures the handle by reference, since it is assigned only after the whole chain
  // has been built.
  self = FloatTo(1.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnComplete([&] {
    journal.push_back("self complete");
  });

  // Tweens advance in the order they were made. The first completes and kills the second before
  // its turn, so second stays 0. The new third tween waits for the next pass and finishes there.
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first complete"}));
  EXPECT_EQ(second, 0.0f);
  EXPECT_EQ(third, 0.0f);
  EXPECT_FALSE(self.IsActive());
  Frames(1);
  EXPECT_EQ(third, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"first complete", "third complete"}));

  // Killing everything from a callback, its own tween included.
  for (int i = 0; i < 3; ++i) FloatTo(1.0f, 1.0f);
  // The count of 4 includes the tween whose callback is running. Had it survived its own KillAll,
  // the second frame would have added another entry.
  FloatTo(1.0f, 1.0f).OnUpdate([&] { journal.push_back(std::to_string(tweens.KillAll())); });
  Frames(2);
  EXPECT_EQ(journal.back(), "4");
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A component that starts a linear tween of `value` in its first EachFrame.
struct Starter : Component {
  float value = 0.0f;
  bool started = false;
  void EachFrame() override {
    if (started) return;
    started = true;
    // The getter and setter point into this component, so making it the target ends the tween
    // along with it.
    Tweens(GetWorld())
        .TweenFloat([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.4f)
        .SetEase(Ease::Linear)
        .SetTarget(this);
  }
};

TEST_F(TweenRunnerTest, TweenMadeInEachFrameAdvancesInTheSameFrame) {
  Starter* s = world.CreateObject("Starter")->AddComponent<Starter>();
  Frames(1);
  // The runner advances after EachFrame within a frame, so the first 0.1 s of 0.4 s already
  // counts. A tween made inside the runner's own pass waits a frame instead.
  EXPECT_NEAR(s->value, 0.25f, 1e-5f);
  EXPECT_TRUE(tweens.IsTweening(s));
}

TEST_F(TweenRunnerTest, FailuresAreLoggedAndOnlyTheFailingTweenStops) {
  LogCapture log;
  float other = 0.0f;
  SceneObject* lamp = world.CreateObject("Lamp");
  // The two failures are treated differently. A setter that throws ends its tween, as the value
  // can no longer be written; a callback that throws is only logged, and the tween goes on to
  // complete.
  TweenHandle broken =
      tweens
          .TweenFloat([] { return 0.0f; }, [](float) { throw std::runtime_error("no light"); },
                      1.0f, 1.0f)
          .SetTarget(lamp);
  TweenHandle noisy =
      tweens.TweenFloat([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f)
          .OnUpdate([] { throw std::runtime_error("callback"); })
          .OnComplete([&] { journal.push_back("complete"); });
  Frames(3);
  EXPECT_FALSE(broken.IsActive());
  // The message names the target where there is one; the other tween has none and is called "a
  // tween".
  EXPECT_TRUE(log.Contains(LogLevel::Error, "writing the value of Lamp value failed: no light"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnUpdate of a tween value failed: callback"));
  EXPECT_EQ(other, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenRunnerTest, SenselessRequestsAreRefusedOrCorrectedWithAWarning) {
  LogCapture log;
  // Without a target or a getter there is nothing to tween, so each request gives an empty handle
  // and one warning. The count is taken before the corrected requests below add theirs.
  EXPECT_FALSE(tweens.TweenPosition(nullptr, {}, 1.0f).IsActive());
  EXPECT_FALSE(tweens.ShakePosition(nullptr, 1.0f, 1.0f).IsActive());
  EXPECT_FALSE(tweens
                   .TweenFloat(
                       nullptr, [](float) {}, 1.0f, 1.0f)
                   .IsActive());
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);

  // These are corrected, not refused: the tween still runs, with neither length nor delay, and
  // writes its end value at the first update.
  TweenHandle h = FloatTo(3.0f, -1.0f).SetLoops(-7).SetDelay(std::nanf(""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "duration -1"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "loop count -7"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "delay nan"));
  Frames(1);  // no length: ends at its first update
  EXPECT_EQ(value, 3.0f);
  EXPECT_FALSE(h.IsActive());

  // A zero-length tween on infinite loops still ends.
  FloatTo(5.0f, 0.0f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
  Frames(1);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, TransformTweensMoveTheirChannel) {
  SceneObject* parent = world.CreateObject("Parent");
  // The moved and turned parent makes world and local values differ, so a tween writing to the
  // wrong space would miss its expected position.
  parent->GetTransform().SetPosition({100, 0, 0});
  parent->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
  SceneObject* child = world.CreateObject("Child", parent);
  SceneObject* other = world.CreateObject("Other", parent);
  SceneObject* spinner = world.CreateObject("Spinner");
  tweens.TweenPosition(child, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  tweens.TweenLocalPosition(other, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  tweens.TweenRotation(spinner, Quat::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
  // Runs on the same object as the position tween above: tweens of different channels do not
  // replace each other.
  tweens.TweenLocalRotation(child, Quat::Euler(90, 0, 0), 1.0f);
  tweens.TweenScale(other, Vec3{1, 2, 3}, 1.0f);
  Frames(5);
  // The child starts at its parent's place, (100, 0, 0), so half way to (0, 10, 0) in world space
  // is (50, 5, 0).
  EXPECT_TRUE(Approximately(child->GetTransform().Position(), Vec3{50, 5, 0}));
  EXPECT_NEAR(EulerAngles(spinner->GetTransform().Rotation()).y, 45.0f, 1e-2f);
  Frames(5);
  EXPECT_TRUE(Approximately(child->GetTransform().Position(), Vec3{0, 10, 0}));
  EXPECT_TRUE(Approximately(other->GetTransform().LocalPosition(), Vec3{0, 10, 0}));
  EXPECT_TRUE(Approximately(child->GetTransform().LocalRotation(), Quat::Euler(90, 0, 0)));
  EXPECT_EQ(other->GetTransform().LocalScale(), (Vec3{1, 2, 3}));
}

TEST(TweenHandleTest, AHandleThatOutlivesItsWorldReadsAsEnded) {
  // Both are declared outside the block so that they outlive the world and can be examined after
  // it is gone.
  TweenHandle h;
  float v = 0.0f;
  {
    World world;
    h = Tweens(world).TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f);
    world.StepFrame(0.1);
    EXPECT_TRUE(h.IsActive());
  }
  EXPECT_FALSE(h.IsActive());
  // Calls on such a handle do nothing, even with completion. One frame of 0.1 s out of 10 s moved
  // v only to about 0.02, and it stays there.
  h.SetEase(Ease::Linear).Kill(true);
  EXPECT_LT(v, 1.0f);
}

}  // namespace
}  // namespace engine
