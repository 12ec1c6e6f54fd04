#pragma once
// The engine's component types, for content files. Each engine module with
// designer-set components has one registration function (for example
// RegisterPhysicsComponents) called from RegisterEngineComponents; the game
// adds its own with RegisterGameComponents (src/core/GameComponents.h).

namespace engine {

class ComponentRegistry;

// Registers every engine component type and enum into `registry`.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
