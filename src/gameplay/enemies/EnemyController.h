#pragma once
// EnemyController: the level's enemy container. It lists the level's enemy
// group positions in the order they are opened and, when created, hands them
// to the enemy manager and opens the first group.
//
// Static `enemy` is the current level's controller (empty once the level is
// destroyed). The group objects belong to the level. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class EnemyController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<EnemyController>& type);

  static inline engine::Ref<EnemyController> enemy{};

  // The enemy group positions, in opening order; designer-set. The enemy
  // manager works on this very list (its enemySpawnPos).
  std::vector<engine::Ref<engine::SceneObject>> enemyPosList;

 protected:
  // Resets the manager, records itself, shares enemyPosList, sets both
  // group counters to its length and opens group 0.
  void OnCreated() override;
};

}  // namespace Controller
