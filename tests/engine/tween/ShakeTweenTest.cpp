/*
 * Tests shakes in two ways. The first two tests build a ShakeTween directly and inspect the
 * offsets it has worked out in advance, which start and end at zero and alternate around the rest
 * point. The last one lets the world's TweenRunner play shakes on an object and checks that they
 * move it, follow their own clock and restore it exactly. Seeded generators keep the directly
 * built paths repeatable.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ShakeTweenTest, PathStartsAndEndsAtRestWithinTheStrengthAndFades) {
  World world;
  SceneObject* label = world.CreateObject("Label");
  Random random(7);
  const ShakeSettings settings{.strength = {10, 20, 0}, .vibrato = 10, .fadeOut = true};
  ShakeTween shake(*label, ShakeTween::Channel::LocalPosition, 2.0f, settings, random);
  const auto& points = shake.Points();
  ASSERT_EQ(points.size(), 21u);  // 10 a second for 2 s: 20 swings
  EXPECT_EQ(points.front(), Vec3::Zero());
  EXPECT_EQ(points.back(), Vec3::Zero());
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    // The limit shrinks evenly: at point 10 of 20 it is half, so 5 in x and 10 in y. The first and
    // last points are left out because they are exactly zero.
    const float fade = 1.0f - float(i) / 20.0f;
    EXPECT_LE(std::fabs(points[i].x), 10.0f * fade + 1e-4f) << i;
    EXPECT_LE(std::fabs(points[i].y), 20.0f * fade + 1e-4f) << i;
    EXPECT_EQ(points[i].z, 0.0f);
  }
  // With an even strength each swing heads back across the rest point
  // (randomness 90: never more than a right angle off straight back).
  ShakeTween even(*label, ShakeTween::Channel::LocalPosition, 2.0f, {.strength = {3, 3, 3}},
                  random);
  // Starts at 2, since point 0 is the rest point and gives no direction. A dot product of at most
  // zero means an angle of 90° or more between neighbours.
  for (std::size_t i = 2; i + 1 < even.Points().size(); ++i) {
    EXPECT_LE(Dot(even.Points()[i], even.Points()[i - 1]), 1e-4f) << i;
  }
}

TEST(ShakeTweenTest, WithoutRandomnessItSwingsToAndFroAlongOneLine) {
  World world;
  SceneObject* o = world.CreateObject("O");
  Random random(3);
  // 10 swings a second for 0.5 s are 5 swings, so 6 points. Without fading the swings keep their
  // length, so each inner point is the exact opposite of the one before.
  ShakeTween shake(*o, ShakeTween::Channel::LocalPosition, 0.5f,
                   {.strength = {1, 1, 1}, .vibrato = 10, .randomness = 0, .fadeOut = false},
                   random);
  const auto& p = shake.Points();
  ASSERT_EQ(p.size(), 6u);
  for (std::size_t i = 2; i + 1 < p.size(); ++i) {
    EXPECT_TRUE(Approximately(p[i], -p[i - 1])) << i;
  }
}

TEST(ShakeTweenTest, ShakesMoveTheObjectAndPutItBackExactly) {
  World world;
  TweenRunner& tweens = Tweens(world);
  SceneObject* label = world.CreateObject("Label");
  label->GetTransform().SetLocalPosition({5, 5, 0});
  label->GetTransform().SetLocalRotation(Quat::Euler(0, 30, 0));
  // Read back from the transform and not recomputed, because the end is compared for exact
  // equality.
  const Quat rest = label->GetTransform().LocalRotation();
  int completions = 0;
  tweens.ShakePosition(label, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  tweens.ShakeRotation(label, {.strength = {0, 0, 15}, .vibrato = 20}, 0.5f)
      .UseRealTime()
      .OnComplete([&] { ++completions; });

  world.GetTime().SetPauseFactor(0.0f);  // only the real-time rotation shake runs
  world.StepFrame(0.08);
  EXPECT_EQ(label->GetTransform().LocalPosition(), (Vec3{5, 5, 0}));
  EXPECT_GT(Angle(label->GetTransform().LocalRotation(), rest), 0.1f);
  world.GetTime().SetPauseFactor(1.0f);

  float farthest = 0.0f;
  // Twelve frames give 0.96 s, still short of the 1 s position shake; the thirteenth finishes it.
  for (int i = 0; i < 13; ++i) {  // 1.04 s
    world.StepFrame(0.08);
    farthest = std::max(farthest, Distance(label->GetTransform().LocalPosition(), {5, 5, 0}));
  }
  EXPECT_GT(farthest, 0.2f);
  // Strength 2 applies to each axis, so the farthest corner is (2, 2, 2), at a distance of 2√3 =
  // 3.46.
  EXPECT_LE(farthest, 2.0f * std::sqrt(3.0f));
  EXPECT_EQ(label->GetTransform().LocalPosition(), (Vec3{5, 5, 0}));
  EXPECT_EQ(label->GetTransform().LocalRotation(), rest);
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace engine
