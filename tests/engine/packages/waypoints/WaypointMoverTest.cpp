// The waypoint mover: the route in order at its speed, per-waypoint
// callbacks once per visit, stop, pause on game time, restart, new paths,
// and a navigation agent walking the route.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/packages/waypoints/WaypointPath.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

constexpr double kWaypointFrame = 1.0 / 60.0;

class WaypointMoverTest : public ::testing::Test {
 protected:
  // A path of markers at `points`, and a mover standing at `from`.
  WaypointPath* Path(const std::vector<Vec3>& points, const char* name = "Route") {
    SceneObject* route = world.CreateObject(name);
    auto* path = route->AddComponent<WaypointPath>();
    for (std::size_t i = 0; i < points.size(); ++i) {
      SceneObject* marker = world.CreateObject("WP" + std::to_string(i), route);
      marker->GetTransform().SetPosition(points[i]);
      path->waypoints.emplace_back(marker);
    }
    return path;
  }
  WaypointMover* Mover(WaypointPath* path, Vec3 from, float speed) {
    SceneObject* o = world.CreateObject("Runner");
    o->GetTransform().SetPosition(from);
    auto* mover = o->AddComponent<WaypointMover>();
    mover->speed = speed;
    mover->SetPath(path);
    return mover;
  }
  // Records reaching waypoint i as i, with the game time it happened.
  void Record(WaypointMover* mover) {
    mover->waypointEvents.resize(static_cast<std::size_t>(mover->WaypointCount()));
    for (int i = 0; i < mover->WaypointCount(); ++i) {
      mover->waypointEvents[static_cast<std::size_t>(i)].Add([this, i] {
        reached.push_back(i);
        reachedAt.push_back(world.GetTime().GameTime());
      });
    }
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kWaypointFrame) world.StepFrame(kWaypointFrame);
  }
  static Vec3 At(const WaypointMover* mover) { return mover->GetTransform().Position(); }

  World world;
  std::vector<int> reached;
  std::vector<double> reachedAt;
};

TEST_F(WaypointMoverTest, VisitsEachWaypointInTurnAtItsSpeedAndCallsEachListOnce) {
  WaypointMover* mover = Mover(Path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}), {0, 0, 0}, 5);
  Record(mover);
  EXPECT_EQ(mover->WaypointCount(), 3);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 0);

  world.StepFrame(kWaypointFrame);  // standing on waypoint 0 already
  EXPECT_EQ(reached, (std::vector<int>{0}));
  EXPECT_EQ(mover->CurrentWaypointIndex(), 1);
  EXPECT_EQ(mover->NextWaypoint()->Name(), "WP1");

  Run(1.0);
  EXPECT_NEAR(At(mover).x, 5.0f, 0.1f);  // 5 units a second
  Run(5.0);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
  // 10 units to waypoint 1 (within the 0.5 radius after 1.9 s), 10 more to 2.
  EXPECT_NEAR(reachedAt[1], 1.9, 0.05);
  EXPECT_NEAR(reachedAt[2], 3.8, 0.05);
  EXPECT_TRUE(mover->IsFinished());
  EXPECT_EQ(mover->CurrentWaypointIndex(), 3);
  EXPECT_EQ(mover->NextWaypoint(), nullptr);
  const Vec3 end = At(mover);
  Run(1.0);
  EXPECT_EQ(At(mover), end);
  EXPECT_EQ(reached.size(), 3u);
}

TEST_F(WaypointMoverTest, StopHoldsItUntilToldToMove) {
  WaypointMover* mover = Mover(Path({{0, 0, 10}}), {0, 0, 0}, 2);
  Run(1.0);
  mover->Stop();
  const Vec3 stopped = At(mover);
  Run(2.0);
  EXPECT_EQ(mover->State(), WaypointMoverState::Stopped);
  EXPECT_EQ(At(mover), stopped);
  mover->StartMoving();
  Run(1.0);
  EXPECT_NEAR(At(mover).z, stopped.z + 2.0f, 0.1f);
}

// A pause runs on game time and ends in motion, from any state before it.
TEST_F(WaypointMoverTest, PauseStandsForGameSecondsThenGoesOnWhateverItWasDoing) {
  struct Case {
    const char* name;
    bool stopFirst;
    float timeScale;
    double standsReal;  // real seconds it stands
  };
  const Case cases[] = {
      {"moving", false, 1.0f, 2.0},
      {"stopped", true, 1.0f, 2.0},
      {"half speed", false, 0.5f, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    SceneObject* route = w.CreateObject("Route");
    auto* path = route->AddComponent<WaypointPath>();
    SceneObject* marker = w.CreateObject("Far", route);
    marker->GetTransform().SetPosition({0, 0, 100});
    path->waypoints.emplace_back(marker);
    auto* mover = w.CreateObject("Runner")->AddComponent<WaypointMover>();
    mover->SetPath(path);
    mover->speed = 1;
    w.GetTime().SetEffectFactor(c.timeScale);
    w.StepFrame(kWaypointFrame);
    if (c.stopFirst) mover->Stop();
    mover->Pause(2);
    EXPECT_EQ(mover->State(), WaypointMoverState::Paused);
    const float z = mover->GetTransform().Position().z;
    double t = 0;
    while (mover->State() == WaypointMoverState::Paused && t < 10) {
      w.StepFrame(kWaypointFrame);
      t += kWaypointFrame;
    }
    EXPECT_NEAR(t, c.standsReal, 2 * kWaypointFrame);
    EXPECT_EQ(mover->State(), WaypointMoverState::Moving);
    EXPECT_NEAR(mover->GetTransform().Position().z, z, 0.05f);  // stood still meanwhile
    for (int i = 0; i < 60; ++i) w.StepFrame(kWaypointFrame);
    EXPECT_GT(mover->GetTransform().Position().z, z + 0.2f);
  }
}

TEST_F(WaypointMoverTest, PauseDoesNotRunOutWhileTimeStands) {
  WaypointMover* mover = Mover(Path({{0, 0, 100}}), {0, 0, 0}, 1);
  world.StepFrame(kWaypointFrame);
  mover->Pause(0.5f);
  world.GetTime().SetPauseFactor(0);
  Run(3.0);
  EXPECT_EQ(mover->State(), WaypointMoverState::Paused);
  world.GetTime().SetPauseFactor(1);
  Run(0.6);
  EXPECT_EQ(mover->State(), WaypointMoverState::Moving);
}

// A waypoint's callbacks see the index already moved on, and what they do
// to the mover stands: the way a cover stops or pauses the runner.
TEST_F(WaypointMoverTest, CallbacksThatStopOrPauseTheMoverStand) {
  WaypointMover* mover = Mover(Path({{0, 0, 2}, {0, 0, 4}, {0, 0, 6}}), {0, 0, 0}, 4);
  int indexSeen = -1;
  mover->waypointEvents.resize(3);
  mover->waypointEvents[0].Add([&] {
    indexSeen = mover->CurrentWaypointIndex();
    mover->Stop();
  });
  mover->waypointEvents[1].Add([&] { mover->Pause(1); });
  Run(1.0);
  EXPECT_EQ(indexSeen, 1);
  EXPECT_EQ(mover->State(), WaypointMoverState::Stopped);
  EXPECT_NEAR(At(mover).z, 1.5f, 0.1f);  // reached within the radius, and held there
  mover->StartMoving();
  Run(0.6);
  EXPECT_EQ(mover->State(), WaypointMoverState::Paused);
  Run(1.0);
  EXPECT_EQ(mover->State(), WaypointMoverState::Moving);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 2);
}

TEST_F(WaypointMoverTest, RestartPlacesItOnTheFirstWaypointAndRunsTheRouteAgain) {
  WaypointMover* mover = Mover(Path({{0, 0, 0}, {0, 0, 3}}), {5, 0, 0}, 6);
  Record(mover);
  Run(2.0);
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  mover->Stop();

  mover->Restart();
  EXPECT_EQ(mover->CurrentWaypointIndex(), 0);
  EXPECT_EQ(mover->State(), WaypointMoverState::Moving);
  EXPECT_EQ(At(mover), (Vec3{0, 0, 0}));
  world.StepFrame(kWaypointFrame);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 0}));
  Run(1.0);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 0, 1}));
}

// Setting a path starts it from its first waypoint, keeps the state and
// leaves the per-waypoint lists for whoever sets up the route.
TEST_F(WaypointMoverTest, SetPathKeepsStateAndListsAndStartsFromTheFirstWaypoint) {
  WaypointMover* mover = Mover(Path({{0, 0, 1}, {0, 0, 2}}), {0, 0, 0}, 10);
  Record(mover);
  Run(0.5);
  mover->Stop();
  const Vec3 before = At(mover);
  WaypointPath* other = Path({{3, 0, 0}, {6, 0, 0}, {9, 0, 0}}, "Other");
  mover->SetPath(other);
  EXPECT_EQ(mover->WaypointCount(), 3);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 0);
  EXPECT_EQ(mover->State(), WaypointMoverState::Stopped);
  EXPECT_EQ(mover->waypointEvents.size(), 2u);
  EXPECT_EQ(At(mover), before);  // not placed on the new path

  mover->SetCurrentWaypointIndex(7);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 3);
  mover->SetCurrentWaypointIndex(-2);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 0);

  reached.clear();
  mover->StartMoving();
  Run(2.0);
  // Lists 0 and 1 are the old ones, still bound; waypoint 2 has none.
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  EXPECT_TRUE(mover->IsFinished());
  EXPECT_NEAR(At(mover).x, 9.0f, 0.6f);
}

TEST_F(WaypointMoverTest, MissingMarkersAndNoPathDoNotStallOrCrash) {
  WaypointPath* path = Path({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
  WaypointMover* mover = Mover(path, {0, 0, 0}, 10);
  Record(mover);
  world.Destroy(path->At(1));
  Run(1.0);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));

  auto* idle = world.CreateObject("Idle")->AddComponent<WaypointMover>();
  Run(0.1);
  EXPECT_EQ(idle->WaypointCount(), 0);
  EXPECT_EQ(idle->NextWaypoint(), nullptr);
  idle->Restart();
  idle->Pause(0.01f);
  Run(0.1);
  EXPECT_EQ(idle->GetTransform().Position(), Vec3{});
}

TEST_F(WaypointMoverTest, NotMovingOnStartWaitsForStartMoving) {
  SceneObject* o = world.CreateObject("Ally");
  o->SetActive(false);
  auto* mover = o->AddComponent<WaypointMover>();
  mover->moveOnStart = false;
  mover->SetPath(Path({{0, 0, 5}}));
  o->SetActive(true);
  Run(1.0);
  EXPECT_EQ(mover->State(), WaypointMoverState::Stopped);
  EXPECT_EQ(At(mover), Vec3{});
  mover->StartMoving();
  Run(1.0);
  EXPECT_GT(At(mover).z, 3.0f);
}

// The player's mover drives a navigation agent: it walks the surface at the
// mover's speed, stops when paused, and a marker off the surface counts as
// reached at the nearest walkable point.
TEST_F(WaypointMoverTest, DrivesANavigationAgentAlongTheRoute) {
  SceneObject* ground = world.CreateObject("Ground");
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
  ASSERT_TRUE(world.CreateObject("Level")->AddComponent<NavSurface>()->BuildNavMesh());

  // One marker high above the ground, one off its far edge.
  WaypointPath* path = Path({{0, 0, 5}, {5, 3, 5}, {5, 0, 22}});
  SceneObject* runner = world.CreateObject("Player");
  runner->GetTransform().SetPosition({0, 0, -5});
  auto* agent = runner->AddComponent<NavAgent>();
  auto* mover = runner->AddComponent<WaypointMover>();
  mover->speed = 4;
  mover->SetPath(path);
  Record(mover);

  Run(2.0);
  EXPECT_EQ(agent->speed, 4.0f);
  EXPECT_TRUE(reached.empty());
  for (int i = 0; i < 180 && reached.empty(); ++i) world.StepFrame(kWaypointFrame);
  ASSERT_EQ(reached, (std::vector<int>{0}));
  EXPECT_GT(reachedAt[0], 2.4);  // 10 m at 4 m/s, starting from rest

  // Held at speed 0 it stands without counting as arrived.
  mover->SetSpeed(0);
  Run(1.5);
  EXPECT_EQ(reached, (std::vector<int>{0}));
  mover->SetSpeed(4);

  mover->Pause(1);
  Run(0.3);
  const Vec3 held = At(mover);
  Run(0.5);
  EXPECT_LT(Distance(At(mover), held), 0.3f);

  Run(20.0);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(mover->IsFinished());
  EXPECT_GT(At(mover).z, 18.0f);  // at the surface's far edge

  // A marker far off the surface: said once, and the agent waits for it.
  LogCapture capture;
  mover->SetPath(Path({{5, 0, 60}}, "Beyond"));
  Run(1.0);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "waypoint 0 ('WP0') is too far"));
  EXPECT_FALSE(mover->IsFinished());
}

}  // namespace
}  // namespace engine
