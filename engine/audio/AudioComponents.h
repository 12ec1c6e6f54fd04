#pragma once
// The audio module's component types, for content files: AudioSource (its
// clip by name) and AudioListener. Called by RegisterEngineComponents.

namespace engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
