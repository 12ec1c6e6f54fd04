#pragma once
// The engine's component types, for content files. Each engine module with
// designer-set components has one registration function (for example
// RegisterPhysicsComponents) called from RegisterEngineComponents; an
// application registers its own components into the same registry.

namespace engine {

class ComponentRegistry;

// Registers every engine component type and enum into `registry`.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
