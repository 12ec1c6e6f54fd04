#pragma once
// EnemyManager: the live soldiers of the open enemy group and the group
// counters of the current level. One for the whole run, reused across
// levels (a SingletonBehaviour that survives scene loads when made on
// demand).
//
// A soldier counts only while it is in enemyList: spawners and hand-placed
// group members add themselves, the death sequence (DamageManager) removes
// them. When the list becomes empty the death sequence calls EnemyDead(),
// which closes the open group, starts the player's move to the next cover
// and opens the next group, or, after the last group, reports the current
// level (LevelManager.CurrentLevel) as won.
//
// A listed soldier destroyed in any other way (a blast, a removal on a
// timer) leaves the list at the end of that frame, and if that empties the
// list EnemyDead() runs as it does after a death: once per emptying. A list
// emptied because the level itself went away runs nothing.
//
// enemySpawnPos is the current level's EnemyController.enemyPosList itself,
// not a copy: Reset() clears that list. It is reached through the controller
// so that it reads as empty once the level is gone. Main thread only.

#include <cstdint>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Controller {
class EnemyController;
}

namespace Managers {

class EnemyManager : public Veldmark::Core::SingletonBehaviour<EnemyManager> {
 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  ObjectList enemyList;                        // live soldiers of the open group
  std::int32_t currentLevel_enemyCounter = 0;  // groups not yet cleared
  std::int32_t enemyCounter = 0;               // groups of the level
  std::int32_t spawnOpenCounter = 0;           // index of the open group

  // The current level's group positions (the controller's own list), or an
  // empty list when no level controller lives.
  ObjectList& enemySpawnPos();
  // Shares `controller`'s enemyPosList as enemySpawnPos.
  void ShareSpawnPositions(Controller::EnemyController& controller);
  // The open group's position object, or nullptr.
  engine::SceneObject* OpenGroup();

  // Clears enemyList and the shared group list; all counters := 0.
  void Reset();
  // Makes group spawnOpenCounter the only active group. A counter at or past
  // the number of groups is a content error: logged, nothing changes.
  void EnemyCreate();
  // The open group's live list has become empty: see the header comment.
  void EnemyDead();
  // Switches the outline of every live soldier on or off, coloured by the
  // current level's vision mode.
  void EnemyOutlineState(bool state);

  // Live-list bookkeeping. Adding an object already listed does nothing.
  void AddEnemy(engine::SceneObject& enemy);
  void RemoveEnemy(engine::SceneObject& enemy);
  bool IsListed(const engine::SceneObject& enemy) const;
  // Listed soldiers that still exist.
  std::size_t LiveEnemyCount() const;

 protected:
  // Takes destroyed soldiers off the list (see the header comment).
  void AfterFrame() override;

 private:
  void PruneDestroyed();

  engine::Ref<Controller::EnemyController> spawnPosSource_;
  ObjectList noGroups_;  // what enemySpawnPos() gives without a controller
};

}  // namespace Managers
