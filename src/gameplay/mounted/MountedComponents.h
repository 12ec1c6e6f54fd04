#pragma once
// The mounted weapons' components and enums, registered by name.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterMountedComponents(engine::ComponentRegistry& registry);
