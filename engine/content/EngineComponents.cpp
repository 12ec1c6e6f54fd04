#include "engine/content/EngineComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/packages/bullettime/BulletTimeComponents.h"
#include "engine/packages/waypoints/WaypointComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // One call per engine module's registration function, in module order.
  ui::RegisterUiComponents(registry);
  RegisterWaypointComponents(registry);
  RegisterBulletTimeComponents(registry);
}

}  // namespace engine
