#pragma once
// The component types of gameplay/player, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterPlayerComponents(engine::ComponentRegistry& registry);
