#pragma once
// Registration of the allies' and vehicles' components.

namespace engine {
class ComponentRegistry;
}

void RegisterAllyComponents(engine::ComponentRegistry& registry);
