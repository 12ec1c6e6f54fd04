/*
 * Enters the three hazard component types in the registry, each under the string name by which
 * content files refer to it.
 */
#include "gameplay/hazards/HazardComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/hazards/ExplosionMine.h"
#include "gameplay/hazards/ExplosionMulti.h"
#include "gameplay/hazards/ExplosionObjects.h"

void RegisterHazardComponents(engine::ComponentRegistry& registry) {
  registry.Register<Behaviours::ExplosionMulti>("ExplosionMulti");
  registry.Register<Behaviours::ExplosionObjects>("ExplosionObjects");
  registry.Register<Behaviours::ExplosionMine>("ExplosionMine");
}
