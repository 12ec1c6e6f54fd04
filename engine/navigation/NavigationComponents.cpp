/*
 * Adds the surface and agent component types to the registry it is given, each under its class
 * name.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
  registry.Register<NavSurface>("NavSurface");
  registry.Register<NavAgent>("NavAgent");
}

}  // namespace engine
