/*
 * Hands the caller's registry to the weapon, player, enemy, level and route modules in that order
 * and keeps no state of its own, so the registry holds everything registered.
 */
#include "core/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "gameplay/enemies/EnemyComponents.h"
#include "gameplay/level/LevelComponents.h"
#include "gameplay/player/PlayerComponents.h"
#include "gameplay/route/RouteComponents.h"
#include "gameplay/weapon/WeaponComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // One call per game module's registration function.
  RegisterWeaponComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterLevelComponents(registry);
  RegisterRouteComponents(registry);
}
