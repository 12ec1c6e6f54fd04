#pragma once
// The component types of gameplay/props, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterPropComponents(engine::ComponentRegistry& registry);
