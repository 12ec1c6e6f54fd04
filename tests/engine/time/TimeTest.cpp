/*
 * Checks how a World turns frame lengths into real time, scaled game time and physics steps, and
 * that clocks, calendar conversion and seeded runs give repeatable results. Tests set factors or
 * limits on the world's Time, step frames of known length and read the totals back. StepCounter
 * watches the physics side from within a component. The static assertions check at compile time
 * which instants may be mixed.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts physics steps and keeps the delta time seen during the latest one, which is the scaled
// step length and not the frame's.
struct StepCounter : Component {
  int steps = 0;
  float lastStep = 0;
  void EachPhysicsStep() override {
    ++steps;
    lastStep = GetWorld().GetTime().DeltaTime();
  }
};

TEST(Time, ScaleIsTheProductOfPauseAndEffectFactors) {
  World world;
  Time& t = world.GetTime();
  t.SetEffectFactor(0.25f);
  world.StepFrame(0.04);
  EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), 0.04f);
  EXPECT_FLOAT_EQ(t.DeltaTime(), 0.01f);
  t.SetPauseFactor(0);
  EXPECT_FLOAT_EQ(t.TimeScale(), 0);
  // Game time stays at the first frame's 0.04 * 0.25 = 0.01 s, while real time reaches 0.08 s.
  world.StepFrame(0.04);
  EXPECT_NEAR(t.GameTime(), 0.01, 1e-6);
  EXPECT_NEAR(t.RealTime(), 0.08, 1e-6);
  t.SetPauseFactor(1);
  EXPECT_FLOAT_EQ(t.TimeScale(), 0.25f) << "unpausing keeps the slow motion";
  EXPECT_EQ(t.FrameCount(), 2u);
}

// Steps are counted out in unscaled time and only their length is scaled. At scale 0.5, ten frames
// of 0.02 s still give ten steps, each of 0.01 s. Scale 0 is the exception and gives no steps.
TEST(Time, PhysicsStepsFollowTheTimeScale) {
  struct Case {
    float scale;
    double frame;
    int frames;
    int expectedSteps;
    float expectedStep;
  };
  const Case cases[] = {
      {1.0f, 0.02, 10, 10, 0.02f},    // one step a frame
      {0.5f, 0.02, 10, 10, 0.01f},    // slow motion: as many steps, each shorter
      {0.0f, 0.02, 10, 0, 0.0f},      // stopped: none
      {1.0f, 1.0 / 120, 12, 5, 0.02f},  // 0.1 s of 120 Hz frames: 5 steps
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so no leftover physics time carries over into the next count.
    World world;
    auto* counter = world.CreateObject("C")->AddComponent<StepCounter>();
    world.GetTime().SetEffectFactor(c.scale);
    for (int i = 0; i < c.frames; ++i) world.StepFrame(c.frame);
    EXPECT_EQ(counter->steps, c.expectedSteps) << "scale " << c.scale;
    if (c.expectedSteps > 0) {
      EXPECT_FLOAT_EQ(counter->lastStep, c.expectedStep);
    }
  }
}

TEST(Time, ALongFrameIsCappedAndCatchUpIsLimited) {
  World world;
  auto* counter = world.CreateObject("C")->AddComponent<StepCounter>();
  world.GetTime().SetMaxFrameDelta(1.0f);
  world.GetTime().SetMaxPhysicsStepsPerFrame(8);
  // The 5 s are cut to 1 s, which would hold 50 steps of 0.02 s. Only 8 run and the rest are
  // dropped, so the next 0.02 s frame adds just one.
  world.StepFrame(5.0);  // a stall
  EXPECT_FLOAT_EQ(world.GetTime().UnscaledDeltaTime(), 1.0f);
  EXPECT_EQ(counter->steps, 8);
  world.StepFrame(0.02);
  EXPECT_EQ(counter->steps, 9) << "the dropped backlog is not replayed";
}

TEST(Clock, VirtualClockAdvancesByItsFrameTimeAndHasASettableDate) {
  VirtualClock clock;
  // One second before the new year in UTC, with local time 120 minutes ahead. Two frames of 0.5 s
  // reach midnight UTC, which is 02:00 local.
  clock.SetNow({FromCivil({2026, 12, 31, 23, 59, 59, 0, 0}), 120});
  clock.SetFrameTime(0.5);
  EXPECT_DOUBLE_EQ(clock.TakeFrameDelta(), 0.5);
  // Called for its effect: taking a delta is what moves the clock on.
  clock.TakeFrameDelta();
  CivilTime utc = ToCivil(clock.Now().unixMicros);
  EXPECT_EQ(utc.year, 2027);
  EXPECT_EQ(utc.month, 1);
  EXPECT_EQ(utc.day, 1);
  EXPECT_EQ(utc.second, 0);
  CivilTime local = ToCivil(clock.Now().LocalMicros());
  EXPECT_EQ(local.hour, 2);
  EXPECT_EQ(local.dayOfWeek, 5);  // 2027-01-01 is a Friday
}

// The cases are a leap day, the last microsecond before 1970 (-1 in Unix microseconds, where
// rounding toward zero would give the wrong day), the first day of year 1, and the day after
// February in 2100, which is not a leap year.
TEST(Clock, CivilConversionRoundTripsAcrossLeapDaysAndBeforeTheEpoch) {
  const CivilTime cases[] = {{2024, 2, 29, 12, 30, 15, 250000, 0},
                             {1969, 12, 31, 23, 59, 59, 999999, 0},
                             {1, 1, 1, 0, 0, 0, 0, 0},
                             {2100, 3, 1, 0, 0, 0, 0, 0}};
  for (const CivilTime& c : cases) {
    CivilTime back = ToCivil(FromCivil(c));
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
    EXPECT_EQ(back.hour, c.hour);
    EXPECT_EQ(back.second, c.second);
    EXPECT_EQ(back.microsecond, c.microsecond);
  }
}

// Two worlds with the same seed and the same inputs give the same result.
TEST(Determinism, SameSeedSameRun) {
  // All walkers draw from the world's one generator, so a change in the number or order of draws
  // shifts every later result. The rare slow-down also feeds chance back into time, and through it
  // into later moves.
  struct Walker : Component {
    void EachFrame() override {
      GetTransform().Translate(GetWorld().GetRandom().InsideUnitSphere() *
                               GetWorld().GetTime().DeltaTime());
      if (GetWorld().GetRandom().Value() < 0.01f) GetWorld().GetTime().SetEffectFactor(0.5f);
    }
  };
  auto run = [](std::uint64_t seed) {
    World world(nullptr, seed);
    Transform* t = nullptr;
    for (int i = 0; i < 20; ++i) {
      SceneObject* o = world.CreateObject("W");
      o->AddComponent<Walker>();
      // Overwritten on each pass, so the position returned is that of the last walker created.
      t = &o->GetTransform();
    }
    for (int i = 0; i < 500; ++i) world.StepFrame();
    return t->Position();
  };
  Vec3 a = run(42), b = run(42), c = run(43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
// The clock is in the type: instants of one clock subtract to seconds and
// compare; a game instant and a real one do neither.
template <typename A, typename B>
concept Subtractable = requires(A a, B b) { a - b; };
// An invalid expression makes a concept false instead of stopping the build, which is how the
// assertions below can state that something must not compile.
template <typename A, typename B>
concept Comparable = requires(A a, B b) { a < b; };
static_assert(Subtractable<GameInstant, GameInstant> && Comparable<RealInstant, RealInstant>);
static_assert(!Subtractable<GameInstant, RealInstant> && !Comparable<GameInstant, RealInstant>);
static_assert(!Subtractable<GameInstant, double>, "an instant is not a plain number");

TEST(Instants, AreTheFramesClocksAndMeasureSecondsBetweenThem) {
  World world;
  world.GetTime().SetPauseFactor(0);
  const GameInstant game0 = world.GetTime().GameNow();
  const RealInstant real0 = world.GetTime().RealNow();
  // Ten frames of 0.05 s: real time moves on by 0.5 s while game time stands.
  for (int i = 0; i < 10; ++i) world.StepFrame(0.05);
  EXPECT_DOUBLE_EQ(world.GetTime().GameNow() - game0, 0.0) << "paused: game time stands";
  EXPECT_NEAR(world.GetTime().RealNow() - real0, 0.5, 1e-6);
  EXPECT_LT(real0 + 0.25, world.GetTime().RealNow());
}

}  // namespace engine
