#pragma once
// EnemySpawner: creates soldiers from its templates while the player is near,
// inside an enemy group. Its local scale is its size: the x scale is the
// activation radius and, with the z scale, the spawn area (half-sizes
// scale / spawnPointDivideScale, whole-unit offsets from the spawn point).
//
// Each frame while active (a PlayerTag object nearer than the x scale, or
// always without PlayerEnter) it creates one soldier, until it has created
// MaxObject (never more than kMaxSpawned, whatever the file says): dropped
// onto the ground below a drawn offset, put under its "EnemyParent" object,
// listed in spawnList and on the enemy manager's live list. With two
// templates the first soldier uses template 0 and the rest template 1;
// otherwise each is drawn at random. An empty template slot stops spawning.
//
// At start it moves under spawnerParent (keeping its local scale), sets the
// bullet camera's preset range ([2, 4) with followCamEffect, else [0, 2))
// and makes its "EnemyParent" and "SpawnPoint" objects. Its soldiers read
// enemyWalkPoints and enemyFleePoints (EnemyAdvanced).
//
// Static `enemySpawner` is the spawner created last. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class EnemySpawner : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  static void Describe(engine::ComponentType<EnemySpawner>& type);

  static inline engine::Ref<EnemySpawner> enemySpawner{};

  // The most soldiers one spawner creates: the content check refuses a
  // larger MaxObject, and a spawner given one anyway stops here.
  static constexpr std::int32_t kMaxSpawned = 50;

  // --- Designer-set ---------------------------------------------------------
  ObjectList enemyWalkPoints;                      // patrol points of its soldiers
  ObjectList enemyFleePoints;                      // where its soldiers run when alarmed
  std::vector<engine::TemplateRef> Objectman;      // soldier templates
  float TimeSpawn = 3;                             // not used
  std::int32_t MaxObject = 10;                     // most soldiers it creates
  std::string PlayerTag = "Player";                // who activates it
  bool PlayerEnter = true;                         // spawn only while one is near
  bool followCamEffect = false;                    // the bullet camera's preset range
  engine::Ref<engine::SceneObject> spawnerParent;  // moved under it at start
  float spawnPointDivideScale = 2;                 // scale ÷ this = the spawn area's half-size

  // --- Run-time state ---------------------------------------------------------
  std::int32_t indexSpawn = 0;                   // template to use next
  ObjectList spawnList;                          // every soldier it created
  bool OnActive = false;                         // this frame's activation
  engine::Ref<engine::SceneObject> enemyParent;  // "EnemyParent": holds its soldiers
  engine::Ref<engine::SceneObject> spawnPoint;   // "SpawnPoint": centre of the spawn area
  std::int32_t ObjectsNumber = 0;                // soldiers created so far

  // The ground straight below `position` (a ray 1000 units down), or
  // `position` itself when nothing is there.
  engine::Vec3 DetectGround(engine::Vec3 position) const;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachFrame() override;

 private:
  bool PlayerIsNear() const;
  void Spawn();
};

}  // namespace Controller
