// Splines through their points, measured by length, and the mover that
// drives an object along one at a settable speed.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/packages/waypoints/Spline.h"
#include "engine/packages/waypoints/SplineMover.h"

namespace engine {
namespace {

// The tests build splines and movers in a fresh world, step it in fixed frames of a sixtieth of a
// second, and compare positions with distances worked out from speed and time. A mover keeps a
// distance along its spline, and the spline turns that distance into a point and a direction.
// Changes to speed or to the spline's object show in the mover's position only after a further
// frame.
constexpr double kFrame = 1.0 / 60.0;

class SplineMoverTest : public ::testing::Test {
 protected:
  Spline* MakeSpline(std::vector<Vec3> points, bool closed = false) {
    auto* spline = world.CreateObject("Road")->AddComponent<Spline>();
    spline->points = std::move(points);
    spline->closed = closed;
    return spline;
  }
  // The spline may be null, which the last test uses for a mover with nothing to follow.
  SplineMover* Vehicle(Spline* spline, float speed) {
    auto* mover = world.CreateObject("Truck")->AddComponent<SplineMover>();
    mover->spline = spline;
    mover->SetSpeed(speed);
    return mover;
  }
  void Run(double seconds) {
    // The small margin absorbs rounding in the summed time; without it a run of 1.0 could take a
    // 61st frame.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.StepFrame(kFrame);
  }
  static Vec3 At(const Component* c) { return c->GetTransform().Position(); }

  World world;
};

TEST_F(SplineMoverTest, DrivesAtItsSpeedFacingAlongTheRoadAndStopsAtTheEnd) {
  SplineMover* truck = Vehicle(MakeSpline({{0, 0, 0}, {0, 0, 10}}), 2);
  world.StepFrame(kFrame);
  Run(2.0);
  // 2 units a second for 2 s gives 4; the tolerance also covers the extra frame stepped first,
  // worth about 0.03.
  EXPECT_NEAR(At(truck).z, 4.0f, 0.1f);
  EXPECT_NEAR(At(truck).x, 0.0f, 1e-4f);
  EXPECT_TRUE(Approximately(truck->GetTransform().Forward(), Vec3::Forward(), 1e-3f));
  EXPECT_FALSE(truck->AtEnd());
  // Five more seconds would cover 10 units with only about 6 left, so the mover has to clamp at
  // the end.
  Run(5.0);
  EXPECT_TRUE(truck->AtEnd());
  EXPECT_NEAR(At(truck).z, 10.0f, 1e-3f);

  // Backwards, then stopped: the vehicle's start and stop switch.
  truck->SetSpeed(-5);
  Run(1.0);
  EXPECT_NEAR(At(truck).z, 5.0f, 0.1f);
  // Facing follows the direction of travel, so a negative speed turns the truck round.
  EXPECT_TRUE(Approximately(truck->GetTransform().Forward(), Vec3::Back(), 1e-3f));
  truck->SetSpeed(0);
  const Vec3 parked = At(truck);
  Run(1.0);
  EXPECT_EQ(At(truck), parked);
  EXPECT_EQ(truck->Speed(), 0.0f);
}

TEST_F(SplineMoverTest, ACurvePassesThroughItsPointsAtEvenSpeed) {
  const std::vector<Vec3> points = {{0, 0, 0}, {10, 0, 5}, {0, 0, 15}, {12, 2, 22}};
  Spline* spline = MakeSpline(points);
  const float length = spline->Length();
  // The straight legs between the points already add up to about 39.4, so 30 is a loose lower
  // bound.
  EXPECT_GT(length, 30.0f);
  // Every control point lies on the curve.
  for (const Vec3& p : points) {
    float nearest = 1e9f;
    // Samples 0.01 apart pass within about 0.005 of any point on the curve, well inside the 0.02
    // allowed.
    for (float d = 0; d <= length; d += 0.01f) {
      nearest = std::min(nearest, Distance(spline->PointAtDistance(d), p));
    }
    EXPECT_LT(nearest, 0.02f);
  }
  // Equal steps of distance are equal steps along the curve.
  const int steps = 60;
  const float step = length / steps;
  for (int i = 0; i < steps; ++i) {
    // A chord is slightly shorter than the arc it spans, hence the 2% tolerance. Stepping by raw
    // curve parameter instead of length would give uneven chords.
    const float chord = Distance(spline->PointAtDistance(step * static_cast<float>(i)),
                                 spline->PointAtDistance(step * static_cast<float>(i + 1)));
    EXPECT_NEAR(chord, step, 0.02f * step) << i;
  }
}

TEST_F(SplineMoverTest, AClosedSplineGoesRoundAndTheCurveMovesWithItsObject) {
  Spline* loop = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  const float length = loop->Length();
  // Distances wrap in both directions on a closed spline, so one past the end is the same place as
  // 1.
  EXPECT_TRUE(Approximately(loop->PointAtDistance(length + 1), loop->PointAtDistance(1), 1e-3f));
  EXPECT_TRUE(Approximately(loop->PointAtDistance(-1), loop->PointAtDistance(length - 1), 1e-3f));

  SplineMover* car = Vehicle(loop, length);  // one lap a second
  world.StepFrame(kFrame);
  Run(2.5);
  EXPECT_FALSE(car->AtEnd());
  EXPECT_GE(car->distance, 0.0f);
  EXPECT_LT(car->distance, length);
  // Two and a half laps plus the first frame leave half a lap and a sixtieth once whole laps are
  // dropped.
  EXPECT_NEAR(car->distance, length * (0.5f + 1.0f / 60.0f), length * 0.02f);

  loop->GetTransform().SetPosition({100, 0, 0});
  car->SetSpeed(0);
  // Even at speed 0 the mover needs this frame to place the car on the shifted curve.
  world.StepFrame(kFrame);
  EXPECT_TRUE(Approximately(At(car), loop->PointAtDistance(car->distance), 1e-3f));
  EXPECT_GT(At(car).x, 99.0f);
}

TEST_F(SplineMoverTest, DegenerateSplinesAndNoSpline) {
  Spline* none = MakeSpline({});
  none->GetTransform().SetPosition({1, 2, 3});
  EXPECT_EQ(none->Length(), 0.0f);
  // With no points, the spline's own position stands in for every distance, and the direction is
  // the zero vector.
  EXPECT_EQ(none->PointAtDistance(5), (Vec3{1, 2, 3}));
  EXPECT_EQ(none->DirectionAtDistance(5), Vec3{});
  Spline* one = MakeSpline({{4, 0, 0}});
  EXPECT_EQ(one->PointAtDistance(2), (Vec3{4, 0, 0}));

  SplineMover* lost = Vehicle(nullptr, 3);
  lost->GetTransform().SetPosition({7, 0, 7});
  Run(0.5);
  EXPECT_EQ(At(lost), (Vec3{7, 0, 7}));
  lost->SetSpeed(std::nanf(""));
  // NaN replaces the earlier speed of 3 with 0; if kept, it would spread into the distance and the
  // position.
  EXPECT_EQ(lost->Speed(), 0.0f);
}

}  // namespace
}  // namespace engine
