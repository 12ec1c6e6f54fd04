#pragma once
// Reading content templates without playing them, for the content checks and
// the content summary: the templates under a folder, a template copied
// inactive into a scratch world (no component starts, so nothing runs), the
// components of a kind under an object, an object's path for messages, and a
// level's enemy groups with the covers they are faced from.
// Main thread only.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vec3.h"

namespace engine {
class ObjectTemplate;
class World;
}  // namespace engine

namespace Controller {
class DamageManager;
class EnemySpawner;
}  // namespace Controller

namespace app {

// The content names (relative path without ".json") of the files under
// `dir`, sorted; none when it is not a folder.
std::vector<std::string> ContentNamesUnder(const std::filesystem::path& dir);

// A copy of the template's first root, inactive, in `world`; nullptr when it
// has none.
engine::SceneObject* InactiveCopy(engine::World& world, const engine::ObjectTemplate& file);

// "Root/Child/Object".
std::string ObjectPath(const engine::SceneObject& object);

// Every component of type T on `under` and below it, inactive ones too.
template <typename T>
std::vector<T*> AllUnder(const engine::SceneObject& under) {
  std::vector<T*> out;
  under.GetComponentsInChildren<T>(out, /*includeInactive=*/true);
  return out;
}

// Whether `object` or one of its ancestors carries a T.
template <typename T>
bool OnOrAbove(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (o->GetComponent<T>() != nullptr) return true;
  }
  return false;
}

// --- A level's groups ----------------------------------------------------------

// The first route's waypoints (a WaypointPath beside a WPController), in
// order: waypoint i is the cover from which group i is faced.
std::vector<engine::SceneObject*> RouteWaypoints(const engine::SceneObject& level);

// One enemy group: the object an enemy controller lists (enemyPosList[index])
// and the cover it is faced from (null past the route's end).
struct LevelGroup {
  std::size_t index = 0;
  engine::SceneObject* group = nullptr;
  const engine::SceneObject* cover = nullptr;
  std::vector<Controller::DamageManager*> placed;   // soldiers placed by hand
  std::vector<Controller::EnemySpawner*> spawners;  // the spawners in it
};

// Every enemy controller's groups, in their lists' order (empty entries
// left out).
std::vector<LevelGroup> LevelGroups(const engine::SceneObject& level,
                                    const std::vector<engine::SceneObject*>& waypoints);

// Where a spawner's soldiers appear: the middle of its spawn area (the
// spawner's place, or its spawnerParent's, which it moves under) and the
// area's four corners (half-sizes: its x and z scale over
// spawnPointDivideScale).
std::vector<engine::Vec3> SpawnPoints(const Controller::EnemySpawner& spawner);

}  // namespace app
