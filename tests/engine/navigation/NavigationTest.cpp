// Navigation surfaces built at run time and the agents that walk on them.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

// Each test starts with a ground box covering -20 to 20 in x and z, its top at y = 0, and a Level
// object whose NavSurface is not built yet. Tests add obstacles, call BuildNavMesh themselves and
// then step the world, because agents move only as frames run.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    level = world.CreateObject("Level");
    surface = level->AddComponent<NavSurface>();
  }
  // The box is centred on `at` and `size` is its full extent: a 12 wide wall at x = 0 reaches from
  // -6 to 6. To stand on the ground, a box needs y at half its height.
  SceneObject* Box(const char* name, Vec3 at, Vec3 size) {
    SceneObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }
  // Works before or after the surface is built; an agent made early is attached by the build.
  NavAgent* Agent(Vec3 at) {
    SceneObject* o = world.CreateObject("Soldier");
    o->GetTransform().SetPosition(at);
    return o->AddComponent<NavAgent>();
  }
  // Runs frames of 1/30 s until `done` or `seconds` pass; returns the time taken.
  template <typename Done>
  float RunUntil(float seconds, Done done) {
    // `done` is tested before each frame, so a condition that already holds costs no frames. On a
    // timeout the result is at least `seconds`, which is why callers compare it with their limit.
    // The count is of frame time, so the loop also ends while the game is paused.
    float t = 0;
    while (t < seconds && !done()) {
      world.StepFrame(1.0 / 30.0);
      t += 1.0f / 30.0f;
    }
    return t;
  }
  Vec3 At(const NavAgent* a) const { return a->GetTransform().Position(); }

  // The pointers below refer to things created in this world, and nothing here deletes them
  // directly. After world.Destroy they must not be used again.
  World world;
  SceneObject* level = nullptr;
  NavSurface* surface = nullptr;
};

TEST_F(NavigationTest, AgentWalksAroundAWallToItsDestinationAndStops) {
  Box("Wall", {0, 1, 0}, {12, 2, 1});
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_GT(surface->PolygonCount(), 0u);
  NavAgent* agent = Agent({0, 0, -6});
  world.StepFrame(1.0 / 30.0);
  ASSERT_TRUE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->RemainingDistance(), 0.0f);

  ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
  // SetDestination only files the request; the path is found during the next frame.
  EXPECT_TRUE(agent->PathPending());
  world.StepFrame(1.0 / 30.0);
  EXPECT_FALSE(agent->PathPending());
  EXPECT_TRUE(agent->HasPath());
  // Around the wall's end: longer than the straight 12 m.
  EXPECT_GT(agent->RemainingDistance(), 14.0f);

  float widest = 0;
  const float taken = RunUntil(20, [&] {
    // Ending beyond 6, the wall's half width, proves the agent went round the end.
    widest = std::max(widest, std::fabs(At(agent).x));
    // Never inside the wall.
    EXPECT_FALSE(std::fabs(At(agent).x) < 6 && std::fabs(At(agent).z) < 0.5f);
    // Waiting for low speed as well lets the agent finish braking before its position is judged.
    return agent->RemainingDistance() < 0.05f && Length(agent->Velocity()) < 0.05f;
  });
  EXPECT_LT(taken, 20.0f);
  EXPECT_GT(widest, 6.0f);
  EXPECT_LT(Distance(At(agent), {0, 0, 6}), 0.3f);
  // Arriving does not drop the path; ResetPath does.
  EXPECT_TRUE(agent->HasPath());

  agent->ResetPath();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->RemainingDistance(), 0.0f);
}

// Built as one tile or in small tiles joined by Detour, the surface gives the
// same way round a wall, across the tiles' seams, and the same bounds.
TEST_F(NavigationTest, TiledAndSingleTileSurfacesGiveTheSameWay) {
  Box("Wall", {0, 1, 0}, {12, 2, 1});
  float lengths[2] = {};
  Bounds bounds[2];
  // Size 0 builds the single tile, 5 the small joined ones.
  const float tileSizes[2] = {0.0f, 5.0f};
  for (int i = 0; i < 2; ++i) {
    surface->settings.tileSize = tileSizes[i];
    ASSERT_TRUE(surface->BuildNavMesh()) << tileSizes[i];
    bounds[i] = surface->DataBounds();
    NavAgent* agent = Agent({-3, 0, -12});
    world.StepFrame(1.0 / 30.0);
    ASSERT_TRUE(agent->SetDestination({3, 0, 12}));
    world.StepFrame(1.0 / 30.0);
    ASSERT_TRUE(agent->HasPath()) << tileSizes[i];
    lengths[i] = agent->RemainingDistance();
    const float taken = RunUntil(30, [&] {
      return agent->RemainingDistance() < 0.05f && Length(agent->Velocity()) < 0.05f;
    });
    EXPECT_LT(taken, 30.0f) << tileSizes[i];
    EXPECT_LT(Distance(At(agent), {3, 0, 12}), 0.3f) << tileSizes[i];
    // The first agent is removed so that it cannot stand in the second one's way.
    world.Destroy(&agent->Object());
    world.StepFrame(1.0 / 30.0);
  }
  // The straight line is sqrt(6 * 6 + 24 * 24) = 24.7 m, so more than 25 means a detour.
  EXPECT_GT(lengths[0], 25.0f) << "around the wall's end";
  EXPECT_NEAR(lengths[1], lengths[0], 1.0f);
  EXPECT_NEAR(bounds[1].Min().x, bounds[0].Min().x, 1e-3f);
  EXPECT_NEAR(bounds[1].Max().z, bounds[0].Max().z, 1e-3f);
}

// The route set-up places covers and rebuilds: agents stay and walk on.
TEST_F(NavigationTest, RebuildWithAgentsPresentKeepsThemAndTheirDestinations) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* walker = Agent({0, 0, -10});
  NavAgent* idle = Agent({5, 0, 0});
  walker->SetDestination({0, 0, 10});
  RunUntil(1, [] { return false; });
  const Vec3 before = At(walker);
  // The walker must be under way, or the rebuild would have no movement to preserve.
  EXPECT_GT(before.z, -9.5f);

  // The cover spans x from -5 to 5 at z = 3, right across the walker's line to z = 10.
  Box("Cover", {0, 1, 3}, {10, 2, 1});
  ASSERT_TRUE(surface->BuildNavMesh());
  // Checked before any frame runs: BuildNavMesh itself puts the agents back on the new mesh, close
  // to where they stood.
  EXPECT_TRUE(walker->IsOnNavMesh());
  EXPECT_TRUE(idle->IsOnNavMesh());
  EXPECT_LT(Distance(At(walker), before), 0.2f);
  EXPECT_LT(Distance(At(idle), {5, 0, 0}), 0.2f);
  world.StepFrame(1.0 / 30.0);
  EXPECT_TRUE(walker->HasPath());
  // A path kept from the old mesh would be about as long as the straight line. The extra metre
  // shows it was found anew around the cover.
  EXPECT_GT(walker->RemainingDistance(), Distance(At(walker), {0, 0, 10}) + 1.0f);
  RunUntil(20, [&] { return Distance(At(walker), {0, 0, 10}) < 0.3f; });
  EXPECT_LT(Distance(At(walker), {0, 0, 10}), 0.3f);
  EXPECT_LT(Distance(At(idle), {5, 0, 0}), 0.2f);
}

TEST_F(NavigationTest, AgentMadeBeforeTheSurfaceIsAttachedWhenItIsBuilt) {
  NavAgent* agent = Agent({0, 0, 0});
  // The call reports false without a mesh, yet the destination is remembered: after the build the
  // agent walks to x = 8 with no second call.
  EXPECT_FALSE(agent->SetDestination({8, 0, 0}));
  world.StepFrame(1.0 / 30.0);
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_EQ(At(agent), (Vec3{0, 0, 0}));
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_TRUE(agent->IsOnNavMesh());
  RunUntil(10, [&] { return Distance(At(agent), {8, 0, 0}) < 0.3f; });
  EXPECT_LT(Distance(At(agent), {8, 0, 0}), 0.3f);

  // Taken off when the surface goes, back on when it is built again.
  surface->SetEnabled(false);
  // Disabling takes effect at once, with no frame in between, and so does enabling below.
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_EQ(Navigation(world).ActiveSurface(), nullptr);
  surface->SetEnabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavigationTest, StopResumeStoppingDistanceAndTimeScale) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* agent = Agent({0, 0, -15});
  agent->SetDestination({0, 0, 15});
  RunUntil(1, [] { return false; });
  agent->Stop();
  // Time to brake, so that `held` is the resting position.
  RunUntil(1.5f, [] { return false; });
  const Vec3 held = At(agent);
  RunUntil(1, [] { return false; });
  EXPECT_LT(Distance(At(agent), held), 0.01f);
  EXPECT_LT(Length(agent->Velocity()), 0.01f);
  // Stop keeps the path, which lets Resume continue without a new destination.
  EXPECT_TRUE(agent->HasPath());

  agent->Resume();
  // The agent has been resumed, so only the halted game time can hold it still here.
  world.GetTime().SetPauseFactor(0);
  RunUntil(1, [] { return false; });
  EXPECT_LT(Distance(At(agent), held), 0.01f);  // no game time, no walking
  world.GetTime().SetPauseFactor(1);

  agent->stoppingDistance = 4;
  // The agent is still standing after the pause, so low speed alone would end the wait at once;
  // the distance test makes it wait for the real arrival. Stopping 4 short of z = 15 gives z = 11.
  RunUntil(20, [&] { return Length(agent->Velocity()) < 0.01f && agent->RemainingDistance() < 6; });
  EXPECT_NEAR(agent->RemainingDistance(), 4.0f, 0.6f);
  EXPECT_NEAR(At(agent).z, 11.0f, 0.6f);
}

TEST_F(NavigationTest, AgentsWalkingHeadOnStepAroundEachOther) {
  ASSERT_TRUE(surface->BuildNavMesh());
  // Both start on the line x = 0 and each heads for the other's starting point, so neither can
  // arrive without giving way.
  NavAgent* a = Agent({0, 0, -8});
  NavAgent* b = Agent({0, 0, 8});
  a->SetDestination({0, 0, 8});
  b->SetDestination({0, 0, -8});
  float closest = 100;
  RunUntil(15, [&] {
    // Sampled before every frame, since the closest moment falls midway and cannot be seen from
    // the final positions.
    closest = std::min(closest, Distance(At(a), At(b)));
    return Distance(At(a), {0, 0, 8}) < 0.5f && Distance(At(b), {0, 0, -8}) < 0.5f;
  });
  EXPECT_GT(closest, 0.7f);  // two radii of 0.5, with some squeeze allowed
  EXPECT_LT(Distance(At(a), {0, 0, 8}), 0.5f);
  EXPECT_LT(Distance(At(b), {0, 0, -8}), 0.5f);
}

TEST_F(NavigationTest, MovingTheTransformPlacesTheAgentAndRotationFollowsTheWalk) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* agent = Agent({0, 0, 0});
  world.StepFrame(1.0 / 30.0);
  // A position written from outside wins: the next frame moves the agent there instead of pulling
  // the transform back.
  agent->GetTransform().SetPosition({10, 0, 10});
  world.StepFrame(1.0 / 30.0);
  EXPECT_LT(Distance(At(agent), {10, 0, 10}), 0.05f);
  agent->SetDestination({18, 0, 10});
  RunUntil(2, [] { return false; });
  // The destination lies along +x, so the object must have turned to face that way.
  EXPECT_TRUE(Approximately(agent->GetTransform().Forward(), {1, 0, 0}, 0.05f));
  Vec3 sampled;
  // The distance limits the search: ground 1 m below is found within 2, ground 30 m below is not.
  EXPECT_TRUE(Navigation(world).SamplePosition({3, 1, 3}, 2, sampled));
  EXPECT_NEAR(sampled.y, 0.0f, 0.05f);  // on the ground itself
  EXPECT_FALSE(Navigation(world).SamplePosition({3, 30, 3}, 2, sampled));
}

TEST_F(NavigationTest, DestroyingTheSurfaceOrAnAgentWhileWalkingIsClean) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* a = Agent({0, 0, -5});
  NavAgent* b = Agent({2, 0, -5});
  a->SetDestination({0, 0, 5});
  b->SetDestination({2, 0, 5});
  RunUntil(0.5f, [] { return false; });
  // Only `a` may be used from here on.
  world.Destroy(&b->Object());
  RunUntil(0.5f, [] { return false; });
  EXPECT_EQ(Navigation(world).AgentCount(), 1u);
  world.Destroy(level);
  RunUntil(0.5f, [] { return false; });
  EXPECT_EQ(Navigation(world).ActiveSurface(), nullptr);
  // The agent outlives its surface and must still answer queries, reporting no mesh and no
  // distance.
  EXPECT_FALSE(a->IsOnNavMesh());
  EXPECT_EQ(a->RemainingDistance(), 0.0f);
}

TEST_F(NavigationTest, NothingToBuildFromIsAWarning) {
  // The ground is the only box in this test, so removing it leaves no geometry.
  world.Destroy(world.Find("Ground"));
  world.StepFrame(1.0 / 30.0);
  LogCapture log;
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_FALSE(surface->HasData());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no level geometry"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Geometry far out once crashed Recast (1e12) or took gigabytes (10,000):
// it is refused before the build, and the old surface is gone.
TEST_F(NavigationTest, GeometryOutsideTheWorldIsRefusedBeforeTheBuild) {
  // Starting from a good build makes the HasData check below meaningful for the first value: the
  // refusal has to drop existing data.
  ASSERT_TRUE(surface->BuildNavMesh());
  // The values cover both signs and NaN. NaN compares false with everything, so a check asking
  // only whether x is too large would let it through.
  const float far[] = {1e12f, 10000.0f, -2500.0f, std::nanf("")};
  for (const float x : far) {
    SCOPED_TRACE(x);
    LogCapture log;
    SceneObject* o = Box("Far", {x, 0, 0}, {4, 1, 4});
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->HasData());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside the world"));
    // Removed each round so that the next value is judged alone.
    world.Destroy(o);
    world.StepFrame(1.0 / 30.0);
  }
  // Inside the coordinates but on a grid too fine for its size.
  LogCapture log;
  // 1000 m in cells of 0.05 is 20000 a side, well over 8192.
  surface->settings.cellSize = 0.05f;
  SceneObject* wide = Box("Wide", {0, -0.5f, 0}, {1000, 1, 10});
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cells is more than 8192 a side"));
  world.Destroy(wide);
  world.StepFrame(1.0 / 30.0);
  surface->settings.cellSize = 0.3f;
  // With the wide box gone and coarser cells the same surface builds again, so earlier refusals
  // leave nothing behind that blocks it.
  EXPECT_TRUE(surface->BuildNavMesh());
}

}  // namespace
}  // namespace engine
