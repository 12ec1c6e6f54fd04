/*
 * Exercises the particle effect component in a real World, without drawing anything. The tests
 * build settings, usually from a silent base that emits nothing by itself, attach the effect to a
 * new object, then advance the world in fixed steps and read back particle counts, ages,
 * velocities and positions. Time passes for an effect through the world's frames, so a check made
 * after Emit with no step in between sees newborn particles. Expected counts follow from rate,
 * duration, delay and lifetime, which makes the step size part of the arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticlePresets.h"

namespace engine {
namespace {

// Settings that make nothing by themselves: particles come from Emit or
// from what a test switches on.
ParticleEffectSettings Quiet() {
  ParticleEffectSettings s;
  s.playOnAwake = false;
  s.emissionRate = 0.0f;
  s.startLifetime = {1.0f, 1.0f};
  s.startSpeed = {0.0f, 0.0f};
  return s;
}

class ParticleFixture : public ::testing::Test {
 protected:
  // Takes the settings by value, so a test can pass the same variable twice and get two
  // independent effects.
  ParticleEffect* Make(ParticleEffectSettings s) {
    return world.CreateObject("FX")->AddComponent<ParticleEffect>(std::move(s));
  }
  void Run(double seconds) {
    // The small slack absorbs rounding in the summed time: 0.95 s must give 19 steps, and a sum
    // landing just under 0.95 would otherwise add a twentieth. A remainder shorter than 0.05 s
    // still costs a full step.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) world.StepFrame(0.05);
  }
  World world;
};

TEST_F(ParticleFixture, EmittedParticlesLiveExactlyTheirLifetime) {
  ParticleEffect* fx = Make(Quiet());
  fx->Emit(5);
  EXPECT_EQ(fx->ParticleCount(), 5u);
  EXPECT_FALSE(fx->IsPlaying()) << "Emit makes particles without playing";
  EXPECT_TRUE(fx->IsAlive());
  Run(0.95);
  EXPECT_EQ(fx->ParticleCount(), 5u);
  EXPECT_NEAR(fx->Particles()[0].age, 0.95f, 1e-4f);
  // Two steps bring the age to 1.05 s, clear of the 1 s limit, where rounding could tip the result
  // either way.
  Run(0.1);
  EXPECT_EQ(fx->ParticleCount(), 0u);
  EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleFixture, NonLoopingEffectEmitsForItsDurationAndStopsWhenItsLastParticleDies) {
  ParticleEffectSettings s = Quiet();
  s.emissionRate = 10.0f;
  s.duration = 1.0f;
  s.startLifetime = {2.0f, 2.0f};
  ParticleEffect* fx = Make(s);
  fx->Play();
  // At 10 per second for 1 s, ten particles exist. They live 2 s, so at 1.5 s emission has ended
  // while the effect still counts as playing.
  Run(1.5);
  EXPECT_EQ(fx->ParticleCount(), 10u);
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(fx->IsPlaying());
  Run(2.0);  // the last one was made at 1 s
  EXPECT_EQ(fx->ParticleCount(), 0u);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleFixture, LoopingBurstsRepeatEveryCycleAfterTheStartDelay) {
  ParticleEffectSettings s = Quiet();
  s.looping = true;
  s.duration = 0.5f;
  s.startDelay = 0.2f;
  s.bursts = {{0.0f, 5}, {0.25f, 1}};
  // Far longer than the test runs, so no particle dies and the count equals the total emitted so
  // far.
  s.startLifetime = {10.0f, 10.0f};
  ParticleEffect* fx = Make(s);
  fx->Play();
  // Still inside the 0.2 s delay, so even the burst at time 0 has not fired.
  Run(0.15);
  EXPECT_EQ(fx->ParticleCount(), 0u);
  Run(1.1);  // 1.05 s of cycles: bursts at 0, 0.25, 0.5, 0.75, 1.0
  EXPECT_EQ(fx->ParticleCount(), 5u + 1u + 5u + 1u + 5u);
  EXPECT_TRUE(fx->IsEmitting());

  fx->Stop();
  // Half a second is a whole cycle, so a burst would show in the count if emission were still
  // running.
  Run(0.5);
  EXPECT_EQ(fx->ParticleCount(), 17u) << "stopping keeps the particles alive";
  EXPECT_FALSE(fx->IsPlaying());
  // Passing true also removes the living particles at once, without waiting for a frame.
  fx->Stop(true);
  EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleFixture, ParticlesFallFadeAndGrowOverTheirLife) {
  ParticleEffectSettings s = Quiet();
  s.startLifetime = {2.0f, 2.0f};
  s.startSize = {0.2f, 0.2f};
  s.endSizeMultiplier = 3.0f;
  s.startColor = {1, 1, 1, 1};
  s.endColor = {1, 0, 0, 0};
  s.gravityModifier = 1.0f;
  ParticleEffect* fx = Make(s);
  fx->GetTransform().SetPosition({0, 10, 0});
  fx->Emit(1);
  // Half of the 2 s life. Size runs from 0.2 to 0.2 * 3 = 0.6, so it is 0.4 here, and green and
  // alpha are half-way from 1 to 0.
  Run(1.0);
  const Particle& p = fx->Particles().at(0);
  EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
  // Continuous fall for 1 s covers about 4.905 units, but stepped motion differs a little, so the
  // bound is one-sided. Moving by the old velocity in each step would fall just 4.66 and fail.
  EXPECT_LT(p.position.y, 10.0f - 4.9f);
  EXPECT_NEAR(p.size, 0.4f, 1e-4f);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleFixture, GameTimeDrivesParticlesUnlessSetToRealTime) {
  ParticleEffect* fx = Make(Quiet());
  fx->Emit(1);
  world.GetTime().SetPauseFactor(0.0f);
  // Twice the lifetime passes in real time, yet the age stays at zero, which is why the next run
  // needs the full second again.
  Run(2.0);
  EXPECT_EQ(fx->ParticleCount(), 1u) << "a paused game stops particles aging";
  fx->useUnscaledTime = true;
  Run(1.05);
  EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleFixture, CountIsCappedAndConeKeepsDirectionsWithinItsAngle) {
  ParticleEffectSettings s = Quiet();
  s.maxParticles = 20;
  s.startSpeed = {1.0f, 3.0f};
  s.shapeAngle = 15.0f;
  ParticleEffect* fx = Make(s);
  fx->GetTransform().SetRotation(Quat::Euler(0, 90, 0));  // facing +x
  fx->Emit(100);
  // Stops the test here if the cap fails; with an empty list the loop below would pass without
  // checking anything.
  ASSERT_EQ(fx->ParticleCount(), 20u);
  for (const Particle& p : fx->Particles()) {
    EXPECT_LE(Angle(p.velocity, Vec3::Right()), 15.0f + 1e-3f);
    const float speed = Length(p.velocity);
    EXPECT_TRUE(speed >= 1.0f - 1e-4f && speed <= 3.0f + 1e-4f) << speed;
  }
}

// The first effect emits before the second, so equal velocities also show that the two don't draw
// from one shared random sequence.
TEST_F(ParticleFixture, SameSeedGivesTheSameParticles) {
  ParticleEffectSettings s = ParticlePresets::Explosion();
  s.randomSeed = 42;
  s.playOnAwake = false;
  ParticleEffect* a = Make(s);
  ParticleEffect* b = Make(s);
  a->Emit(3);
  b->Emit(3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
  }
}

TEST_F(ParticleFixture, PlayOnAwakeStartsByItselfUnlessStoppedFirst) {
  ParticleEffect* flash = Make(ParticlePresets::MuzzleFlash());
  ParticleEffect* kept = Make(ParticlePresets::MuzzleFlash());
  kept->Stop();  // as a soldier stops its muzzle flash when it is created
  // Automatic play begins with the first frame, not on creation, which leaves room for the Stop
  // call above to cancel it.
  world.StepFrame(0.02);
  EXPECT_TRUE(flash->IsPlaying());
  EXPECT_EQ(flash->ParticleCount(), 8u);
  EXPECT_FALSE(kept->IsPlaying());
  EXPECT_EQ(kept->ParticleCount(), 0u);
  Run(0.2);
  EXPECT_FALSE(flash->IsAlive()) << "a flash is over within a tenth of a second";
}

TEST_F(ParticleFixture, EveryPresetPlaysOutInGameTime) {
  struct Case {
    const char* name;
    ParticleEffectSettings settings;
    float over;  // seconds by which it is over (0: it loops)
  };
  const Case cases[] = {{"MuzzleFlash", ParticlePresets::MuzzleFlash(), 0.2f},
                        {"Smoke", ParticlePresets::Smoke(), 5.5f},
                        {"Explosion", ParticlePresets::Explosion(), 1.5f},
                        {"GroundImpact", ParticlePresets::GroundImpact(), 1.0f},
                        {"BodyImpact", ParticlePresets::BodyImpact(), 1.0f},
                        {"Fire", ParticlePresets::Fire(), 0.0f}};
  for (const Case& c : cases) {
    // A fresh world for each preset keeps effects from earlier cases out of the run.
    World w;
    auto* fx = w.CreateObject(c.name)->AddComponent<ParticleEffect>(c.settings);
    w.StepFrame(0.05);
    w.StepFrame(0.05);
    EXPECT_GT(fx->ParticleCount(), 0u) << c.name;
    // With the two frames above this makes 6.1 s, beyond the longest limit in the table. The check
    // below uses the limit just to tell looping presets (0) from finite ones.
    for (int i = 0; i < 120; ++i) w.StepFrame(0.05);  // 6 s
    EXPECT_EQ(fx->IsAlive(), c.over == 0.0f) << c.name;
  }
}

TEST_F(ParticleFixture, LocalSpaceParticlesMoveWithTheEmitter) {
  ParticleEffectSettings s = Quiet();
  s.worldSpace = false;
  ParticleEffect* local = Make(s);
  ParticleEffect* worldFx = Make(Quiet());
  local->Emit(1);
  worldFx->Emit(1);
  // Both objects move after emitting and no frame is stepped, so the positions and bounds below
  // must come from the current transform and not from a value stored at the last update.
  local->GetTransform().SetPosition({5, 0, 0});
  worldFx->GetTransform().SetPosition({5, 0, 0});
  EXPECT_EQ(local->WorldPosition(local->Particles()[0]), (Vec3{5, 0, 0}));
  EXPECT_EQ(worldFx->WorldPosition(worldFx->Particles()[0]), (Vec3{0, 0, 0}));
  EXPECT_TRUE(local->WorldBounds().Contains({5, 0, 0}));
  EXPECT_TRUE(worldFx->WorldBounds().Contains({0, 0, 0}));
}

}  // namespace
}  // namespace engine
