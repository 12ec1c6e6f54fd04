#pragma once
// WPBehaviour: furnishes the player's route in a level. It sits on the
// level's route object next to the route's WaypointPath. ManageWaypoint,
// called once by the level while it initialises (before the player is
// placed), puts a cover under every waypoint (drawn at random, without
// repetition, from CoverPrefabList; the plain dummyCoverPrefab at the last
// one), hooks each cover's eventCover to the player's waypoint mover at that
// waypoint's index, rebuilds the level's navigation surface so the covers are
// part of it, and gives the mover the path.
//
// The mover's per-waypoint list is cleared at the start of each set-up, so it
// holds exactly this route's covers and does not grow level after level.
//
// The covers are children of the waypoints and belong to the level; the
// lists here only refer to them. Main thread only.

#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class WaypointMover;
}  // namespace engine

namespace Behaviours {

class CoverBehaviour;

class WPBehaviour : public engine::Component {
 public:
  static void Describe(engine::ComponentType<WPBehaviour>& type);

  engine::TemplateRef dummyCoverPrefab;                        // the cover at the last waypoint
  std::vector<engine::TemplateRef> CoverPrefabList;            // covers to draw from
  std::vector<engine::Ref<CoverBehaviour>> coverIniList;       // covers created, in order
  std::vector<engine::TemplateRef> coverTempList;              // templates not yet drawn
  engine::Ref<engine::WaypointMover> wp_event;                 // the player's waypoint mover
  engine::CallbackList<> playerEvents;                         // designer data, not called
  std::vector<engine::Ref<engine::SceneObject>> waypointList;  // the route, in order

  // Furnishes the route (see above). Too few cover templates is a content
  // error: logged, and the plain cover stands in at the waypoints left over.
  void ManageWaypoint();
  // Places a cover under `waypoint` and hooks it at `wp_id`.
  void CreateCover(engine::SceneObject& waypoint, int wp_id);
  // Makes the mover's entry `id` the cover's eventCover.
  void EventsAdd(CoverBehaviour& cover, int id);

 private:
  CoverBehaviour* PlaceCover(const engine::TemplateRef& prefab, engine::SceneObject& waypoint);
  void RebuildNavigation();
  bool shortageLogged_ = false;
};

}  // namespace Behaviours
