/*
 * Walks the object trees built from content files and gathers what they hold. The route's
 * waypoints are read first, because LevelGroups pairs them by index with the enemy groups;
 * SpawnPoints then works from a single spawner, such as one listed in a group. The pointers
 * returned refer to objects and components of the tree passed in, so they must not outlive it.
 */
#include "LevelTemplates.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/WaypointPath.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/enemies/LiveTarget.h"
#include "gameplay/route/WPController.h"

namespace app {

namespace fs = std::filesystem;

std::vector<std::string> ContentNamesUnder(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return names;
  // A failed step ends the walk and keeps the names gathered so far.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    fs::path relative = fs::relative(it->path(), dir, ec);
    relative.replace_extension();
    // The generic form uses forward slashes on every platform, so "a/b.json" below the folder
    // becomes "a/b".
    names.push_back(relative.generic_string());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

engine::SceneObject* InactiveCopy(engine::World& world, const engine::ObjectTemplate& file) {
  std::vector<std::pair<engine::SceneObject*, bool>> roots;
  file.Build(world, nullptr, roots);
  return roots.empty() ? nullptr : roots.front().first;
}

std::string ObjectPath(const engine::SceneObject& object) {
  std::string path = object.Name();
  for (const engine::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
    // Built from the leaf upwards: "Object", then "Child/Object", then "Root/Child/Object".
    path = p->Name() + "/" + path;
  }
  return path;
}

// --- A level's groups ----------------------------------------------------------

std::vector<engine::SceneObject*> RouteWaypoints(const engine::SceneObject& level) {
  std::vector<engine::SceneObject*> waypoints;
  for (Behaviours::WPController* route : AllUnder<Behaviours::WPController>(level)) {
    const auto* path = route->Object().GetComponent<engine::WaypointPath>();
    if (path == nullptr) continue;
    // Empty waypoints are kept as null so that later ones hold their index, which LevelGroups
    // relies on.
    for (const auto& wp : path->waypoints) waypoints.push_back(wp.Get());
    // Only the first controller with a path counts; those without one were skipped above.
    break;
  }
  return waypoints;
}

std::vector<LevelGroup> LevelGroups(const engine::SceneObject& level,
                                    const std::vector<engine::SceneObject*>& waypoints) {
  std::vector<LevelGroup> groups;
  for (Controller::EnemyController* controller : AllUnder<Controller::EnemyController>(level)) {
    for (std::size_t g = 0; g < controller->enemyPosList.size(); ++g) {
      engine::SceneObject* object = controller->enemyPosList[g].Get();
      if (object == nullptr) continue;
      LevelGroup group;
      // The index is the place in the controller's list, not in the result: with entries A, empty,
      // C, the groups get 0 and 2, and C is faced from waypoint 2. It starts at 0 again for each
      // controller.
      group.index = g;
      group.group = object;
      group.cover = g < waypoints.size() ? waypoints[g] : nullptr;
      for (Controller::DamageManager* health : AllUnder<Controller::DamageManager>(*object)) {
        const engine::SceneObject& o = health->Object();
        if (health->IsPlayer) continue;
        // Health alone does not make a soldier: the same object must also carry one of these two
        // components, and either is enough.
        if (o.GetComponent<Behaviours::LiveTarget>() == nullptr &&
            o.GetComponent<Controller::EnemyAdvanced>() == nullptr) {
          continue;
        }
        group.placed.push_back(health);
      }
      group.spawners = AllUnder<Controller::EnemySpawner>(*object);
      groups.push_back(std::move(group));
    }
  }
  return groups;
}

std::vector<engine::Vec3> SpawnPoints(const Controller::EnemySpawner& spawner) {
  const engine::SceneObject& at = spawner.Object();
  // The parent replaces only the position; the size still comes from the spawner's own scale.
  const engine::SceneObject* place = spawner.spawnerParent ? spawner.spawnerParent.Get() : &at;
  const engine::Vec3 middle = place->GetTransform().Position();
  const engine::Vec3 scale = at.GetTransform().LocalScale();
  // A zero divisor counts as 1, which avoids dividing by zero.
  const float divide = spawner.spawnPointDivideScale != 0 ? spawner.spawnPointDivideScale : 1.0f;
  const float hx = std::abs(scale.x / divide);
  const float hz = std::abs(scale.z / divide);
  // The middle comes first, then the corners at the same height. Scale x 10 and z -4 with divisor
  // 2 give half-sizes 5 and 2.
  return {middle, middle + engine::Vec3{hx, 0, hz}, middle + engine::Vec3{-hx, 0, hz},
          middle + engine::Vec3{hx, 0, -hz}, middle + engine::Vec3{-hx, 0, -hz}};
}

}  // namespace app
