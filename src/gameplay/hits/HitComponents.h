#pragma once
// The component types of gameplay/hits, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterHitComponents(engine::ComponentRegistry& registry);
