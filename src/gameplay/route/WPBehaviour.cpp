/*
 * Places covers along a route and links them to the player's waypoint mover by index.
 * ManageWaypoint resets the working lists, finds the mover and the path, then runs CreateCover per
 * waypoint, which picks a template, has PlaceCover instantiate it and EventsAdd hook it. The
 * navigation rebuild follows once the covers stand, and the mover receives the path last. A
 * missing mover leaves the covers placed but unhooked; a missing WaypointPath ends the set-up
 * early.
 */
#include "gameplay/route/WPBehaviour.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavSurface.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/packages/waypoints/WaypointPath.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/route/CoverBehaviour.h"

namespace Behaviours {

void WPBehaviour::Describe(engine::ComponentType<WPBehaviour>& type) {
  type.Field("dummyCoverPrefab", &WPBehaviour::dummyCoverPrefab);
  type.Field("CoverPrefabList", &WPBehaviour::CoverPrefabList);
  type.Field("playerEvents", &WPBehaviour::playerEvents);
  type.Operation("ManageWaypoint", &WPBehaviour::ManageWaypoint);
}

void WPBehaviour::ManageWaypoint() {
  // Draws consume this copy, so the designer's list stays whole for another set-up.
  coverTempList = CoverPrefabList;
  coverIniList.clear();
  shortageLogged_ = false;

  engine::SceneObject* player = GetWorld().FindWithTag("Player");
  wp_event = player != nullptr ? player->GetComponent<engine::WaypointMover>() : nullptr;
  engine::WaypointMover* mover = wp_event.Get();
  if (mover == nullptr) {
    Extensions::EngineExtensions::LogWarning(
        *this, "no waypoint mover on the object tagged \"Player\": the covers are not hooked");
  } else {
    mover->waypointEvents.clear();
  }

  auto* path = GetComponent<engine::WaypointPath>();
  if (path == nullptr) {
    Extensions::EngineExtensions::LogError(*this, "the route object has no WaypointPath");
    waypointList.clear();
    return;
  }
  waypointList = path->waypoints;
  for (int i = 0; i < static_cast<int>(waypointList.size()); ++i) {
    // An empty waypoint gets no cover but still uses up its index, so later ones keep theirs.
    if (engine::SceneObject* waypoint = waypointList[static_cast<std::size_t>(i)].Get()) {
      CreateCover(*waypoint, i);
    }
  }
  RebuildNavigation();
  if (mover != nullptr) mover->SetPath(path);
}

void WPBehaviour::CreateCover(engine::SceneObject& waypoint, int wp_id) {
  const int last = static_cast<int>(waypointList.size()) - 1;
  const engine::TemplateRef* prefab = &dummyCoverPrefab;
  // The list's size stands for "nothing drawn". With four waypoints and two templates, last is 3:
  // waypoints 0 and 1 draw, 2 finds the list empty and takes the plain cover, as does 3.
  std::size_t drawn = coverTempList.size();
  if (wp_id < last) {
    if (coverTempList.empty()) {
      if (!shortageLogged_) {
        shortageLogged_ = true;
        Extensions::EngineExtensions::LogError(
            *this, "CoverPrefabList has " + std::to_string(CoverPrefabList.size()) +
                       " cover templates for " + std::to_string(last) +
                       " waypoints: the plain cover stands in from waypoint " +
                       std::to_string(wp_id));
      }
    } else {
      // The upper bound has to be exclusive, since the result indexes the list directly.
      drawn = static_cast<std::size_t>(
          GetWorld().GetRandom().Range(0, static_cast<int>(coverTempList.size())));
      prefab = &coverTempList[drawn];
    }
  }
  CoverBehaviour* cover = PlaceCover(*prefab, waypoint);
  // Erased only now because prefab points into this list while PlaceCover reads it. The template
  // is used up even if placing it failed.
  if (drawn < coverTempList.size()) {
    coverTempList.erase(coverTempList.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  if (cover == nullptr) return;
  coverIniList.emplace_back(cover);
  EventsAdd(*cover, wp_id);
}

CoverBehaviour* WPBehaviour::PlaceCover(const engine::TemplateRef& prefab,
                                        engine::SceneObject& waypoint) {
  if (!prefab.IsSet()) {
    Extensions::EngineExtensions::LogError(
        *this, "no cover template for waypoint '" + waypoint.Name() + "'");
    return nullptr;
  }
  engine::SceneObject* copy = prefab.Instantiate(waypoint);
  if (copy == nullptr) return nullptr;
  auto* cover = copy->GetComponent<CoverBehaviour>();
  if (cover == nullptr) {
    Extensions::EngineExtensions::LogError(
        *this, "cover template '" + prefab.Name() + "' has no CoverBehaviour on its root");
    // The copy already hangs under the waypoint and would otherwise stay there unhooked.
    GetWorld().Destroy(copy);
    return nullptr;
  }
  // A copy carries its template's values, so its own offset and rotation are
  // the template's.
  copy->GetTransform().SetLocalPositionAndRotation(cover->coverOffset, cover->coverRot);
  return cover;
}

void WPBehaviour::EventsAdd(CoverBehaviour& cover, int id) {
  engine::WaypointMover* mover = wp_event.Get();
  if (mover == nullptr || id < 0) return;
  // Entries of waypoints whose cover could not be placed stay empty, so entry
  // i is always waypoint i's.
  auto& events = mover->waypointEvents;
  // For id 2 on an empty list this makes three entries, with 0 and 1 left empty.
  if (events.size() <= static_cast<std::size_t>(id))
    events.resize(static_cast<std::size_t>(id) + 1);
  events[static_cast<std::size_t>(id)] = cover.eventCover;
}

void WPBehaviour::RebuildNavigation() {
  // The route is a child of the level being set up, which is the current one.
  const auto* level = Object().GetComponentInParent<Mission::ILevel>();
  engine::NavSurface* surface = level != nullptr ? level->WalkableSurface() : nullptr;
  if (surface == nullptr) return;  // a level walked without a surface (transform movers)
  // Drops the surface data built without these covers before building it again with them.
  surface->RemoveData();
  surface->BuildNavMesh();
}

}  // namespace Behaviours
