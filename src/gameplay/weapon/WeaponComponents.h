#pragma once
// The component types of gameplay/weapon, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterWeaponComponents(engine::ComponentRegistry& registry);
