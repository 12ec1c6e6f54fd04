#pragma once
// The component types of gameplay/level, for content files.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterLevelComponents(engine::ComponentRegistry& registry);
// The enumerations alone (LevelTypes), for the tables that name them.
void RegisterLevelEnums(engine::ComponentRegistry& registry);
