#include "gameplay/enemies/LiveTarget.h"

#include "core/SingletonBehaviour.h"
#include "engine/core/World.h"
#include "gameplay/enemies/EnemyManager.h"

namespace Behaviours {

void LiveTarget::OnEnabled() {
  if (Managers::EnemyManager* manager = Managers::EnemyManager::FindInstance())
    manager->AddEnemy(Object());
}

void LiveTarget::OnDisabled() {
  // A quitting world has no manager to tell.
  if (GetWorld().IsQuitting() || !Managers::EnemyManager::HasInstance()) return;
  // A target destroyed while listed is taken off by the manager, which then
  // also clears the group if it was the last.
  if (Object().IsDestroyed()) return;
  if (Managers::EnemyManager* manager = Managers::EnemyManager::FindInstance())
    manager->RemoveEnemy(Object());
}

}  // namespace Behaviours
