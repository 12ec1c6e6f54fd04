/*
 * Enters four component types in the registry it is given, each under a text name, and keeps no
 * state of its own.
 */
#include "startup/scene/StartupComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "startup/scene/AppInitializer.h"
#include "startup/scene/SlideLoadingControl.h"
#include "startup/scene/SplashUIManager.h"
#include "startup/scene/StoreScene.h"

namespace Managers {

void RegisterStartupComponents(engine::ComponentRegistry& registry) {
  registry.Register<AppInitializer>("AppInitializer");
  registry.Register<SplashUIManager>("SplashUIManager");
  // The registered name carries no namespace, although the class lives in Controls.
  registry.Register<Controls::SlideLoadingControl>("SlideLoadingControl");
  registry.Register<StoreScene>("StoreScene");
}

}  // namespace Managers
