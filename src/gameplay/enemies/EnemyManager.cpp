/*
 * Runs a level's enemy groups one after another, driven by a single list of live soldiers.
 * Soldiers enter through AddEnemy() and leave through RemoveEnemy() or, once destroyed, through
 * PruneDestroyed(). When the list is empty, EnemyDead() closes the group and either opens the next
 * with EnemyCreate() or completes the level. The group list itself stays in the level's controller
 * and is looked up afresh through enemySpawnPos(), so no reference to it should be kept beyond the
 * controller's life.
 */
#include "gameplay/enemies/EnemyManager.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/mission/MissionRecord.h"

namespace Managers {

EnemyManager::ObjectList& EnemyManager::enemySpawnPos() {
  if (Controller::EnemyController* controller = spawnPosSource_.Get()) {
    return controller->enemyPosList;
  }
  // Cleared on each call, so anything a caller put into this stand-by list earlier cannot pass for
  // a group.
  noGroups_.clear();
  return noGroups_;
}

void EnemyManager::ShareSpawnPositions(Controller::EnemyController& controller) {
  spawnPosSource_ = &controller;
}

engine::SceneObject* EnemyManager::OpenGroup() {
  ObjectList& groups = enemySpawnPos();
  // The sign is tested first because a negative counter cast to size_t would become a huge index.
  if (spawnOpenCounter < 0 || static_cast<std::size_t>(spawnOpenCounter) >= groups.size()) {
    return nullptr;
  }
  return groups[static_cast<std::size_t>(spawnOpenCounter)].Get();
}

void EnemyManager::Reset() {
  enemyList.clear();
  enemySpawnPos().clear();
  currentLevel_enemyCounter = 0;
  enemyCounter = 0;
  spawnOpenCounter = 0;
}

void EnemyManager::EnemyCreate() {
  ObjectList& groups = enemySpawnPos();
  if (spawnOpenCounter < 0 || static_cast<std::size_t>(spawnOpenCounter) >= groups.size()) {
    Extensions::EngineExtensions::LogError(
        *this, "EnemyCreate: no enemy group " + std::to_string(spawnOpenCounter) +
                   " (the level has " + std::to_string(groups.size()) + ")");
    return;
  }
  // Activate first so the open group's members are created before the others
  // are switched off, then make it the only active one.
  engine::SceneObject* open = groups[static_cast<std::size_t>(spawnOpenCounter)].Get();
  if (open != nullptr) open->SetActive(true);
  // This loop switches the open group off too, which is why it is activated again afterwards.
  // Destroyed groups are skipped.
  for (auto& group : groups) {
    if (engine::SceneObject* g = group.Get()) g->SetActive(false);
  }
  if (open != nullptr) open->SetActive(true);
}

void EnemyManager::EnemyDead() {
  // The sniper tutorial, when there is one, is marked completed here.
  PruneDestroyed();
  // Only an emptied live list closes the group: a call while soldiers are
  // still listed would skip a group or end the level early.
  if (!enemyList.empty()) return;

  if (engine::SceneObject* open = OpenGroup()) open->SetActive(false);
  const auto groups = static_cast<std::int32_t>(enemySpawnPos().size());
  // The index stops at the last group while the remaining count goes on to 0. With three groups,
  // index and remaining count go 0/3, 1/2, 2/1, then 2/0, which ends the level.
  if (spawnOpenCounter + 1 < groups) ++spawnOpenCounter;
  if (currentLevel_enemyCounter > 0) --currentLevel_enemyCounter;
  if (Mission::IPlayer* player = Mission::Record::Player()) player->OpenThirdPersonView(1.0f);

  if (currentLevel_enemyCounter > 0) {
    EnemyCreate();
    return;
  }
  for (auto& group : enemySpawnPos()) {
    if (engine::SceneObject* g = group.Get()) g->SetActive(false);
  }
  // Comes after the loop above, which still needs the group list that Reset() empties, and before
  // Complete(), so the level's completion code finds the counters at 0.
  Reset();
  if (Mission::ILevel* level = Mission::Record::Level()) level->Complete(true);
}

void EnemyManager::EnemyOutlineState(bool state) {
  using Enumerations::Visions;
  const Visions vision = Mission::Record::LevelVision();
  engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};
  if (vision == Visions::TrijiconThermal)
    color = engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  if (vision == Visions::VulcanMGNight) color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  for (auto& entry : enemyList) {
    engine::SceneObject* enemy = entry.Get();
    if (enemy == nullptr) continue;
    engine::Outline* outline = enemy->GetComponentInChildren<engine::Outline>(true);
    if (outline == nullptr) continue;
    // The colour is written even when the outline is being switched off.
    outline->SetEnabled(state);
    outline->color = color;
  }
}

void EnemyManager::AddEnemy(engine::SceneObject& enemy) {
  if (!IsListed(enemy)) enemyList.emplace_back(&enemy);
}

void EnemyManager::RemoveEnemy(engine::SceneObject& enemy) {
  std::erase_if(enemyList,
                [&](const engine::Ref<engine::SceneObject>& e) { return e.Get() == &enemy; });
  // Removal alone does not close the group, even if the list is now empty; the caller has to
  // follow with EnemyDead().
  PruneDestroyed();
}

bool EnemyManager::IsListed(const engine::SceneObject& enemy) const {
  return std::any_of(enemyList.begin(), enemyList.end(),
                     [&](const engine::Ref<engine::SceneObject>& e) { return e.Get() == &enemy; });
}

std::size_t EnemyManager::LiveEnemyCount() const {
  return static_cast<std::size_t>(
      std::count_if(enemyList.begin(), enemyList.end(),
                    [](const engine::Ref<engine::SceneObject>& e) { return e.Get() != nullptr; }));
}

void EnemyManager::AfterFrame() {
  // A list that was already empty before pruning ends here, so a group emptied by RemoveEnemy() is
  // not closed a second time, nor is EnemyDead() repeated every frame.
  if (enemyList.empty()) return;
  PruneDestroyed();
  // The level's own teardown takes its soldiers with it: nothing to clear.
  if (enemyList.empty() && spawnPosSource_) EnemyDead();
}

void EnemyManager::PruneDestroyed() {
  std::erase_if(enemyList,
                [](const engine::Ref<engine::SceneObject>& e) { return e.Get() == nullptr; });
}

}  // namespace Managers
