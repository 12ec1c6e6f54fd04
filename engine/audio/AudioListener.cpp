/*
 * Reports to the world's audio system when the component is enabled or disabled; without one it
 * does nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::OnEnabled() {
  if (auto* system = GetWorld().GetService<AudioSystem>()) system->SetListener(*this);
}

void AudioListener::OnDisabled() {
  if (auto* system = GetWorld().GetService<AudioSystem>()) system->ClearListener(*this);
}

}  // namespace engine
