#pragma once
// Registration of the start-up scene's components (and the shop indicator
// of the game scene, which belongs with them).

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace Managers {

void RegisterStartupComponents(engine::ComponentRegistry& registry);

}  // namespace Managers
