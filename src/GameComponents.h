#pragma once
// The game's component types, for content files: one call per game module's
// registration function. Together with engine::RegisterEngineComponents it
// fills the registry the game and `sniper check-content` load content with.

#include <memory>

namespace engine {
class ComponentRegistry;
}  // namespace engine

// Registers every game component type and enum into `registry`.
void RegisterGameComponents(engine::ComponentRegistry& registry);

// A new registry holding every engine and game component type: the one a
// content service loads the game's content with.
std::unique_ptr<engine::ComponentRegistry> MakeGameRegistry();
