#include "gameplay/player/PlayerComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "gameplay/player/PlayerController.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  registry.Register<Controller::PlayerController>("PlayerController");
}
