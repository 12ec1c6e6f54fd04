#pragma once
// The component types of gameplay/route, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterRouteComponents(engine::ComponentRegistry& registry);
