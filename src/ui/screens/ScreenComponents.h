#pragma once
// The screens' component types, for content: the top bar, the level map,
// the victory and defeat popups, the no-internet and update popups, and the
// legacy coin counter.

namespace engine {
class ComponentRegistry;
}  // namespace engine

void RegisterMissionScreens(engine::ComponentRegistry& registry);
