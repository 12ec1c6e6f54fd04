#pragma once
// The game's component types, for content files: one call per game module's
// registration function. Together with engine::RegisterEngineComponents it
// fills the registry the game and `sniper check-content` load content with.

namespace engine {
class ComponentRegistry;
}  // namespace engine

// Registers every game component type and enum into `registry`.
void RegisterGameComponents(engine::ComponentRegistry& registry);
