/*
 * Binds the content names of the falling prop and the crash prop to their classes in the caller's
 * registry.
 */
#include "gameplay/props/PropComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/props/CpiExplode.h"
#include "gameplay/props/FallingObstacles.h"

void RegisterPropComponents(engine::ComponentRegistry& registry) {
  registry.Register<Behaviours::FallingObstacles>("FallingObstacles");
  registry.Register<Behaviours::CpiExplode>("CpiExplode");
}
