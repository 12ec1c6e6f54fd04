/*
 * Starts a level's enemy groups by handing this controller's position list to the manager and
 * opening the first group.
 */
#include "gameplay/enemies/EnemyController.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/EnemyManager.h"

namespace Controller {

void EnemyController::Describe(engine::ComponentType<EnemyController>& type) {
  type.Field("enemyPosList", &EnemyController::enemyPosList);
}

void EnemyController::OnCreated() {
  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  if (manager == nullptr) return;
  // Must precede ShareSpawnPositions(): Reset() clears whichever list is shared at that moment,
  // and would otherwise empty this level's enemyPosList.
  manager->Reset();
  enemy = this;
  manager->ShareSpawnPositions(*this);
  const auto groups = static_cast<std::int32_t>(enemyPosList.size());
  manager->enemyCounter = groups;
  manager->currentLevel_enemyCounter = groups;
  manager->EnemyCreate();
}

}  // namespace Controller
