#include "core/GameComponents.h"

#include "engine/content/ComponentRegistry.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // One call per game module's registration function.
  (void)registry;
}
