#pragma once
// The component types of gameplay/enemies, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterEnemyComponents(engine::ComponentRegistry& registry);
