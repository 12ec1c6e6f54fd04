/*
 * Writes tiny cover and level templates as JSON, lets WPController furnish the routes and checks
 * the outcome from two sides. CoverAt reads which cover was placed under a waypoint; HookedAt
 * fires the mover's event for that waypoint and reads the run animation the cover gives the
 * player, which is the cover's own name. Further tests let the mover run into covers, use a
 * cover's trigger box without a route, and look at the rebuilt navigation surface. The templates
 * and the tagged player with its mover must exist before a level is furnished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameplayWorld.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/route/CoverBehaviour.h"
#include "gameplay/route/WPController.h"

namespace {

using Behaviours::CoverBehaviour;
using Behaviours::WPController;

// A cover template whose run animation is its own name, so a stop tells
// which cover made it.
std::string CoverTemplate(const std::string& name, float pauseTime = 0) {
  // The eventCover entry targets the object of the same name with CoverInitiate, so firing it acts
  // on this very cover. A pauseTime of 0 makes the player stop for good; a positive one makes it
  // pause.
  return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "CoverBehaviour",
      "fields": {"coverOffset": [0, 0, 1], "coverRot": [0, 90, 0], "runAnim": ")" +
         name + R"(", "pauseTime": )" + std::to_string(pauseTime) + R"(, "isControl": true,
      "eventCover": [{"target": ")" +
         name + R"(", "operation": "CoverInitiate"}]}}]}]})";
}

// A level whose route has `waypoints` waypoints along +z, drawing from `covers`.
std::string RouteLevel(const std::string& name, int waypoints,
                       const std::vector<std::string>& covers) {
  // Waypoint i is listed by its full path, such as L4/Route/WP0, and created at z = 4(i + 1), so
  // four waypoints stand at 4, 8, 12 and 16. The paths must match the object names written below.
  std::string paths, children, list;
  for (int i = 0; i < waypoints; ++i) {
    paths += std::string(i ? ", " : "") + "\"" + name + "/Route/WP" + std::to_string(i) + "\"";
    children += std::string(i ? ", " : "") + R"({"name": "WP)" + std::to_string(i) +
                R"(", "position": [0, 0, )" + std::to_string(4 * (i + 1)) + "]}";
  }
  for (std::size_t i = 0; i < covers.size(); ++i)
    list += std::string(i ? ", " : "") + "\"Covers/" + covers[i] + "\"";
  // Covers/Plain is the fallback in every level, so a test can tell it from the listed covers by
  // name.
  return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "Level"}],
      "children": [{"name": "Route", "components": [
        {"type": "WaypointPath", "fields": {"waypoints": [)" +
         paths + R"(]}},
        {"type": "WPController", "fields": {"dummyCoverPrefab": "Covers/Plain",
          "CoverPrefabList": [)" +
         list + R"(]}}], "children": [)" + children + "]}]}]}";
}

class RouteSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before any level names them, since the levels refer to covers by template path.
    for (const char* name : {"A", "B", "C", "Plain"})
      w.WriteTemplate(std::string("Covers/") + name, CoverTemplate(name));
    w.WriteTemplate("Covers/Pausing", CoverTemplate("Pausing", 2.0f));
    body = w.world->CreateObject("Player");
    body->SetTag("Player");
    player = body->AddComponent<Controller::PlayerController>();
    mover = body->AddComponent<engine::WaypointMover>();
    w.Step();
  }

  // Creates the level and furnishes its route.
  WPController* Furnish(const std::string& level) {
    engine::SceneObject* copy = w.content->Instantiate(level);
    // The function returns a value, which rules out the ASSERT macros; it records the failure and
    // returns null, and callers stop on that.
    EXPECT_NE(copy, nullptr);
    if (copy == nullptr) return nullptr;
    auto* route = copy->GetComponentInChildren<WPController>();
    // Called directly rather than left to a later frame, so the covers and hooks can be read as
    // soon as this returns.
    route->ManageWaypoint();
    return route;
  }
  // The name of the cover placed under the route's waypoint i.
  static std::string CoverAt(WPController& route, int i) {
    // An empty string stands both for a missing waypoint and for a waypoint without a cover.
    engine::SceneObject* wp = route.waypointList[static_cast<std::size_t>(i)].Get();
    auto* cover = wp != nullptr ? wp->GetComponentInChildren<CoverBehaviour>() : nullptr;
    return cover != nullptr ? cover->Object().Name() : "";
  }
  // Which cover entry i of the mover's per-waypoint list stops the player at.
  std::string HookedAt(int i) {
    // Cleared first, so a name left by an earlier call can't pass for this one; an empty result
    // means that the entry stopped the player at no cover.
    player->currentRunAnim.clear();
    mover->waypointEvents[static_cast<std::size_t>(i)].Invoke();
    return player->currentRunAnim;
  }

  gameplay_testing::GameplayWorld w;
  engine::SceneObject* body = nullptr;
  Controller::PlayerController* player = nullptr;
  engine::WaypointMover* mover = nullptr;
};

TEST_F(RouteSetUp, EachTemplateOnceThenThePlainCoverAndEntryIHooksWaypointI) {
  w.WriteTemplate("L4", RouteLevel("L4", 4, {"A", "B", "C"}));
  w.WriteTemplate("L3", RouteLevel("L3", 3, {"B", "C"}));
  struct Case {
    const char* level;
    std::vector<std::string> templates;
  };
  // Levels in a row: each set-up starts the mover's list afresh, so a shorter
  // route after a longer one leaves no stale entries.
  for (const Case& c :
       {Case{"L4", {"A", "B", "C"}}, Case{"L3", {"B", "C"}}, Case{"L4", {"A", "B", "C"}}}) {
    SCOPED_TRACE(c.level);
    // One waypoint more than there are templates: L4 has three templates for four waypoints, and
    // the last one takes the plain cover.
    const int count = static_cast<int>(c.templates.size()) + 1;
    WPController* route = Furnish(c.level);
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(mover->waypointEvents.size(), static_cast<std::size_t>(count));
    ASSERT_EQ(route->coverIniList.size(), static_cast<std::size_t>(count));
    std::vector<std::string> drawn;
    for (int i = 0; i < count - 1; ++i) drawn.push_back(CoverAt(*route, i));
    // Sorted because the order of drawing isn't fixed; equality with the sorted list still proves
    // that each template was used exactly once.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, c.templates);
    EXPECT_EQ(CoverAt(*route, count - 1), "Plain");
    EXPECT_TRUE(route->coverTempList.empty());
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(HookedAt(i), CoverAt(*route, i)) << "entry " << i;
      // One callback per entry: hooks from the level before would show up here as a count of two.
      EXPECT_EQ(mover->waypointEvents[static_cast<std::size_t>(i)].Count(), 1u);
    }
    // Placed under its waypoint at the template's offset and rotation.
    engine::SceneObject* cover = &route->coverIniList[0]->Object();
    EXPECT_EQ(cover->Parent(), route->waypointList[0].Get());
    EXPECT_NEAR(cover->GetTransform().LocalPosition().z, 1.0f, 1e-5f);
    EXPECT_NEAR(cover->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(mover->path.Get(), route->GetComponent<engine::WaypointPath>());
    // The route's parent is the level's root, so this removes the whole level, and the step lets
    // the removal finish before the next one is made.
    w.world->Destroy(route->Object().Parent());
    w.Step();
  }
}

TEST_F(RouteSetUp, TooFewTemplatesIsAnErrorAndThePlainCoverStandsIn) {
  w.WriteTemplate("Short", RouteLevel("Short", 4, {"A"}));
  // Must exist before Furnish, as the error is logged during the set-up.
  engine::LogCapture log;
  WPController* route = Furnish("Short");
  ASSERT_NE(route, nullptr);
  // The last of the four waypoints takes the plain cover anyway, so three need templates and one
  // is on offer.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "CoverPrefabList has 1 cover templates for 3 waypoints"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);  // said once, not per waypoint
  // With a single template the draw has just one outcome, so the waypoint that gets it can be
  // named.
  EXPECT_EQ(CoverAt(*route, 0), "A");
  EXPECT_EQ(CoverAt(*route, 1), "Plain");
  EXPECT_EQ(CoverAt(*route, 2), "Plain");
  ASSERT_EQ(mover->waypointEvents.size(), 4u);
  EXPECT_EQ(HookedAt(2), "Plain");
}

TEST_F(RouteSetUp, ReachingACoverStopsOrPausesTheMoverWithGunControl) {
  w.WriteTemplate("P", RouteLevel("P", 2, {"Pausing"}));
  w.WriteTemplate("S", RouteLevel("S", 2, {"A"}));
  struct Case {
    const char* level;
    engine::WaypointMoverState state;
    float speed;
  };
  for (const Case& c : {Case{"P", engine::WaypointMoverState::Paused, 1.0f},
                        Case{"S", engine::WaypointMoverState::Stopped, 3.5f}}) {
    SCOPED_TRACE(c.level);
    // Position, speed and control are set again for each case, because the pausing cover of the
    // first leaves the speed at 1 and control on.
    body->GetTransform().SetPosition({0, 0, 0});
    mover->SetSpeed(3.5f);
    mover->StartMoving();
    player->isGunControl = false;
    WPController* route = Furnish(c.level);
    ASSERT_NE(route, nullptr);
    // WP0 is reached after about 1.14 s. The 2 s pause would last until about 3.14 s, so at 1.5 s
    // the mover is still paused.
    w.StepSeconds(1.5);  // 4 units at 3.5 per second
    EXPECT_EQ(mover->CurrentWaypointIndex(), 1);
    EXPECT_EQ(mover->State(), c.state);
    EXPECT_FLOAT_EQ(mover->speed, c.speed);
    EXPECT_TRUE(player->isGunControl);
    EXPECT_EQ(player->currentRunAnim, c.level[0] == 'P' ? "Pausing" : "A");
    w.world->Destroy(route->Object().Parent());
    w.Step();
  }
  // The paused one goes on by itself after 2 s; a stopped one waits.
}

TEST_F(RouteSetUp, ThePlayerEnteringACoverTriggerStopsAndMayAim) {
  engine::SceneObject* coverObject = w.world->CreateObject("Trigger cover");
  // The box is 2 deep, so it spans z = 2 to 4 in the player's way.
  coverObject->GetTransform().SetPosition({0, 0, 3});
  auto* box = coverObject->AddComponent<engine::BoxCollider>();
  box->SetSize({2, 2, 2});
  box->SetIsTrigger(true);
  coverObject->AddComponent<CoverBehaviour>();
  body->AddComponent<engine::CapsuleCollider>();
  body->SetLayer(engine::kIgnoreQueriesLayer);
  mover->SetSpeed(3.5f);
  engine::SceneObject* far = w.world->CreateObject("Far");
  far->GetTransform().SetPosition({0, 0, 30});
  auto* path = far->AddComponent<engine::WaypointPath>();
  // A single waypoint far beyond the cover keeps the mover running, so a stop this early can come
  // only from the trigger.
  path->waypoints = {far};
  mover->SetPath(path);
  mover->StartMoving();
  // 0.3 s at 3.5 units a second is 1.05 units, still short of the box's near face at z = 2.
  w.StepSeconds(0.3);
  EXPECT_EQ(mover->State(), engine::WaypointMoverState::Moving);
  EXPECT_FALSE(player->isGunControl);
  w.StepSeconds(1.0);
  EXPECT_EQ(mover->State(), engine::WaypointMoverState::Stopped);
  EXPECT_TRUE(player->isGunControl);
  // Unstopped, the player would have covered 4.55 units in 1.3 s and passed the cover's centre at
  // z = 3.
  EXPECT_LT(body->GetTransform().Position().z, 3.0f);
}

TEST_F(RouteSetUp, TheSetUpRebuildsTheLevelsSurfaceWithItsCovers) {
  w.WriteTemplate("N", RouteLevel("N", 2, {"A"}));
  engine::SceneObject* copy = w.content->Instantiate("N");
  ASSERT_NE(copy, nullptr);
  engine::SceneObject* ground = w.world->CreateObject("Ground", copy);
  // The ground is 20 deep around z = 5, so it ends at z = 15, and its top lies at y = 0.
  ground->GetTransform().SetLocalPosition({0, -0.5f, 5});
  ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  auto* surface = copy->AddComponent<engine::NavSurface>();
  auto* level = copy->GetComponent<Behaviours::LevelBehaviour>();
  level->navMeshSurfaces = surface;
  body->AddComponent<engine::NavAgent>();
  // Built once without the slab, so that the larger bounds found later must come from the set-up's
  // own rebuild.
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_LT(surface->DataBounds().Max().z, 16.0f);

  // Geometry placed under a waypoint, as a cover's is, before the set-up.
  auto* route = copy->GetComponentInChildren<WPController>();
  engine::SceneObject* slab =
      w.world->CreateObject("Slab", route->GetComponent<engine::WaypointPath>()->At(1));
  // WP1 stands at z = 8, which puts the slab's centre at 28 and its far edge at 31. The bounds can
  // pass 28 only if the rebuild took it in.
  slab->GetTransform().SetLocalPosition({0, -0.5f, 20});
  slab->AddComponent<engine::BoxCollider>()->SetSize({6, 1, 6});
  route->ManageWaypoint();
  ASSERT_TRUE(surface->HasData());
  EXPECT_GT(surface->DataBounds().Max().z, 28.0f);  // rebuilt with it
  // The player now has a navigation agent, so arriving at WP0, at z = 4, also shows that the
  // rebuilt surface can still be travelled.
  w.StepSeconds(3.0);
  EXPECT_EQ(mover->CurrentWaypointIndex(), 1);
  EXPECT_EQ(mover->State(), engine::WaypointMoverState::Stopped);
  EXPECT_NEAR(body->GetTransform().Position().z, 4.0f, 0.6f);
}

}  // namespace
