/*
 * Registers the route's component types with the given registry under the names content uses.
 * WPController is registered beside its base WPBehaviour, as each is a component type with its own
 * Describe.
 */
#include "gameplay/route/RouteComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/route/Cover.h"
#include "gameplay/route/CoverBehaviour.h"
#include "gameplay/route/PathController.h"
#include "gameplay/route/WPBehaviour.h"
#include "gameplay/route/WPController.h"

void RegisterRouteComponents(engine::ComponentRegistry& registry) {
  registry.Register<Controller::PathController>("PathController");
  registry.Register<Behaviours::WPBehaviour>("WPBehaviour");
  registry.Register<Behaviours::WPController>("WPController");
  registry.Register<Behaviours::CoverBehaviour>("CoverBehaviour");
  registry.Register<Behaviours::Cover>("Cover");
}
