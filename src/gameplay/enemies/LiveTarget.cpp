#include "gameplay/enemies/LiveTarget.h"

#include "core/SingletonBehaviour.h"
#include "engine/core/World.h"
#include "gameplay/enemies/EnemyManager.h"

namespace Behaviours {

void LiveTarget::OnEnabled() {
  if (Managers::EnemyManager* manager = Managers::EnemyManager::Instance())
    manager->AddEnemy(Object());
}

void LiveTarget::OnDisabled() {
  // A quitting world has no manager to tell (Instance would warn).
  if (GetWorld().IsQuitting() || !Managers::EnemyManager::HasInstance()) return;
  if (Managers::EnemyManager* manager = Managers::EnemyManager::Instance())
    manager->RemoveEnemy(Object());
}

}  // namespace Behaviours
