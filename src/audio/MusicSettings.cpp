#include "audio/MusicSettings.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void MusicSettings::Describe(engine::ComponentType<MusicSettings>& type) {
  type.Field("speaker", &MusicSettings::speaker);
  type.Operation("PlayMusic", &MusicSettings::PlayMusic);
  type.Operation("StopMusic", &MusicSettings::StopMusic);
}

void MusicSettings::OnStarted() {
  audioData = GetComponent<engine::AudioSource>();
  PlayMusic();
}

void MusicSettings::PlayMusic() {
  // Through the audio manager, so the player's mute setting applies to the
  // music too.
  if (auto* audio = Managers::AudioManager::Instance(); audio != nullptr && audioData) {
    audio->Play(audioData.Get());
  }
}

void MusicSettings::StopMusic() {
  if (auto* audio = Managers::AudioManager::Instance(); audio != nullptr && audioData) {
    audio->Stop(audioData.Get());
  }
}

}  // namespace Behaviours
