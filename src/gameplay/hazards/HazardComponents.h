#pragma once
// The component types of gameplay/hazards, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterHazardComponents(engine::ComponentRegistry& registry);
