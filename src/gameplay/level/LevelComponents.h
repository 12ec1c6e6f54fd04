#pragma once
// The component types of gameplay/level, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterLevelComponents(engine::ComponentRegistry& registry);
