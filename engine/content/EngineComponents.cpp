#include "engine/content/EngineComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // One call per engine module's registration function, in module order.
  (void)registry;
}

}  // namespace engine
