#include "gameplay/route/RouteComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "gameplay/route/PathController.h"

void RegisterRouteComponents(engine::ComponentRegistry& registry) {
  registry.Register<Controller::PathController>("PathController");
}
