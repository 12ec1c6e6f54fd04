#pragma once
// The navigation module's component types, for content files: NavSurface
// (with its build settings) and NavAgent. Called by RegisterEngineComponents.

namespace engine {

class ComponentRegistry;

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace engine
